// The folder a kosmiran-shot run works in: a fresh one of its own, holding
// copies of the data files and the settings made for the run, so that no
// settings file of the user is read or written. Removed when the run ends.
#pragma once

#include <filesystem>
#include <string>

namespace shot {

// The files the planetarium reads from its working folder, settings aside.
inline constexpr const char* kDataFiles[] = {"bs2000.dat",  "bsx2000.dat",  "bsv2000.dat", "bc2000.dat",
                                             "bsn2000.dat", "kosmcons.dat", "kosmfind.dat"};
inline constexpr const char* kSettingsFileName = "kosmini.dat";

class PrivateDir {
 public:
  PrivateDir() = default;
  PrivateDir(const PrivateDir&) = delete;
  PrivateDir& operator=(const PrivateDir&) = delete;
  ~PrivateDir();

  // Makes the folder with the data files of `data_dir` and the settings
  // text; false with the reason in `error`.
  bool make(const std::filesystem::path& data_dir, const std::string& settings, std::string& error);
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace shot
