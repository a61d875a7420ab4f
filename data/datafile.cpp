// Opening the data files: a name that opens but cannot be read counts as a
// file that cannot be opened.
#include "data/datafile.h"

std::FILE* opendatafile(const char* name, const char* mode, std::span<char> stream_buffer) {
  std::FILE* file = std::fopen(name, mode);
  if (!file) return nullptr;
  if (!stream_buffer.empty()) std::setvbuf(file, stream_buffer.data(), _IOFBF, stream_buffer.size());
  const int first = std::fgetc(file);
  if (first == EOF && std::ferror(file)) {
    std::fclose(file);
    return nullptr;
  }
  if (first != EOF) std::ungetc(first, file);
  return file;
}

bool endswithin(std::FILE* file, long max_bytes) {
  char chunk[4096];
  long total = 0;
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
    total += static_cast<long>(got);
    if (total > max_bytes) return false;
    if (got < sizeof chunk) break;
  }
  return !std::ferror(file) && std::fseek(file, 0, SEEK_SET) == 0;
}
