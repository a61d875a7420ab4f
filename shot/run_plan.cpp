// The settings and the key script of a request.
#include "shot/run_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data/settingfields.h"
#include "shot/common_names.h"

namespace shot {
namespace {

// Seventeen significant digits bring a double back exactly when read again; whole numbers stay
// short, so 2000 gives "2000".
std::string number_text(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// The step key forward and back.
struct StepKeys {
  TimeStep step;
  const char* forward;
  const char* back;
};
constexpr StepKeys kStepKeys[] = {
    {TimeStep::hour, "H", "h"},           {TimeStep::day, "D", "d"},
    {TimeStep::month, "M", "m"},          {TimeStep::year, "Y", "y"},
    {TimeStep::century, "Ctrl-Y", "Alt-Y"}, {TimeStep::millennium, "Ctrl-T", "Alt-T"},
};

// The words of a settings text, each with the blanks before it, and the
// blanks after the last.
struct Words {
  std::vector<std::string> blanks, words;
  std::string tail;
};

bool split_words(const std::string& text, Words& split, const char* whose, std::string& error) {
  constexpr const char* kBlanks = " \t\r\n\v\f";
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = text.find_first_not_of(kBlanks, i);
    if (start == std::string::npos) break;
    const std::size_t end = std::min(text.find_first_of(kBlanks, start), text.size());
    split.blanks.push_back(text.substr(i, start - i));
    split.words.push_back(text.substr(start, end - start));
    i = end;
  }
  split.tail = text.substr(std::min(i, text.size()));
  if (split.words.size() == setting::count) return true;
  error = std::string(whose) + " hold " + std::to_string(split.words.size()) + " values instead of " +
          std::to_string(setting::count);
  return false;
}

// A value of the date, time or place: a finite number well within the
// range of the whole numbers it is taken as.
bool read_value(const std::string& word, double& value) {
  char* end = nullptr;
  value = std::strtod(word.c_str(), &end);
  return *end == '\0' && std::isfinite(value) && std::fabs(value) < 1e9;
}

// Hands `put` each value of the date, time, place and offset the request sets.
template <typename Put>
void put_observation(const ShotRequest& r, Put put) {
  if (r.date) {
    put(setting::year, r.date->year);
    put(setting::month, r.date->month);
    put(setting::day, r.date->day);
  }
  if (r.time) {
    put(setting::hour, r.time->hour);
    put(setting::minute, r.time->minute);
    put(setting::second, r.time->second);
  }
  if (r.latitude_deg) put(setting::latitude, *r.latitude_deg);
  if (r.longitude_deg) put(setting::longitude, *r.longitude_deg);
  if (r.utc_offset_h) put(setting::ltminusut, *r.utc_offset_h);
}

}  // namespace

bool observation_of(const std::string& settings, places::Observation& seen, std::string& error) {
  Words split;
  if (!split_words(settings, split, "the settings", error)) return false;
  double v[setting::count] = {};
  for (const setting::Field f : {setting::year, setting::month, setting::day, setting::hour, setting::minute,
                                 setting::second, setting::latitude, setting::longitude, setting::ltminusut}) {
    if (!read_value(split.words[f], v[f])) {
      error = "the settings' value " + std::to_string(f + 1) + " \"" + split.words[f] + "\" is no date, time or place";
      return false;
    }
  }
  seen.date = {static_cast<int>(v[setting::year]), static_cast<int>(v[setting::month]),
               static_cast<int>(v[setting::day])};
  seen.time = {static_cast<int>(v[setting::hour]), static_cast<int>(v[setting::minute]),
               static_cast<int>(v[setting::second])};
  seen.latitude_deg = v[setting::latitude];
  seen.longitude_deg = v[setting::longitude];
  seen.utc_offset_h = v[setting::ltminusut];
  return true;
}

bool with_observation(const std::string& settings, const ShotRequest& r, std::string& changed, std::string& error) {
  Words split;
  if (!split_words(settings, split, "the settings", error)) return false;
  // As the planetarium writes them: doubles with six decimals, month and day whole.
  auto put = [&](setting::Field f, double value) {
    char text[64];
    std::snprintf(text, sizeof text, f == setting::month || f == setting::day ? "%.0f" : "%f", value);
    split.words[f] = text;
  };
  put_observation(r, put);
  changed.clear();
  for (std::size_t i = 0; i < split.words.size(); ++i) changed += split.blanks[i] + split.words[i];
  changed += split.tail;
  return true;
}

bool settings_for(const std::string& shipped, const ShotRequest& r, std::string& settings, std::string& error) {
  Words split;
  if (!split_words(shipped, split, "the shipped settings", error)) return false;
  std::vector<std::string>& fields = split.words;
  auto set = [&](setting::Field f, double value) { fields[f] = number_text(value); };
  put_observation(r, set);
  if (r.azimuth_deg) set(setting::azimuth, *r.azimuth_deg);
  if (r.elevation_deg) set(setting::elevation, *r.elevation_deg);
  set(setting::statshown, 0);
  auto layer = [&](setting::Field f, const std::optional<bool>& on) {
    if (on) set(f, *on);
  };
  layer(setting::condefault, r.figures);
  layer(setting::labdefault, r.labels);
  layer(setting::griddefault, r.grid);
  layer(setting::boxdefault, r.boxes);
  layer(setting::statdefault, r.status);
  settings.clear();
  for (const std::string& f : fields) settings += (settings.empty() ? "" : " ") + f;
  settings += "\n";
  return true;
}

namespace {

// The find's keys for `name`, a common name as the entry the find knows.
std::string find_keys(const std::string& name) { return "key f\ntype " + find_entry(name) + "\nkey Enter\n"; }

// The minute step of frame `frame`: the new minute typed into the Variable
// Menu's minute field (opened on the year field the first time, on the
// minute field after), then an hour key for every hour the minutes passed.
std::string minute_keys(const ShotRequest& r, int frame, int start_minute) {
  const int sign = r.back ? -1 : 1;
  auto total = [&](int k) { return start_minute + sign * (k - 1) * r.step_minutes; };
  auto hours = [](int minutes) { return minutes >= 0 ? minutes / 60 : -((59 - minutes) / 60); };
  const int now = total(frame), hourssince = hours(now) - hours(total(frame - 1));
  std::string keys = "key V\n";
  if (frame == 2) keys += std::string("key Down\n") + "key Down\n" + "key Down\n" + "key Down\n";
  keys += "type " + std::to_string(now - 60 * hours(now)) + "\nkey Enter\n";
  for (int i = 0; i < std::abs(hourssince); ++i) keys += hourssince > 0 ? "key H\n" : "key h\n";
  return keys;
}

}  // namespace

std::string script_for(const ShotRequest& r) {
  std::string script = "key x\nkey F2\n";
  const std::string& aim = r.track.empty() ? r.find : r.track;
  if (!aim.empty()) script += find_keys(aim);
  for (int i = 0; i < r.zoom_steps; ++i) script += "key Z\n";
  for (int i = 0; i < -r.zoom_steps; ++i) script += "key z\n";
  return script;
}

std::string frame_script(const ShotRequest& r, int frame, int start_minute) {
  std::string script;
  if (frame > 1) {
    if (r.step == TimeStep::minutes) script = minute_keys(r, frame, start_minute);
    for (const StepKeys& k : kStepKeys)
      if (k.step == r.step) script = std::string("key ") + (r.back ? k.back : k.forward) + "\n";
    // A second Enter closes the find's message when the body has gone below
    // the horizon, and the frame keeps the view of the one before; after a
    // find that turned the view it does nothing (the cursor is off).
    if (!r.track.empty()) script += find_keys(r.track) + "key Enter\n";
  }
  return script + "shot frame" + std::to_string(frame) + "\n";
}

}  // namespace shot
