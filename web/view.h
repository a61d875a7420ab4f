// What the canvas shows, as an address: the program's own state, and the
// in-place keys (grid, status, figures, labels, boxes) typed since the map
// was last drawn, which the program keeps no note of: a grid shown with r
// is in no variable. The web host reports the keys it gives the program and
// each time the program has dealt with them.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/script.h"
#include "web/address.h"

namespace web {

// The constellation with this abbreviation in the catalogue file of the
// working folder, or -1.
int constellation_numbered(const std::string& abbreviation);

// The keys that lead the program from its title to the view: past the
// help pages to the map, the find and the zoom as kosmiran-shot types
// them, then the view's in-place keys.
frontend::Script script_of(const PageView& view);

// The view the program opens on (a link's, or the settings' own when
// `view` is null): what the settings file cannot give the program.
void view_opens_on(const PageView* view);
// The program waits for its first key: start-up has set its state, and the
// view's constellation and box planet go in before the first picture.
void view_first_input();
// A key the page gave the program (the person's, or of the view's own
// script), and the program having dealt with all it was given.
void view_key_given(uint16_t key);
void view_settled();

// "Link to this view": the address of what is on the screen.
std::string address_of_view();

// "Almanac": the day's rise, transit and set at the date and place of the
// program, as kosmiran-shot --almanac --json prints them, or
// {"error": "..."} where the precise model does not cover the date.
std::string almanac_of_view();

}  // namespace web
