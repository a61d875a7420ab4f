// Bounded reading of white-space separated words and numbers from text files.
#pragma once

#include <cstddef>
#include <cstdio>
#include <span>
#include <string_view>

// Skips white space, then reads at most `max_chars` characters of the next
// word into `word` (which holds max_chars + 1) and ends it with a NUL. The
// rest of a longer word stays in the stream. Returns the length, 0 at the end.
int readword(std::FILE* file, char* word, int max_chars);

// A text file taken a block at a time into caller-given storage, so that a
// reader of many words makes one read call per block instead of one library
// call per character.
struct TextBlocks {
  std::FILE* file = nullptr;
  std::span<char> block;
  std::size_t filled = 0, at = 0;  // bytes in the block, and the next to read
};

// readword over the blocks, word for word the same as over the file, but
// the word is handed back in place: a view into the block when it lies
// inside it, else into `spill` (max_chars + 1 bytes), where it is put
// together across the block's end. Valid until the next read.
std::string_view readword(TextBlocks& text, char* spill, int max_chars);

// Drops what is left of the current word (up to the next white space).
void skipword(std::FILE* file);

// Skips white space and reads a decimal integer with an optional sign, as
// " %d" would; values beyond the int range saturate. False when no digit
// follows, with the offending character left in the stream.
bool readinteger(std::FILE* file, long* value);
