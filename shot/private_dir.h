// The folder a kosmiran-shot run works in: a fresh one of its own, holding
// copies of the data files and the settings made for the run, so that no
// settings file of the user is read or written. Removed when the run ends;
// its name holds the process id, so a later run knows when it is left over.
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

  // Makes the folder in TMPDIR with the data files of `data_dir` (named
  // `data_named` in a message) and the settings text; false with the
  // reason in `error`. Folders that runs killed before their end left in
  // TMPDIR go first.
  bool make(const std::filesystem::path& data_dir, const std::string& data_named, const std::string& settings,
            std::string& error);
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace shot
