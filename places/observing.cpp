// The order of settling: the place first (it may bring a zone), then the
// zone, the clock's date and time in it, and last LT - UT for the local
// date and time that result.
#include "places/observing.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "places/coordinates.h"
#include "places/fold.h"
#include "places/gazetteer.h"

namespace places {
namespace {

// A zone is taken from the nearest gazetteer place only this close.
constexpr double kZoneNearKm = 300;

std::string time_text(const LocalTime& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return text;
}

// Used when no place matched, to choose between a hint on writing coordinates and a list of near
// names. The cast keeps UTF-8 bytes from reaching isdigit as negative values, for which it is
// undefined.
bool starts_like_coordinates(const std::string& text) {
  const unsigned char c = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
  return std::isdigit(c) || c == '-' || c == '+' || c == '.';
}

struct PlaceFound {
  Coordinates at;
  std::string zone;  // empty: none known
  std::string said;
};

// Coordinates are tried first, then a name. `found` is filled only on success, and `error` only on
// failure.
bool find_place(const std::string& text, const Sources& sources, PlaceFound& found, std::string& error) {
  Coordinates at;
  const bool coordinates = parse_coordinates(text, at);
  std::string problem;
  // The reason goes to `problem` first, because a gazetteer that cannot be read refuses a name but
  // not coordinates, which then merely go without a zone.
  const Gazetteer* gazetteer = sources.gazetteer(problem);
  if (coordinates) {
    found.at = at;
    found.said = coordinates_text(at);
    double km = 0;
    const Place* near = gazetteer ? gazetteer->nearest_place(at.latitude_deg, at.longitude_deg, km) : nullptr;
    // Farther out `zone` stays empty, and `settle` keeps the former offset unless the wish gives a
    // zone, an offset or the clock.
    if (near && km <= kZoneNearKm) {
      found.zone = gazetteer->zone_name(*near);
      found.said += " (near " + near->name + ", " + near->country + ")";
    }
    return true;
  }
  if (!gazetteer) {
    error = problem;
    return false;
  }
  const std::vector<const Place*> matches = gazetteer->matches(text);
  if (matches.empty()) {
    if (starts_like_coordinates(text)) {
      error = "\"" + text + "\" is no place: coordinates are written 48.2,16.37 or 48.2N 16.37E or 33°52'S 151°12'E";
      return false;
    }
    std::string nearest;
    for (const std::string& name : gazetteer->nearest_names(text, 5)) nearest += (nearest.empty() ? "" : "; ") + name;
    error = "no place \"" + text + "\" (nearest: " + nearest + ")";
    return false;
  }
  // The matches keep the gazetteer's order, largest first, so the front one is the largest of that
  // name.
  const Place& p = *matches.front();
  found.at = {p.latitude_deg, p.longitude_deg};
  found.zone = gazetteer->zone_name(p);
  found.said = gazetteer->full_name(p) + " (" + people_text(p.people) + " people";
  if (matches.size() > 1) found.said += ", the largest of " + std::to_string(matches.size()) + " so named";
  found.said += ") " + coordinates_text(found.at);
  return true;
}

}  // namespace

std::string date_text(const LocalDate& d) {
  char text[32];
  // Negative years go without padding because %04d counts the minus sign in its width: -44 would
  // come out as -044.
  if (d.year < 0)
    std::snprintf(text, sizeof text, "%d-%02d-%02d", d.year, d.month, d.day);
  else
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

namespace {

// "no time zone "Europe/Viena" (did you mean Europe/Vienna?)".
std::string unknown_zone(const std::string& zone, const Sources& sources) {
  std::string problem, best;
  if (const Gazetteer* g = sources.gazetteer(problem)) {
    // Starting at 4 lets through names at most three edits away: "Europe/Viena" is one from
    // "Europe/Vienna". Of equally near names the first stays, and without a gazetteer there is no
    // suggestion.
    int best_distance = 4;
    for (const std::string& z : g->zone_names()) {
      if (const int d = edit_distance(fold_name(zone), fold_name(z)); d < best_distance) {
        best_distance = d;
        best = z;
      }
    }
  }
  return "no time zone \"" + zone + "\"" + (best.empty() ? "" : " (did you mean " + best + "?)");
}

// LT - UT at the observation's local date and time in `zone` ("" for the
// system's), said in `parts`; false for a local time the clocks skip.
bool offset_from_zone(const std::string& zone, const std::string& zone_shown, Observation& seen,
                      std::vector<std::string>& parts, std::string& error) {
  // The date, time and longitude in `seen` must be final by now: the first two choose the offset,
  // and the longitude gives local mean time.
  const ZoneOffset o = offset_at(zone, seen.date, seen.time, seen.longitude_deg);
  const std::string when = date_text(seen.date) + " " + time_text(seen.time);
  switch (o.kind) {
    case LocalKind::skipped:
      // For 02:30 on the night Europe/Vienna goes from +1 to +2, the line names both offsets.
      // `utc_offset_h` is left as it was.
      error = when + " does not exist in " + (zone_shown.empty() ? "the system's time zone" : zone_shown) +
              ": the clocks go from LT - UT " + offset_text(o.hours) + " to " + offset_text(o.hours_after) +
              " and skip it";
      return false;
    case LocalKind::mean_time:
      parts.push_back("LT - UT " + offset_text(o.hours) + ", local mean time at " +
                      longitude_text(seen.longitude_deg) + " (before the zone's first rule)");
      break;
    case LocalKind::repeated:
      parts.push_back("LT - UT " + offset_text(o.hours) + " (" + o.abbreviation + "; " + time_text(seen.time) +
                      " comes twice that day: the first is taken)");
      break;
    case LocalKind::single: parts.push_back("LT - UT " + offset_text(o.hours) + " (" + o.abbreviation + ")"); break;
  }
  seen.utc_offset_h = o.hours;
  return true;
}

}  // namespace

// The steps build on each other through `zone` and `seen`, and each adds its piece to `parts`. An
// unknown zone or place is refused before `seen` changes, but a skipped local time is found only
// after the new place, date and time are in it.
bool settle(const Wish& wish, const Sources& sources, Observation& seen, std::string& said, std::string& error) {
  said.clear();
  if (!wish.zone.empty() && !zone_exists(wish.zone)) {
    error = unknown_zone(wish.zone, sources);
    return false;
  }
  std::vector<std::string> parts;
  std::string zone = wish.zone;
  if (!wish.place.empty()) {
    PlaceFound found;
    if (!find_place(wish.place, sources, found, error)) return false;
    seen.latitude_deg = found.at.latitude_deg;
    seen.longitude_deg = found.at.longitude_deg;
    // A zone that was asked for wins over the one the place brings.
    if (zone.empty()) zone = found.zone;
    parts.push_back(found.said);
  }
  // A fixed offset overrides the zone; the clock then reads UT plus it.
  const bool fixed = wish.utc_offset_h.has_value();
  // This must follow the place, whose zone would otherwise come back in.
  if (fixed) zone.clear();
  const bool clock = wish.date_today || wish.time_now;
  // Without a zone of its own the clock reads the system's.
  const bool zoned = !fixed && (!zone.empty() || clock);
  const std::string zone_shown = zone.empty() ? system_zone_name() : zone;
  std::optional<ZonedTime> now;
  if (clock) {
    // The clock is read once, so that date and time belong to the same instant even around
    // midnight.
    const std::time_t instant = sources.clock();
    // A fixed offset is added to the instant and the sum read as UTC: +5.5 adds 19800 seconds.
    // `now->hours` is then that of UTC, so the offset is taken from the wish below.
    now = fixed ? zoned_time("UTC", instant + static_cast<std::time_t>(std::lround(*wish.utc_offset_h * 3600)))
                : zoned_time(zone, instant);
    if (wish.date_today) seen.date = now->date;
    if (wish.time_now) seen.time = now->time;
  }
  // An explicit date or time comes after the clock's and replaces it.
  if (wish.date) seen.date = *wish.date;
  if (wish.time) seen.time = *wish.time;
  if (zoned) parts.push_back(zone_shown.empty() ? "the system's time zone" : zone_shown);
  const std::string when = date_text(seen.date) + " " + time_text(seen.time);
  if (clock || wish.date || wish.time) parts.push_back(when);
  if (fixed) {
    seen.utc_offset_h = *wish.utc_offset_h;
    parts.push_back("LT - UT " + offset_text(seen.utc_offset_h));
  } else if (zoned && now && wish.date_today && wish.time_now && !wish.date && !wish.time) {
    // The present moment has one offset, even in an hour that comes twice.
    seen.utc_offset_h = now->hours;
    parts.push_back("LT - UT " + offset_text(now->hours) + " (" + now->abbreviation + ")");
  } else if (zoned) {
    // Here at least one of date and time is not the clock's, so the offset is looked up for the
    // local reading, which may be skipped or come twice.
    if (!offset_from_zone(zone, zone_shown, seen, parts, error)) return false;
  } else if (!wish.place.empty()) {
    // Reached for coordinates with no gazetteer place near enough to give a zone; the line says
    // that the old offset still holds.
    parts.push_back("LT - UT " + offset_text(seen.utc_offset_h) +
                    " as before (no time zone known there: give --tz or --utc-offset)");
  }
  for (const std::string& part : parts) said += (said.empty() ? "" : "; ") + part;
  return true;
}

}  // namespace places
