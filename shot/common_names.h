// Common English names of constellations, asterisms and stars that the find
// prompt does not know as they are written (it drops blanks and matches a
// constellation by the start of its full name or by its abbreviation), each
// with the entry that the find list's rules find for it.
#pragma once

#include <span>
#include <string>

namespace shot {

struct CommonName {
  const char* name;   // as people write it
  const char* entry;  // typed at the find prompt instead
  const char* what;   // what the entry finds
};

std::span<const CommonName> common_names();

// The entry to type at the find prompt for `name`: the entry of its common
// name (capitals, blanks and signs aside), else the name as it is.
std::string find_entry(const std::string& name);

// `name` in lower case with only its letters and digits, as names are
// compared here.
std::string folded_name(const std::string& name);

}  // namespace shot
