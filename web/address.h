// The page's address as a view of the sky: "date=2020-12-21&time=17:30&
// lat=48.2&lon=16.37&find=Jupiter", named as kosmiran-shot's options and
// read through the same table, and the address written for a view.
#pragma once

#include <string>
#include <string_view>

#include "shot/request.h"

namespace web {

// Reads the address (without its '#') into `request`. An empty address asks
// for nothing. False with one line in `error` for an unknown name, a name
// that has no place in a page (-o, --step ...), a value the option refuses,
// a switch given a value or a broken %-escape.
bool request_from_address(std::string_view address, shot::ShotRequest& request, std::string& error);

// The address of the request's date, time, UT offset, place, view, zoom,
// layers and model (its find and its output aside), read back by the above.
std::string address_of(const shot::ShotRequest& request);

// Presses of the zoom keys from the default field to this one: positive for
// the zoom-in key (each makes the field 0.8 of what it was), to the nearest.
int zoom_steps_between(double field_deg, double default_field_deg);

}  // namespace web
