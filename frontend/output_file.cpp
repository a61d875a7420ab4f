// Output files written beside their name and renamed over it when complete.
#include "frontend/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace frontend {
namespace {

namespace fs = std::filesystem;

constexpr int kLinksFollowed = 40;  // as the kernel's limit of a path's links

// The file a name ends at through symbolic links, whether it exists or not.
bool resolve(fs::path path, fs::path& target, std::string& error) {
  for (int links = 0; links < kLinksFollowed; ++links) {
    struct stat seen {};
    if (lstat(path.c_str(), &seen) != 0 || !S_ISLNK(seen.st_mode)) {
      target = path;
      return true;
    }
    std::error_code ec;
    const fs::path next = fs::read_symlink(path, ec);
    if (ec) {
      error = ec.message();
      return false;
    }
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  error = std::strerror(ELOOP);
  return false;
}

// The unfinished file's name of process `pid` for the file `name`.
std::string unfinished_name(const std::string& name, const std::string& pid) {
  const std::size_t room = NAME_MAX - 2 - pid.size();
  return "." + name.substr(0, room) + "." + pid;
}

// Removes the unfinished files of `name` in `folder` whose process is gone.
void remove_dead_leftovers(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder.empty() ? fs::path(".") : folder, ec)) {
    const std::string file = entry.path().filename().string();
    const std::size_t dot = file.rfind('.');
    if (file[0] != '.' || dot == 0 || dot + 1 == file.size()) continue;
    const std::string pid = file.substr(dot + 1);
    if (pid.find_first_not_of("0123456789") != std::string::npos || pid.size() > 9) continue;
    if (file != unfinished_name(name, pid)) continue;
    if (kill(std::stoi(pid), 0) != 0 && errno == ESRCH) fs::remove(entry.path(), ec);
  }
}

}  // namespace

int OutputFile::open(const std::string& path, std::string& error) {
  abandon();
  fs::path target;
  if (!resolve(path, target, error)) return -1;
  struct stat old {};
  const bool replaces = stat(target.c_str(), &old) == 0;
  if (replaces && !S_ISREG(old.st_mode)) {
    error = "not a regular file";
    return -1;
  }
  const std::string name = target.filename().string();
  remove_dead_leftovers(target.parent_path(), name);
  const fs::path unfinished = target.parent_path() / unfinished_name(name, std::to_string(getpid()));
  // The user's umask applies to a new file; a replaced one keeps its mode.
  const int fd = ::open(unfinished.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = std::strerror(errno);
    return -1;
  }
  if (replaces) fchmod(fd, old.st_mode & 07777);
  target_ = target.string();
  unfinished_ = unfinished.string();
  return fd;
}

bool OutputFile::commit(std::string& error) {
  if (unfinished_.empty()) {
    error = "no file is open";
    return false;
  }
  if (std::rename(unfinished_.c_str(), target_.c_str()) != 0) {
    error = std::strerror(errno);
    abandon();
    return false;
  }
  unfinished_.clear();
  return true;
}

void OutputFile::abandon() {
  if (unfinished_.empty()) return;
  std::remove(unfinished_.c_str());
  unfinished_.clear();
}

}  // namespace frontend
