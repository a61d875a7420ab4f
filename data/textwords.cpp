// Bounded reading of white-space separated words and numbers from text files.
#include "data/textwords.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>

namespace {

// Space, and tab, line feed, vertical tab, form feed, carriage return (9..13).
bool isblankchar(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The white space of eight bytes at once: bit 7 of each byte of the result
// set where the byte is white space (each byte worked out alone, no carries
// between them), bytes in memory order from the lowest.
uint64_t blankbytes(const char* p) {
  constexpr uint64_t kOnes = ~0ull / 255, kLow7 = kOnes * 127, kHigh = kOnes * 128;
  uint64_t x;
  std::memcpy(&x, p, sizeof x);
  if constexpr (std::endian::native == std::endian::big) x = __builtin_bswap64(x);
  // Bytes strictly between m and n (both under 128): bit 7 set.
  const auto between = [x](uint64_t m, uint64_t n) {
    return (kOnes * (127 + n) - (x & kLow7)) & ~x & ((x & kLow7) + kOnes * (127 - m)) & kHigh;
  };
  return between(' ' - 1, ' ' + 1) | between('\t' - 1, '\r' + 1);
}

// The first byte from p on, before `end`, that is white space (kBlank) or is
// not; `end` if there is none. Eight bytes a step while eight remain before
// `stop`, the end of the memory p lies in, so that the step never mispredicts
// on where a word ends.
template <bool kBlank>
const char* findbyclass(const char* p, const char* end, const char* stop) {
  constexpr uint64_t kHigh = ~0ull / 255 * 128;
  while (p < end && stop - p >= 8) {
    const uint64_t found = kBlank ? blankbytes(p) : ~blankbytes(p) & kHigh;
    if (found != 0) return std::min(end, p + std::countr_zero(found) / 8);
    p += 8;
  }
  p = std::min(p, end);
  while (p < end && isblankchar(static_cast<unsigned char>(*p)) != kBlank) ++p;
  return p;
}

// Characters one at a time from a stdio stream ...
struct FileChars {
  std::FILE* file;
  int get() { return std::fgetc(file); }
  void unget(int c) { std::ungetc(c, file); }
};

// ... or from the blocks, refilled by one read when the block is used up.
// The position is kept in locals while a word is read (the word's stores
// could otherwise change it) and handed back at the end.
class BlockChars {
 public:
  explicit BlockChars(TextBlocks& text) : text_(text), at_(text.at), filled_(text.filled) {}
  ~BlockChars() {
    text_.at = at_;
    text_.filled = filled_;
  }
  int get() {
    if (at_ == filled_) {
      at_ = 0;
      filled_ = std::fread(text_.block.data(), 1, text_.block.size(), text_.file);
      if (filled_ == 0) return EOF;
    }
    return static_cast<unsigned char>(text_.block[at_++]);
  }
  void unget(int) { --at_; }  // only ever the character just read

 private:
  TextBlocks& text_;
  std::size_t at_, filled_;
};

// The first character after the white space, or EOF.
template <class Chars>
int skipblanks(Chars& chars) {
  int c;
  do c = chars.get();
  while (c != EOF && isblankchar(c));
  return c;
}

template <class Chars>
int readwordfrom(Chars&& chars, char* word, int max_chars) {
  int length = 0;
  int c = skipblanks(chars);
  while (c != EOF && !isblankchar(c) && length < max_chars) {
    word[length++] = static_cast<char>(c);
    c = chars.get();
  }
  // The character that ended the word stays in the stream: the rest of a
  // longer word, or the white space after a complete one.
  if (c != EOF) chars.unget(c);
  word[length] = '\0';
  return length;
}

}  // namespace

int readword(std::FILE* file, char* word, int max_chars) { return readwordfrom(FileChars{file}, word, max_chars); }

std::string_view readword(TextBlocks& text, char* spill, int max_chars) {
  // Most words lie inside the block with the character after them: found
  // by a scan and left where they are. One that reaches the block's end goes
  // the character way, which reads the next block.
  const char* const block = text.block.data();
  const char* p = block + text.at;
  const char* const end = block + text.filled;
  const char* const stop = block + text.block.size();
  p = findbyclass<false>(p, end, stop);
  const char* const start = p;
  const char* const limit = end - start > max_chars ? start + max_chars : end;
  p = findbyclass<true>(p, limit, stop);
  if (p == end) {
    text.at = static_cast<std::size_t>(start - block);
    const int length = readwordfrom(BlockChars{text}, spill, max_chars);
    return {spill, static_cast<std::size_t>(length)};
  }
  text.at = static_cast<std::size_t>(p - block);
  return {start, static_cast<std::size_t>(p - start)};
}

void skipword(std::FILE* file) {
  int c;
  do c = std::fgetc(file);
  while (c != EOF && !isblankchar(c));
}

bool readinteger(std::FILE* file, long* value) {
  FileChars chars{file};
  int c = skipblanks(chars);
  const bool negative = c == '-';
  if (c == '-' || c == '+') c = std::fgetc(file);
  if (c == EOF || !std::isdigit(c)) {
    if (c != EOF) std::ungetc(c, file);
    return false;
  }
  long result = 0;
  for (; c != EOF && std::isdigit(c); c = std::fgetc(file))
    result = result > (LONG_MAX - 9) / 10 ? LONG_MAX : result * 10 + (c - '0');
  if (c != EOF) std::ungetc(c, file);
  *value = negative ? -result : result;
  return true;
}
