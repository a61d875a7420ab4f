// The almanac of kosmiran-shot --almanac: rise, transit and set of the Sun,
// the Moon and the planets (or of one body or star) and the twilights for a
// local date and place, as text or JSON.
#pragma once

#include <string>

namespace shot {

// Reads the settings and data files of the working folder as the
// planetarium does at its start (date, place and LT - UT from the settings).
void load_sky();

// The almanac of the loaded settings' local date and place: every body, or
// the one named by `only` (a body or a star of the find list). False with
// the reason for a name that is neither, or for a date outside the years
// of the precise model.
bool almanac_text(const std::string& only, bool json, std::string& text, std::string& error);

}  // namespace shot
