// Bounded reading of white-space separated words and numbers from text files.
#pragma once

#include <cstdio>

// Skips white space, then reads at most `max_chars` characters of the next
// word into `word` (which holds max_chars + 1) and ends it with a NUL. The
// rest of a longer word stays in the stream. Returns the length, 0 at the end.
int readword(std::FILE* file, char* word, int max_chars);

// Drops what is left of the current word (up to the next white space).
void skipword(std::FILE* file);

// Skips white space and reads a decimal integer with an optional sign, as
// " %d" would; values beyond the int range saturate. False when no digit
// follows, with the offending character left in the stream.
bool readinteger(std::FILE* file, long* value);
