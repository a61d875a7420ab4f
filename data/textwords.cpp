// Bounded reading of white-space separated words and numbers from text files.
#include "data/textwords.h"

#include <cctype>
#include <climits>

namespace {

// Space, and tab, line feed, vertical tab, form feed, carriage return (9..13).
bool isblankchar(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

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
  while (p < end && isblankchar(static_cast<unsigned char>(*p))) ++p;
  const char* const start = p;
  const char* const limit = end - start > max_chars ? start + max_chars : end;
  while (p < limit && !isblankchar(static_cast<unsigned char>(*p))) ++p;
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
