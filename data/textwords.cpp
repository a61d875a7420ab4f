// Bounded reading of white-space separated words and numbers from text files.
#include "data/textwords.h"

#include <cctype>
#include <climits>

namespace {

bool isblankchar(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The first character after the white space, or EOF.
int skipblanks(std::FILE* file) {
  int c;
  do c = std::fgetc(file);
  while (c != EOF && isblankchar(c));
  return c;
}

}  // namespace

int readword(std::FILE* file, char* word, int max_chars) {
  int length = 0;
  int c = skipblanks(file);
  while (c != EOF && !isblankchar(c) && length < max_chars) {
    word[length++] = static_cast<char>(c);
    c = std::fgetc(file);
  }
  // The character that ended the word stays in the stream: the rest of a
  // longer word, or the white space after a complete one.
  if (c != EOF) std::ungetc(c, file);
  word[length] = '\0';
  return length;
}

void skipword(std::FILE* file) {
  int c;
  do c = std::fgetc(file);
  while (c != EOF && !isblankchar(c));
}

bool readinteger(std::FILE* file, long* value) {
  int c = skipblanks(file);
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
