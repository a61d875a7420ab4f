// Making and removing the private working folder of a run, and the folders
// of earlier runs whose process was killed before it could remove them.
#include "shot/private_dir.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

#include "data/files.h"

namespace shot {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "kosmiran-shot-";

// TMPDIR, or /tmp when it is not set or set to nothing; empty with the
// reason in `error` when it is not a folder.
fs::path temporary_folder(std::string& error) {
  const char* named = std::getenv("TMPDIR");
  const fs::path folder = named && *named ? named : "/tmp";
  struct stat seen {};
  // stat follows links, so a link to a folder passes. A plain file makes stat succeed without
  // setting errno, so ENOTDIR is supplied for the message.
  const int problem = stat(folder.c_str(), &seen) != 0 ? errno : S_ISDIR(seen.st_mode) ? 0 : ENOTDIR;
  if (problem == 0) return folder;
  error = "cannot use the temporary folder " + folder.string() + " (TMPDIR): " + std::strerror(problem);
  return {};
}

// Removes kosmiran-shot-PID-XXXXXX folders of processes that are gone.
void remove_dead_leftovers(const fs::path& temporary) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(temporary, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.compare(0, kPrefix.size(), kPrefix) != 0) continue;
    int pid = 0;
    const char* digits = name.c_str() + kPrefix.size();
    const auto [end, failed] = std::from_chars(digits, name.c_str() + name.size(), pid);
    // For "kosmiran-shot-4321-ab12Cd" the number read is 4321 and `end` stands on the second dash.
    // A name without digits, with a number too big for an int, or with no dash after it is passed
    // over and its folder stays.
    if (failed != std::errc() || end == digits || *end != '-' || pid <= 0) continue;
    // Signal 0 delivers nothing and only asks whether the process exists. Only ESRCH proves it
    // gone: EPERM means it lives under another user, and its folder must stay.
    if (kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
  }
}

bool out_of_space(int error) { return error == ENOSPC || error == EDQUOT; }

}  // namespace

PrivateDir::~PrivateDir() {
  if (path_.empty()) return;
  // The error_code form reports a failed removal here instead of throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

bool PrivateDir::make(const fs::path& data_dir, const std::string& data_named, const std::string& settings,
                      std::string& error) {
  const fs::path temporary = temporary_folder(error);
  if (temporary.empty()) return false;
  remove_dead_leftovers(temporary);
  const std::string full = "the temporary folder " + temporary.string() + " (TMPDIR) is full";
  // The process id has to come right after the prefix and be followed by a dash, as
  // remove_dead_leftovers reads it back from there. mkdtemp replaces the X's in place, so
  // `pattern` then holds the real name.
  std::string pattern = (temporary / (std::string(kPrefix) + std::to_string(getpid()) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) {
    error = out_of_space(errno) ? full
                                : "cannot make a working folder in " + temporary.string() + ": " + std::strerror(errno);
    return false;
  }
  // Set before anything is copied, so that the destructor also removes a half-filled folder when a
  // later step returns false.
  path_ = pattern;
  for (const char* name : kDataFiles) {
    std::ifstream source(data_dir / name);
    if (!source) {
      error = data_named + ": cannot read " + name + ": " + std::strerror(errno);
      return false;
    }
    std::error_code ec;
    if (!fs::copy_file(data_dir / name, path_ / name, ec)) {
      error = out_of_space(ec.value())
                  ? full
                  : "cannot copy " + std::string(name) + " into " + path_.string() + ": " + ec.message();
      return false;
    }
  }
  std::ofstream file(path_ / kSettingsFile);
  file << settings;
  // Closing flushes the buffered text, so a write that fails only then still shows in the test
  // below.
  file.close();
  if (!file) {
    error = "cannot write the settings of the run into " + path_.string() + " (is the temporary folder full?)";
    return false;
  }
  return true;
}

}  // namespace shot
