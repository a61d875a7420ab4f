// A date of the local calendar and a clock time, as the settings and the
// command lines hold them.
#pragma once

namespace places {

// The year as on the planetarium's date line: historical, -1 for 1 BC.
struct LocalDate {
  int year = 0, month = 0, day = 0;
};

struct LocalTime {
  int hour = 0, minute = 0, second = 0;
};

}  // namespace places
