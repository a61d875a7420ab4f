// The page's address as a view of the sky: "date=2020-12-21&time=17:30&
// lat=48.2&lon=16.37&find=Jupiter", named as kosmiran-shot's options and
// read through the same table, with the few names only a page's link needs,
// and the address written for a view.
#pragma once

#include <string>
#include <string_view>

#include "shot/request.h"

namespace web {

// The bodyname index of "every planet" for the box keys.
inline constexpr int kEveryPlanet = 9;

// What an address asks for: the sky of kosmiran-shot's options, and what
// only a link to a drawn map holds: the constellation whose figure is drawn
// (as a find leaves it), the planet the box keys act on, and the keys that
// show or hide layers of the drawn map in place.
struct PageView {
  shot::ShotRequest sky;
  std::string constellation;   // its abbreviation ("CMa"); empty: every one
  int box_planet = kEveryPlanet;  // bodyname index of a planet
  std::string keys;            // typed once the map is drawn: of "rRsScClLbB124-9"
};

// Reads the address (without its '#') into `view`. An empty address asks
// for nothing. False with one line in `error` for an unknown name, a name
// that has no place in a page (-o, --step ...), a value the option refuses,
// a switch given a value, a broken %-escape or a control character. A
// refused value is quoted only so far: a message stays one line.
bool view_from_address(std::string_view address, PageView& view, std::string& error);

// The address of the view's date, time, UT offset, place, view, zoom,
// layers, model and link-only parts (its find and output aside), read back
// by the above to the same values: every number is written with as many
// digits as it takes to read back as itself.
std::string address_of(const PageView& view);

// Presses of the zoom keys from the default field to this one: positive for
// the zoom-in key (each makes the field 0.8 of what it was), to the nearest.
int zoom_steps_between(double field_deg, double default_field_deg);

}  // namespace web
