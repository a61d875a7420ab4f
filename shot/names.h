// The names the find knows, read from the planetarium's loaded data: the
// bodies, the constellations, the stars of the find list, and the common
// names kosmiran-shot takes besides; the list of them and the names near a
// name the find refused.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace shot {

// One line per name (name, then what it is), of the names holding `with`
// (capitals, blanks and signs aside; empty: all), in the order the find
// tries them. Empty when none holds it.
std::string names_listing(const std::string& with);

// Up to `most` names nearest to `name` by a few letters left out, added or
// changed, or that begin with it, nearest first.
std::vector<std::string> near_names(const std::string& name, std::size_t most);

}  // namespace shot
