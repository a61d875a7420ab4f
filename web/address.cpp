// Addresses of views: name=value pairs through kosmiran-shot's option table.
#include "web/address.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "shot/options.h"

namespace web {
namespace {

// Options of the command line that make no sense in a page: where the
// frames go, the time-lapse, other data files.
constexpr std::string_view kNotInAPage[] = {"output", "step",     "back",       "frames",  "delay-ms",
                                            "data",   "track",    "list-names", "caption", "help"};

// The field of view after one press of the zoom-in key, as a share of the one before.
constexpr double kZoomInFactor = 0.8;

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

// The shortest text that reads back as the same number: a value a hair
// below a range's open end (utc-offset 23.99999999999) must not be
// rounded onto the end, which the reader refuses.
std::string number_text(double value) {
  char text[32];
  for (int digits = 1; digits < 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) return text;
  }
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string two_digits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

bool request_from_address(std::string_view address, shot::ShotRequest& request, std::string& error) {
  while (!address.empty()) {
    const std::size_t amp = address.find('&');
    const std::string_view pair = address.substr(0, amp);
    address = amp == std::string_view::npos ? std::string_view() : address.substr(amp + 1);
    if (pair.empty()) continue;  // "a=1&&b=2", a trailing '&'
    const std::size_t equals = pair.find('=');
    std::string name, value;
    if (!decode(pair.substr(0, equals), name) ||
        (equals != std::string_view::npos && !decode(pair.substr(equals + 1), value))) {
      error = "address: " + std::string(pair) + ": a broken %-escape";
      return false;
    }
    if (shot::has_control_character(name) || shot::has_control_character(value)) {
      error = "address: " + shot::shown_value(name) + (equals == std::string_view::npos ? "" : "=") +
              shot::shown_value(value) + ": no value holds control characters";
      return false;
    }
    const shot::OptionSpec* option = option_named(name);
    if (!option || !in_a_page(name)) {
      error = "address: " + name + (option ? " has no place in a page's address" : " is no name of a view") +
              " (date, time, utc-offset, lat, lon, az, el, find, zoom, figures, labels, grid, boxes, status, mode, precise)";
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
    std::string problem;
    if (!option->apply(option->argument ? value.c_str() : nullptr, request, problem)) {
      error = "address: " + name + "=" + value + ": " + problem;
      return false;
    }
  }
  return true;
}

std::string address_of(const shot::ShotRequest& r) {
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
  return address;
}

int zoom_steps_between(double field_deg, double default_field_deg) {
  if (!(field_deg > 0) || !(default_field_deg > 0)) return 0;
  return static_cast<int>(std::lround(std::log(field_deg / default_field_deg) / std::log(kZoomInFactor)));
}

}  // namespace web
