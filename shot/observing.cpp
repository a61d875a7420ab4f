// Between the request and the places library: the settings' values in, the
// settled ones out.
#include "shot/observing.h"

#include <ctime>
#include <memory>

#include "places/observing.h"
#include "shot/run_plan.h"

namespace shot {

const places::Gazetteer* gazetteer_at(const std::string& path, std::string& error) {
  static std::unique_ptr<places::Gazetteer> loaded;
  static std::string loaded_from, problem;
  if (loaded_from != path) {
    loaded_from = path;
    loaded = std::make_unique<places::Gazetteer>();
    problem.clear();
    if (!loaded->load(path, problem)) loaded.reset();
  }
  error = problem;
  return loaded.get();
}

bool settle_request(ShotRequest& r, const std::string& settings, const std::string& gazetteer_path, std::string& said,
                    std::string& error) {
  SettingsObservation saved;
  if (!observation_of(settings, saved, error)) return false;
  places::Observation seen{{saved.date.year, saved.date.month, saved.date.day},
                           {saved.time.hour, saved.time.minute, saved.time.second},
                           r.latitude_deg.value_or(saved.latitude_deg),
                           r.longitude_deg.value_or(saved.longitude_deg),
                           saved.utc_offset_h};
  places::Wish wish;
  if (r.date) wish.date = places::LocalDate{r.date->year, r.date->month, r.date->day};
  if (r.time) wish.time = places::LocalTime{r.time->hour, r.time->minute, r.time->second};
  wish.date_today = r.date_today;
  wish.time_now = r.time_now;
  wish.place = r.place;
  wish.zone = r.zone;
  wish.utc_offset_h = r.utc_offset_h;
  const places::Sources sources{
      [&](std::string& problem) { return gazetteer_at(gazetteer_path, problem); },
      [] { return std::time(nullptr); },
  };
  if (!places::settle(wish, sources, seen, said, error)) return false;
  const bool dated = r.date || r.date_today, timed = r.time || r.time_now;
  if (dated) r.date = CivilDate{seen.date.year, seen.date.month, seen.date.day};
  if (timed) r.time = ClockTime{seen.time.hour, seen.time.minute, seen.time.second};
  if (!r.place.empty()) {
    r.latitude_deg = seen.latitude_deg;
    r.longitude_deg = seen.longitude_deg;
  }
  r.utc_offset_h = seen.utc_offset_h;
  return true;
}

}  // namespace shot
