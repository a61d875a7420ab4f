// The folder a kosmiran-shot run works in: a fresh one of its own, holding
// copies of the data files and the settings made for the run, so that no
// settings file of the user is read or written. Removed when the run ends.
#pragma once

#include <filesystem>
#include <string>

#include "shot/run_plan.h"

namespace shot {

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
