// Local time minus universal time from the system's time zone database, for
// a local date and time or for the present moment.
#pragma once

#include <ctime>
#include <string>

#include "places/local_time.h"

namespace places {

// Whether the database has a zone of that name ("Europe/Vienna", "UTC").
bool zone_exists(const std::string& zone);

// The system's own zone by name, as far as it can be told ("" when not).
std::string system_zone_name();

enum class LocalKind {
  single,     // the local time occurs once
  repeated,   // twice, as the clocks go back: the first is taken
  skipped,    // never, as the clocks go forward
  mean_time,  // before the zone's first rule: local mean time of the place
};

struct ZoneOffset {
  LocalKind kind = LocalKind::single;
  double hours = 0;          // LT - UT; for mean_time longitude / 15
  std::string abbreviation;  // the database's ("CEST", "+0530"); empty for mean time
  double hours_after = 0;    // skipped: LT - UT after the jump (`hours` before it)
};

// LT - UT for a local date and time in `zone` ("" for the system's zone);
// `longitude_deg` (east positive) gives local mean time before the zone's
// first rule.
ZoneOffset offset_at(const std::string& zone, const LocalDate& date, const LocalTime& time, double longitude_deg);

struct ZonedTime {
  LocalDate date;
  LocalTime time;
  double hours = 0;  // LT - UT
  std::string abbreviation;
};

// The moment `instant` (whole seconds of the system clock) on the clocks of `zone`
// ("" for the system's zone).
ZonedTime zoned_time(const std::string& zone, std::time_t instant);

// LT - UT as "+11", "+5:30", "-3:30", "+0:19:32".
std::string offset_text(double hours);

}  // namespace places
