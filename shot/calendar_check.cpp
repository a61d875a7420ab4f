// The dates the planetarium can show: the rules of its own date steps, so
// that no date given here is one the map's keys would never reach.
#include "shot/calendar_check.h"

#include <cstdlib>

#include "astro/calendar.h"

namespace shot {
namespace {

int days_in_month(int year, int month) {
  switch (month) {
    case 2: return stepleapyear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
  }
}

}  // namespace

std::string date_problem(const CivilDate& d) {
  if (d.year == 0) return "there is no year 0 (1 BC is -1)";
  if (std::abs(d.year) > kYearLimit) return "the years go from -5800000 to 5800000";
  if (d.month < 1 || d.month > 12) return "no such month";
  if (d.day < 1 || d.day > days_in_month(d.year, d.month)) return "no such day in that month";
  if (d.year == 1582 && d.month == 10 && d.day > 4 && d.day < 15)
    return "5 to 14 October 1582 do not exist (the calendar reform)";
  return "";
}

}  // namespace shot
