// The view on the screen: the program's state, and the in-place keys since
// the map was last drawn, from which a link draws the same picture.
#include "web/view.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>

#include "astro/calendar.h"
#include "control/state.h"
#include "data/arrays.h"
#include "data/files.h"
#include "pc/keys.h"
#include "shot/almanac.h"
#include "shot/run_plan.h"

namespace web {
namespace {

// The in-place keys a link replays: what they show or hide is on the
// screen only. Other in-place keys (the cursor, the capture, a click's
// information box) are not replayed.
constexpr std::string_view kReplayedKeys = "rRsScClLbB12456789";

// Keys that draw the map anew even when the view stays as it was.
bool always_redraws(uint16_t key) {
  const uint8_t code = key & 0xFF, scan = key >> 8;
  if (code == 0) return scan == pc::scan::f1 || scan == pc::scan::alt_b;
  return code == 'V' || code == 'v' || code == pc::key::ctrl_a;
}

// What a new picture is drawn from; when it changes, the map was drawn anew.
struct Picture {
  double year, hour, minute, second, ltminusut, latitude, longitude, azimuth, elevation, hfield;
  int month, day, videomode;
  bool operator==(const Picture&) const = default;
};

Picture picture_now() {
  return {g.year, g.hour, g.minute, g.second, g.ltminusut, g.latitude, g.longitude, g.azimuth, g.elevation,
          g.hfield, g.month, g.day, g.videomode};
}

// The state the map was last drawn from, and the in-place keys since.
struct Drawn {
  bool figures, labels, grid, boxes, status;
  int constellation, box_planet;
  std::string keys;
};

std::optional<Drawn> drawn;
std::optional<Picture> last_picture;
std::optional<uint16_t> first_given;  // since the program last settled
const PageView* opening = nullptr;
int opening_constellation = -1;

Drawn drawn_now() {
  return {g.condefault != 0, g.labdefault != 0, g.griddefault != 0, g.boxdefault != 0, g.statdefault != 0,
          g.conplot, g.boxplanet, ""};
}

// These keys typed twice in a row put the screen and the state back as they
// were (the layers are drawn in exclusive-or, the panel restores what it
// covered); c may bring back other labels, C makes every constellation the
// figures' and a digit its planet the boxes', so those stay.
constexpr std::string_view kUndoneByTwo = "rRsSlLbB";

void add_key(std::string& keys, char key) {
  if (!keys.empty() && keys.back() == key && kUndoneByTwo.find(key) != std::string_view::npos)
    keys.pop_back();
  else
    keys += key;
}

}  // namespace

int constellation_numbered(const std::string& abbreviation) {
  std::ifstream in(kConstellationFile, std::ios::binary);
  ConRecord record;
  for (int c = 0; c < kConstellations && in.read(reinterpret_cast<char*>(&record), sizeof record); ++c) {
    if (std::equal(abbreviation.begin(), abbreviation.end(), record.abbr, record.abbr + 3,
                   [](char a, char b) { return (a | 0x20) == (b | 0x20); }))
      return c;
  }
  return -1;
}

frontend::Script script_of(const PageView& view) {
  std::string keys = shot::script_for(view.sky);
  for (const char key : view.keys) keys += std::string("key ") + key + "\n";
  frontend::Script script;
  script.path = "address";
  std::string error;
  // The keys are the checked view's own: nothing in them can be refused.
  frontend::parse_script(keys, script, error);
  return script;
}

void view_opens_on(const PageView* view) {
  opening = view;
  if (view && !view->constellation.empty()) opening_constellation = constellation_numbered(view->constellation);
}

void view_first_input() {
  if (!opening) return;
  if (opening_constellation >= 0) g.conplot = static_cast<int16_t>(opening_constellation);
  g.boxplanet = static_cast<int16_t>(opening->box_planet);
}

void view_key_given(uint16_t key) {
  if (!first_given) first_given = key;
}

void view_settled() {
  const Picture now = picture_now();
  // Of keys typed ahead the program carries out the first, and notes it as
  // the command it carried out; a key typed into a prompt or a menu is no
  // command and leaves the note as it was.
  const bool carried_out = first_given && g.lastkey == *first_given;
  if (!drawn) {
    // The first look, at the title: the map will be drawn from the settings
    // (an opening view's keys are typed as the person's are).
    drawn = drawn_now();
  } else if (now != *last_picture || (carried_out && always_redraws(*first_given))) {
    drawn = drawn_now();
  } else if (carried_out) {
    const char key = static_cast<char>(*first_given & 0xFF);
    if (key != 0 && kReplayedKeys.find(key) != std::string_view::npos) add_key(drawn->keys, key);
  }
  last_picture = now;
  first_given.reset();
}

// Empty before the first look, and for a year outside the map's (only a
// hand-edited settings file holds one), which no address can open.
std::string address_of_view() {
  if (!drawn || !(std::fabs(g.year) <= kYearLimit)) return "";
  PageView view;
  shot::ShotRequest& sky = view.sky;
  sky.date = shot::CivilDate{static_cast<int>(std::lround(g.year)), g.month, g.day};
  sky.time = shot::ClockTime{static_cast<int>(g.hour), static_cast<int>(g.minute),
                             static_cast<int>(std::min(59.0, std::floor(g.second)))};
  sky.utc_offset_h = g.ltminusut;
  sky.latitude_deg = g.latitude;
  sky.longitude_deg = g.longitude;
  sky.azimuth_deg = g.azimuth;
  sky.elevation_deg = g.elevation;
  sky.zoom_steps = zoom_steps_between(g.hfield, g.deffield);
  sky.figures = drawn->figures;
  sky.labels = drawn->labels;
  sky.grid = drawn->grid;
  sky.boxes = drawn->boxes;
  sky.status = drawn->status;
  sky.precise = g.precise != 0;
  if (drawn->constellation >= 0 && drawn->constellation < kConstellations && condata)
    view.constellation = std::string(condata[drawn->constellation].abbr, strnlen(condata[drawn->constellation].abbr, 3));
  view.box_planet = drawn->box_planet;
  view.keys = drawn->keys;
  return address_of(view);
}

std::string almanac_of_view() {
  std::string json, error;
  if (shot::almanac_text("", true, json, error)) return json;
  // The command line's refusal, without the option the page has no use for.
  constexpr std::string_view kOption = "--almanac: ";
  if (error.rfind(kOption, 0) == 0) error.erase(0, kOption.size());
  std::string quoted;
  for (const char c : error) {
    if (c == '"' || c == '\\') quoted += '\\';
    if (static_cast<unsigned char>(c) >= ' ') quoted += c;
  }
  return "{\"error\": \"" + quoted + "\"}";
}

}  // namespace web
