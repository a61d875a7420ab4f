// The settings and the key script of a request.
#include "shot/run_plan.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data/settingfields.h"

namespace shot {
namespace {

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

bool read_value(const std::string& word, double& value) {
  char* end = nullptr;
  value = std::strtod(word.c_str(), &end);
  return *end == '\0';
}

}  // namespace

bool observation_of(const std::string& settings, SettingsObservation& seen, std::string& error) {
  Words split;
  if (!split_words(settings, split, "the settings", error)) return false;
  double v[setting::count] = {};
  for (const setting::Field f : {setting::year, setting::month, setting::day, setting::hour, setting::minute,
                                 setting::second, setting::latitude, setting::longitude, setting::ltminusut}) {
    if (!read_value(split.words[f], v[f])) {
      error = "the settings' value " + std::to_string(f + 1) + " \"" + split.words[f] + "\" is no number";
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
  if (r.date) {
    set(setting::year, r.date->year);
    set(setting::month, r.date->month);
    set(setting::day, r.date->day);
  }
  if (r.time) {
    set(setting::hour, r.time->hour);
    set(setting::minute, r.time->minute);
    set(setting::second, r.time->second);
  }
  if (r.latitude_deg) set(setting::latitude, *r.latitude_deg);
  if (r.longitude_deg) set(setting::longitude, *r.longitude_deg);
  if (r.azimuth_deg) set(setting::azimuth, *r.azimuth_deg);
  if (r.elevation_deg) set(setting::elevation, *r.elevation_deg);
  if (r.utc_offset_h) set(setting::ltminusut, *r.utc_offset_h);
  set(setting::statshown, 0);
  set(setting::condefault, r.figures);
  set(setting::labdefault, r.labels);
  set(setting::griddefault, r.grid);
  set(setting::boxdefault, r.boxes);
  set(setting::statdefault, r.status);
  settings.clear();
  for (const std::string& f : fields) settings += (settings.empty() ? "" : " ") + f;
  settings += "\n";
  return true;
}

std::string script_for(const ShotRequest& r) {
  std::string script = "key x\nkey F2\n";
  if (!r.find.empty()) script += "key f\ntype " + r.find + "\nkey Enter\n";
  for (int i = 0; i < r.zoom_steps; ++i) script += "key Z\n";
  for (int i = 0; i < -r.zoom_steps; ++i) script += "key z\n";
  return script;
}

std::string frame_script(const ShotRequest& r, int frame) {
  std::string script;
  if (frame > 1)
    for (const StepKeys& k : kStepKeys)
      if (k.step == r.step) script = std::string("key ") + (r.back ? k.back : k.forward) + "\n";
  return script + "shot frame" + std::to_string(frame) + "\n";
}

}  // namespace shot
