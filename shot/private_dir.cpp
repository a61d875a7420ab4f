// Making and removing the private working folder of a run.
#include "shot/private_dir.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "data/files.h"

namespace shot {

PrivateDir::~PrivateDir() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

bool PrivateDir::make(const std::filesystem::path& data_dir, const std::string& settings, std::string& error) {
  std::error_code ec;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(ec);
  if (ec) {
    const char* named = std::getenv("TMPDIR");
    error = std::string("cannot use the temporary folder ") + (named ? named : "") + " (TMPDIR): " + ec.message();
    return false;
  }
  std::string pattern = (temporary / "kosmiran-shot-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    error = "cannot make a working folder in " + temporary.string() + ": " + std::strerror(errno);
    return false;
  }
  path_ = pattern;
  for (const char* name : kDataFiles) {
    if (!std::filesystem::copy_file(data_dir / name, path_ / name, ec)) {
      error = "--data " + data_dir.string() + ": cannot read " + name + ": " + ec.message();
      return false;
    }
  }
  std::ofstream file(path_ / kSettingsFile);
  file << settings;
  file.close();
  if (!file) {
    error = "cannot write the settings of the run into " + path_.string();
    return false;
  }
  return true;
}

}  // namespace shot
