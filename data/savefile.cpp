// Replacing the contents of a small text file so that a failure at any
// point leaves the old contents as they were.
#include "data/savefile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Writes all of `text` at the start of the open file and flushes it.
bool putall(std::FILE* file, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
}

// The bytes of the file, or false when it cannot be read.
bool readall(const fs::path& path, std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  char chunk[4096];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  const bool read = !std::ferror(file);
  std::fclose(file);
  return read;
}

// No write permission for anyone, or one that cannot be opened for
// writing: the user meant the file to stay as it is.
bool writeprotected(const fs::path& path) {
  std::error_code error;
  const fs::perms perms = fs::status(path, error).permissions();
  if (error) return false;
  if ((perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none)
    return true;
  std::FILE* file = std::fopen(path.c_str(), "a");
  if (!file) return true;
  std::fclose(file);
  return false;
}

// The new contents in a file of their own beside the old, renamed over it
// once complete, with the old file's permissions.
bool replacebeside(const fs::path& path, const std::string& text, bool existed) {
  fs::path fresh = path;
  fresh += ".new";
  std::FILE* file = std::fopen(fresh.c_str(), "w");
  if (!file) return false;
  bool written = putall(file, text);
  written = std::fclose(file) == 0 && written;
  std::error_code error;
  if (written && existed) fs::permissions(fresh, fs::status(path, error).permissions(), error);
  if (written && std::rename(fresh.c_str(), path.c_str()) == 0) return true;
  std::remove(fresh.c_str());
  return false;
}

// The new contents over the old in the same file, which is cut to their
// length only once they are all written; when a write fails, the old bytes
// go back over whatever was written.
bool replaceinplace(const fs::path& path, const std::string& text) {
  std::string old;
  if (!readall(path, old)) return false;
  std::FILE* file = std::fopen(path.c_str(), "r+");
  if (!file) return false;
  bool written = putall(file, text);
  if (!written) {
    std::rewind(file);
    putall(file, old);
  }
  written = std::fclose(file) == 0 && written;
  std::error_code error;
  fs::resize_file(path, written ? text.size() : old.size(), error);
  return written && !error;
}

}  // namespace

bool replacefile(const char* name, const std::string& text) {
  std::error_code error;
  // A symbolic link stays one: the file it points to gets the contents.
  fs::path path = name;
  if (fs::is_symlink(fs::symlink_status(path, error))) {
    path = fs::weakly_canonical(path, error);
    if (error) return false;
  }
  const bool existed = fs::exists(path, error);
  if (existed && (fs::is_directory(path, error) || writeprotected(path))) return false;
  if (replacebeside(path, text, existed)) return true;
  // A folder where no new file can be made may still hold a writable file.
  return existed && replaceinplace(path, text);
}
