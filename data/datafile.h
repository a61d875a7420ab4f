// Opening the data files: a name that opens but cannot be read counts as a
// file that cannot be opened.
#pragma once

#include <cstdio>
#include <span>

// fopen for reading, then one byte read and put back: a directory (or
// anything else whose reads fail) gives null, as a missing file does.
// A non-empty `stream_buffer` becomes the stream's buffer (it must outlive
// the stream), so that a file no larger than it comes in with one read.
std::FILE* opendatafile(const char* name, const char* mode, std::span<char> stream_buffer = {});

// Reads the file to its end and back to its start; false when it holds more
// than `max_bytes`, never ends, or cannot be read or rewound.
bool endswithin(std::FILE* file, long max_bytes);
