// Whether a date given on the command line is one the planetarium's
// calendar has: historical years without a year 0, no 5..14 October 1582,
// February 29 in the leap years of its date steps.
#pragma once

#include <string>

#include "astro/calendar.h"
#include "shot/request.h"

namespace shot {

// The years of the map (kYearLimit of the calendar).
using ::kYearLimit;

// Empty when the date exists; else why it does not.
std::string date_problem(const CivilDate& date);

}  // namespace shot
