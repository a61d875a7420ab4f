// Calendar and time scales: day numbers, universal time, sidereal time, the
// date steps of the time keys and the October 1582 gap.
#include "astro/calendar.h"

#include <cmath>

#include "control/state.h"

const char dayname[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

int32_t truncate32(double value) {
  if (!(value > -2147483648.0)) return value != value ? 0 : INT32_MIN;
  if (!(value < 2147483648.0)) return INT32_MAX;
  return static_cast<int32_t>(value);
}

namespace {

bool thirtydaymonth(int month) { return month == 4 || month == 6 || month == 9 || month == 11; }

// The year after and before, skipping the missing year 0.
void nextyear() {
  g.year += 1;
  if (g.year == 0) g.year = 1;
}
void previousyear() {
  g.year -= 1;
  if (g.year == 0) g.year = -1;
}

// Whether the date is the map's last day (dir > 0) or first (dir < 0), or
// lies beyond it: then a day or month step goes no further.
bool atedge(int dir) {
  if (dir > 0) return g.year > kYearLimit || (g.year == kYearLimit && g.month == 12 && g.day >= 31);
  return g.year < -kYearLimit || (g.year == -kYearLimit && g.month == 1 && g.day <= 1);
}
bool monthatedge(int dir) {
  return dir > 0 ? g.year > kYearLimit || (g.year == kYearLimit && g.month >= 12)
                 : g.year < -kYearLimit || (g.year == -kYearLimit && g.month <= 1);
}

// A year step to `year` past an edge of the map's years stops at the edge;
// true when it did (the day is kept, 29 February only in a leap year).
bool stoppedatedge(double year) {
  if (std::fabs(year) <= kYearLimit) return false;
  g.year = year > 0 ? kYearLimit : -kYearLimit;
  if (g.month == 2 && g.day == 29 && !stepleapyear(g.year)) g.day = 28;
  return true;
}

// After a month step: no 31st in a 30-day month, nothing after the 28th in
// February (leap years included, as the stepping has always done).
void clampdayofmonth() {
  if (g.day == 31 && thirtydaymonth(g.month)) g.day = 30;
  if (g.month == 2 && g.day > 28) g.day = 28;
}

}  // namespace

// Meeus, Astronomical Algorithms, ch. 7, with historical year numbers.
int32_t DAYNUMBER(double year, int month, int day) {
  int32_t Y = truncate32(year);
  if (Y == 0) Y = 1;
  if (Y < 0) Y = Y + 1;  // 1 BC is the astronomical year 0
  int32_t y = Y, m = month + 1;
  if (month <= 2) {
    y = Y - 1;
    m = month + 13;
  }
  int32_t J = truncate32(std::floor(365.25 * y) + std::floor(30.6001 * m) + day + 1720995.0);
  if (static_cast<int64_t>(day) + 31 * (month + 12 * static_cast<int64_t>(Y)) >= 588829) {
    // The century count is kept in 32 bits: in 16 it wrapped from the year
    // 3,276,800 on and threw the sky about 135 years off.
    const int32_t A = truncate32(0.01 * y);
    // Formed wide: a saturated day number of a wild year must not overflow.
    J = static_cast<int32_t>(static_cast<int64_t>(J) + 2 - A + static_cast<int32_t>(0.25 * A));
  }
  return J;
}

// Mean sidereal time at Greenwich, IAU 1982 (Aoki et al. 1982), in the
// nested form of the 0 h UT polynomial, carried to `ut` and to the longitude.
double SIDEREAL(int32_t daynumber, double longitude, double ut) {
  double T0 = (static_cast<double>(daynumber) - 2451545) * 2.7378507871321012e-05 - 1.3689254e-05;
  double G = 6.697374558 + 2400.0513369 * T0 * (1 + 1.0775602e-08 * T0 * (1 - 6.6584e-05 * T0));
  G = std::fmod(G, 24.0);
  double S = (1 + 0.002737909351 + 5.9006e-11 * T0) * ut + G;
  S = S + 0.06666666666666667 * longitude;
  // Wild values (hand-edited longitude or time) would make the reduction
  // below run for ages or forever; fold them first.
  if (!(std::fabs(S) < 1.0e6)) S = std::fmod(S, 24.0);
  if (S < 0) {
    while (S < 0) S += 24;
  } else {
    while (S >= 24) S -= 24;
  }
  return S;
}

void picturetime() {
  g.uthours = g.second * 0.0002777777777777778 + g.minute * 0.016666666666666666 - g.ltminusut + g.hour;
  g.tcent = (static_cast<double>(static_cast<int64_t>(g.julday) - 2451545) + g.uthours * 0.041666666666666664 - 0.5) *
            2.7378507871321012e-05;
  g.lsthours = SIDEREAL(g.julday, g.longitude, g.uthours);
}

int weekday(int32_t daynumber) {
  int w = static_cast<int>((static_cast<int64_t>(daynumber) + 1) % 7);
  return w < 0 ? w + 7 : w;
}

bool stepleapyear(double year) {
  return std::fmod(year, 4) == 0 && (std::fmod(year, 100) != 0 || std::fmod(year, 400) == 0);
}

int hourstep(int dir) {
  g.datechanged = 1;
  g.hour += dir;
  if (dir > 0 && g.hour > 23) {
    g.hour = 0;
    g.lastdir = 1;
    return 1;
  }
  if (dir < 0 && g.hour < 0) {
    g.hour += 24;
    g.lastdir = -1;
    return -1;
  }
  return 0;
}

void daystep(int dir) {
  g.datechanged = 1;
  g.lastdir = static_cast<int16_t>(dir);
  if (atedge(dir)) return;
  if (dir > 0) {
    g.day += 1;
    if (g.year == 0) g.year = 1;
    if (g.day < 29) return;
    bool nextmonth = (g.day == 31 && thirtydaymonth(g.month)) || g.day == 32 ||
                     (g.month == 2 && (g.day == 30 || (g.day == 29 && !stepleapyear(g.year))));
    if (!nextmonth) return;
    g.day = 1;
    g.month += 1;
    if (g.month > 12) {
      g.month = 1;
      nextyear();
    }
    return;
  }
  g.day -= 1;
  if (g.year == 0) g.year = -1;
  if (g.day > 0) return;
  switch (g.month) {
    case 1:
      g.month = 12;
      g.day = 31;
      previousyear();
      return;
    case 5: case 7: case 10: case 12:
      g.day = 30;
      break;
    case 3:
      g.day = stepleapyear(g.year) ? 29 : 28;
      break;
    default:  // 2, 4, 6, 8, 9, 11: the month before has 31 days
      g.day = 31;
      break;
  }
  g.month -= 1;
}

void monthstep(int dir) {
  g.datechanged = 1;
  g.lastdir = static_cast<int16_t>(dir);
  if (monthatedge(dir)) return;
  g.month += dir;
  if (g.month > 12) {
    g.month = 1;
    nextyear();
  } else if (g.month < 1) {
    g.month = 12;
    previousyear();
  }
  clampdayofmonth();
}

// A year step moves the day one back (forward) and lets the chained day step
// bring it back: that turns 29 February of a common year into 1 March going
// forward, and a year 0 into 1 or -1.
int yearstep(int dir) {
  g.datechanged = 1;
  g.lastdir = static_cast<int16_t>(dir);
  if (stoppedatedge(g.year + dir)) return 0;
  g.year += dir;
  g.day -= dir;
  return dir;
}

int centurystep(int dir, int years) {
  g.datechanged = 1;
  g.lastdir = static_cast<int16_t>(dir);
  // Crossing the missing year 0 takes one year more.
  if (dir > 0 && g.year >= 1 - years && g.year < 0) g.year += 1;
  if (dir < 0 && g.year > 0 && g.year <= years - 1) g.year -= 1;
  if (stoppedatedge(g.year + dir * years)) return 0;
  g.year += dir * years;
  g.day -= dir;
  return dir;
}

bool indategap() { return g.year == 1582 && g.month == 10 && g.day > 4 && g.day < 15; }

void gapatredraw() {
  if (indategap()) g.day = g.lastdir > 0 ? 15 : 4;
}

int gapbeforecommand() {
  if (!indategap()) return 0;
  g.day = g.lastdir > 0 ? 14 : 5;
  return g.lastdir > 0 ? 1 : -1;
}
