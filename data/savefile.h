// Replacing the contents of a small text file so that a failure at any
// point leaves the old contents as they were.
#pragma once

#include <string>

// Puts `text` in the file `name`: written beside the file (through a
// symbolic link, beside the file it points to) and renamed over it, or,
// where no new file can be made, written in place and put back as it was
// when a write fails. A write-protected file is left alone. True when the
// file holds `text`.
bool replacefile(const char* name, const std::string& text);
