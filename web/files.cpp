// The page's folders and whole-file reads and writes.
#include "web/files.h"

#include <fstream>
#include <sstream>

#include "data/files.h"

namespace web {

namespace fs = std::filesystem;

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The state of `in` shows only a failed open, as reading through rdbuf() leaves it alone; an
  // empty file gives "" too.
  return in ? text.str() : "";
}

bool write_text(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Flushed here because the destructor would drop a late write error unreported.
  return static_cast<bool>(out.flush());
}

void copy_data_files(const fs::path& to) {
  fs::create_directories(to);
  // Without overwrite_existing, a file already in the folder would make copy_file throw.
  for (const char* name : kDataFiles) fs::copy_file(kShipped / name, to / name, fs::copy_options::overwrite_existing);
}

}  // namespace web
