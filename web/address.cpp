// Addresses of views: name=value pairs through kosmiran-shot's option table,
// and the link-only names of a drawn map.
#include "web/address.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "astro/planets.h"
#include "shot/options.h"

namespace web {
namespace {

// Options of the command line that make no sense in a page: where the
// frames go, the time-lapse, other data files, lists and tables.
constexpr std::string_view kNotInAPage[] = {"output", "step",       "back",    "frames",      "delay-ms", "data",
                                            "track",  "list-names", "caption", "list-places", "almanac",  "json",
                                            "hour",   "day",        "month",   "year",        "century",  "millennium",
                                            "help"};

// The names an error lists, shot's and the link's own.
constexpr const char* kViewNames =
    " (now, place, tz, date, time, utc-offset, lat, lon, az, el, find, zoom, figures, labels, grid, boxes, status,"
    " no-figures ..., mode, precise, constellation, box, keys)";

// The map's in-place keys a link may type: grid, status, figures, labels
// and boxes, shown or hidden now (lower case) or by default (capitals), and
// the box of one planet (3 has no planet).
constexpr std::string_view kInPlaceKeys = "rRsScClLbB12456789";

// The field of view after one press of the zoom-in key, as a share of the one before.
constexpr double kZoomInFactor = 0.8;

// How much of a refused value a message quotes.
constexpr std::size_t kQuotedBytes = 60;

bool in_a_page(std::string_view name) {
  for (std::string_view refused : kNotInAPage)
    if (name == refused) return false;
  return true;
}

const shot::OptionSpec* option_named(std::string_view name) {
  for (const shot::OptionSpec& option : shot::option_table())
    if (name == option.name) return &option;
  return nullptr;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// %XX escapes decoded; a '+' stays a plus sign (utc-offset=+1).
bool decode(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return false;
    const int high = hex_digit(text[i + 1]), low = hex_digit(text[i + 2]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

// A value as a message quotes it: control characters as \xNN, cut after
// kQuotedBytes, so that the message stays one short line.
std::string quoted(std::string_view text) {
  std::string shown = shot::shown_value(text.substr(0, kQuotedBytes));
  if (text.size() > kQuotedBytes) shown += "... (" + std::to_string(text.size()) + " characters)";
  return shown;
}

// The shortest decimal text that reads back as the same number, so that a
// value at a bound's edge (lon 359.99999999999) is never written as the
// bound. Plain decimals, as the option readers take them; a value too small
// for a double's full precision is written as 0.
std::string number_text(double value) {
  if (std::fpclassify(value) == FP_SUBNORMAL) return "0";
  char text[400];
  for (int decimals = 0; decimals < 340; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

std::string two_digits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
  return true;
}

// The link-only names; false when `name` is none of them.
bool apply_link_name(const std::string& name, const std::string& value, PageView& view, std::string& problem,
                     bool& known) {
  known = true;
  if (name == "constellation") {
    if (value.size() != 3) {
      problem = "a constellation's three-letter abbreviation (CMa, UMa ...)";
      return false;
    }
    view.constellation = value;
    return true;
  }
  if (name == "box") {
    for (int body = 0; body < kEveryPlanet; ++body) {
      if (same_letters(value, bodyname[body]) && body != 2) {  // the Sun gets no box
        view.box_planet = body;
        return true;
      }
    }
    problem = "a planet: Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune or Pluto";
    return false;
  }
  if (name == "keys") {
    if (value.find_first_not_of(kInPlaceKeys) != std::string::npos) {
      problem = "keys of the drawn map: r, s, c, l, b, their capitals and the planet digits";
      return false;
    }
    view.keys = value;
    return true;
  }
  known = false;
  return false;
}

}  // namespace

bool view_from_address(std::string_view address, PageView& view, std::string& error) {
  while (!address.empty()) {
    const std::size_t amp = address.find('&');
    const std::string_view pair = address.substr(0, amp);
    address = amp == std::string_view::npos ? std::string_view() : address.substr(amp + 1);
    if (pair.empty()) continue;  // "a=1&&b=2", a trailing '&'
    const std::size_t equals = pair.find('=');
    std::string name, value;
    if (!decode(pair.substr(0, equals), name) ||
        (equals != std::string_view::npos && !decode(pair.substr(equals + 1), value))) {
      error = "address: " + quoted(pair) + ": a broken %-escape";
      return false;
    }
    // A control character would end the value early where it is passed on
    // (%00), or break the message's line.
    if (shot::has_control_character(name) || shot::has_control_character(value)) {
      error = "address: " + quoted(name + (equals == std::string_view::npos ? "" : "=") + value) +
              ": no value holds control characters";
      return false;
    }
    std::string problem;
    bool known = false;
    if (equals != std::string_view::npos && apply_link_name(name, value, view, problem, known)) continue;
    if (known) {
      error = "address: " + quoted(name + "=" + value) + ": " + problem;
      return false;
    }
    const shot::OptionSpec* option = option_named(name);
    if (!option || !in_a_page(name)) {
      error = "address: " + quoted(name) + (option ? " has no place in a page's address" : " is no name of a view") +
              kViewNames;
      return false;
    }
    if (!option->argument && equals != std::string_view::npos) {
      error = "address: " + name + " is a switch and takes no value";
      return false;
    }
    if (option->argument && equals == std::string_view::npos) {
      error = "address: " + name + " needs " + option->argument;
      return false;
    }
    if (!option->apply(option->argument ? value.c_str() : nullptr, view.sky, problem)) {
      error = "address: " + quoted(name + "=" + value) + ": " + quoted(problem);
      return false;
    }
  }
  return true;
}

std::string address_of(const PageView& view) {
  const shot::ShotRequest& r = view.sky;
  std::string address;
  auto add = [&address](const std::string& pair) { address += (address.empty() ? "" : "&") + pair; };
  if (r.date)
    add("date=" + std::to_string(r.date->year) + "-" + two_digits(r.date->month) + "-" + two_digits(r.date->day));
  if (r.time)
    add("time=" + two_digits(r.time->hour) + ":" + two_digits(r.time->minute) + ":" + two_digits(r.time->second));
  if (r.utc_offset_h) add("utc-offset=" + number_text(*r.utc_offset_h));
  if (r.latitude_deg) add("lat=" + number_text(*r.latitude_deg));
  if (r.longitude_deg) add("lon=" + number_text(*r.longitude_deg));
  if (r.azimuth_deg) add("az=" + number_text(*r.azimuth_deg));
  if (r.elevation_deg) add("el=" + number_text(*r.elevation_deg));
  if (r.zoom_steps != 0) add("zoom=" + std::to_string(r.zoom_steps));
  // A layer left unset stays as the shipped settings have it.
  auto layer = [&add](const std::optional<bool>& on, const std::string& name) {
    if (on) add(*on ? name : "no-" + name);
  };
  layer(r.figures, "figures");
  layer(r.labels, "labels");
  layer(r.grid, "grid");
  layer(r.boxes, "boxes");
  layer(r.status, "status");
  if (r.video_mode != 0) add("mode=" + std::to_string(r.video_mode));
  if (r.precise) add("precise");
  if (!view.constellation.empty()) add("constellation=" + view.constellation);
  if (view.box_planet != kEveryPlanet) add(std::string("box=") + bodyname[view.box_planet]);
  if (!view.keys.empty()) add("keys=" + view.keys);
  return address;
}

int zoom_steps_between(double field_deg, double default_field_deg) {
  if (!(field_deg > 0) || !(default_field_deg > 0)) return 0;
  return static_cast<int>(std::lround(std::log(field_deg / default_field_deg) / std::log(kZoomInFactor)));
}

}  // namespace web
