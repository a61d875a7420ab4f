// Between the request and the places library: the settings' values in, the
// settled ones out.
#include "shot/observing.h"

#include <ctime>
#include <memory>

#include "places/observing.h"
#include "shot/run_plan.h"

namespace shot {

// Keeps one gazetteer with the path and the problem of its last load: asking again with the same
// path gives the same pointer, or null and the same problem, without a second read. A different
// path replaces the gazetteer, so pointers handed out before it no longer hold.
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
  places::Observation seen;
  // The settings fill the observation first and the request's own coordinates go over them, so
  // settle starts from the values that would otherwise stand.
  if (!observation_of(settings, seen, error)) return false;
  if (r.latitude_deg) seen.latitude_deg = *r.latitude_deg;
  if (r.longitude_deg) seen.longitude_deg = *r.longitude_deg;
  const places::Wish wish{r.date, r.time, r.date_today, r.time_now, r.place, r.zone, r.utc_offset_h};
  const places::Sources sources{
      [&](std::string& problem) { return gazetteer_at(gazetteer_path, problem); },
      [] { return std::time(nullptr); },
  };
  if (!places::settle(wish, sources, seen, said, error)) return false;
  // A date or time the request left out stays empty in it, though seen holds one from the
  // settings.
  const bool dated = r.date || r.date_today, timed = r.time || r.time_now;
  if (dated) r.date = seen.date;
  if (timed) r.time = seen.time;
  if (!r.place.empty()) {
    r.latitude_deg = seen.latitude_deg;
    r.longitude_deg = seen.longitude_deg;
  }
  r.utc_offset_h = seen.utc_offset_h;
  return true;
}

}  // namespace shot
