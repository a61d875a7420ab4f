// Settling what a command line asks of the date, time, place and zone into
// the values the planetarium starts from, and one line that says them.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "places/zone.h"

namespace places {

class Gazetteer;

// What was asked; what is not set stays as the settings have it.
struct Wish {
  std::optional<LocalDate> date;
  std::optional<LocalTime> time;
  bool date_today = false, time_now = false;  // --now sets both
  std::string place;                          // a name or coordinates
  std::string zone;                           // an IANA name
  std::optional<double> utc_offset_h;
};

// The values of the settings the wish starts from.
struct Observation {
  LocalDate date;
  LocalTime time;
  double latitude_deg = 0, longitude_deg = 0;
  double utc_offset_h = 0;
};

// Where the wish needs them: the gazetteer, read only when a place is named
// or a zone must be found for coordinates; the system clock.
struct Sources {
  std::function<const Gazetteer*(std::string& error)> gazetteer;
  std::function<std::time_t()> clock;
};

// Sets in `seen` what the wish asks and, in `said`, one line of what was set
// (empty when it asks nothing). False with the one
// line of the refusal in `error`: an unknown place (with the nearest
// names), an unknown zone, a local time the zone skips.
bool settle(const Wish& wish, const Sources& sources, Observation& seen, std::string& said, std::string& error);

// The date as YYYY-MM-DD, years before 1 with a minus sign.
std::string date_text(const LocalDate& date);

}  // namespace places
