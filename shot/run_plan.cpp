// The settings and the key script of a request.
#include "shot/run_plan.h"

#include <cstdio>
#include <sstream>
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

}  // namespace

bool settings_for(const std::string& shipped, const ShotRequest& r, std::string& settings, std::string& error) {
  std::istringstream in(shipped);
  std::vector<std::string> fields;
  for (std::string word; in >> word;) fields.push_back(word);
  if (fields.size() != setting::count) {
    error = "the shipped settings hold " + std::to_string(fields.size()) + " values instead of " +
            std::to_string(setting::count);
    return false;
  }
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
