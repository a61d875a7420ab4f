// The almanac of kosmiran-shot --almanac: rise, transit and set of the Sun,
// the Moon and the planets (or of one body or star) and the twilights for a
// local date and place, as text or JSON.
#pragma once

#include <string>

namespace shot {

// The almanac of the planetarium's local date and place (g.year, g.month,
// g.day, g.latitude, g.longitude, g.ltminusut; the catalogue, find list and
// constants loaded): every body, or the one named by `only` (a body or a
// star of the find list). False with the reason for a name that is
// neither, or for a date outside the years of the precise model. The
// program's state and its frames are as they were after it.
bool almanac_text(const std::string& only, bool json, std::string& text, std::string& error);

}  // namespace shot
