// The checks of the variable menu: every typed value is brought into its
// item's range before it is stored, and each value's text for the menu.
#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "astro/calendar.h"
#include "control/state.h"
#include "screens/varmenu.h"

ValueText valuetexts[kVarItems - 2];

namespace {

enum Item { kYear = 2, kMonth, kDay, kHour, kMinute, kSecond, kLatitude, kLongitude, kAzimuth,
            kElevation, kLtMinusUt, kExtraDelay };

constexpr double kLtLimit = 23.9999;

// Whole-number items are read as integers; the editor lets through at most
// twelve digits, which a long holds, and the value is clamped before it is
// narrowed to the variable's width.
long readinteger(const char* text) { return std::strtol(text, nullptr, 10); }

int16_t clampint16(long value, long low, long high) {
  return static_cast<int16_t>(value < low ? low : value > high ? high : value);
}

// Steps of `step` into the range, as the menu takes them. Twelve typed
// digits would need billions of steps, so a far value is first brought
// within one step of the range by the remainder, which lands it where the
// steps would.
double stepdown(double value, double above, double step) {
  if (value > above + step) value = above + std::fmod(value - above, step);
  while (value > above) value -= step;
  return value;
}
double stepup(double value, double below, double step) {
  if (value < below - step) value = below + std::fmod(value - below, step);
  while (value < below) value += step;
  return value;
}

// Longitude and azimuth: while 360 or more, subtract 360; while -360 or
// less, add 360.
double turn(double value) {
  // Adding 0 turns the remainder's -0 into the 0 the steps give.
  if (std::fabs(value) >= 720) value = std::fmod(value, 360) + 0.0;
  while (value >= 360) value -= 360;
  while (value <= -360) value += 360;
  return value;
}

double zeroifoutside(double value, double limit) { return value < 0 || value >= limit ? 0 : value; }

void setday(long typed) {
  g.day = typed < 1 || typed > 31 ? int16_t{1} : static_cast<int16_t>(typed);
  if (indategap()) g.day = 4;
  if (g.month == 2 && g.day >= 30) g.day = 29;
  if (g.month == 2 && g.day == 29 && !stepleapyear(g.year)) g.day = 28;
  if (g.day == 31 && (g.month == 4 || g.month == 6 || g.month == 9 || g.month == 11)) g.day = 30;
}

// A text longer than the field (a value in exponent notation taken from
// the settings file) is cut at the field's 13 cells.
void settext(int item, const char* text) {
  const std::size_t length = std::min(std::strlen(text), static_cast<std::size_t>(kFieldCells));
  std::memcpy(valuetexts[item - 2], text, length);
  valuetexts[item - 2][length] = '\0';
}

void general(int item, double value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  settext(item, text);
}

void whole(int item, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  settext(item, text);
}

}  // namespace

void VARCOMMIT(int item, const char* text) {
  const double typed = std::strtod(text, nullptr);
  switch (item) {
    case kYear:
      g.year = std::floor(typed);
      if (g.year == 0) g.year = 1;
      if (g.year > kYearLimit) g.year = kYearLimit;
      if (g.year < -kYearLimit) g.year = -kYearLimit;
      if (indategap()) g.year = 1581;
      break;
    case kMonth:
      g.month = clampint16(readinteger(text), 1, 12);
      if (indategap()) g.month = 9;
      break;
    case kDay: setday(readinteger(text)); break;
    case kHour: g.hour = zeroifoutside(typed, 24); break;
    case kMinute: g.minute = zeroifoutside(typed, 60); break;
    case kSecond: g.second = zeroifoutside(typed, 60); break;
    case kLatitude: g.latitude = stepup(stepdown(typed, 90, 90), -90, 90); break;
    case kLongitude: g.longitude = turn(typed); break;
    case kAzimuth: g.azimuth = turn(typed); break;
    case kElevation: g.elevation = typed > 90 ? 90 : typed < 0 ? 0 : typed; break;
    case kLtMinusUt:
      g.ltminusut = typed <= -24 ? -kLtLimit : typed >= 24 ? kLtLimit : typed;
      break;
    case kExtraDelay:
      // Only digits reach this item; a delay beyond 32 bits is held at the
      // longest one the variable can take.
      g.extradelay = static_cast<int32_t>(std::clamp(readinteger(text), long{INT32_MIN}, long{INT32_MAX}));
      break;
    default: return;
  }
  VARTEXT(item, false);
}

void VARTEXT(int item, bool opening) {
  switch (item) {
    case kYear: general(item, g.year, 11); break;
    case kMonth: whole(item, g.month); break;
    case kDay: whole(item, g.day); break;
    case kHour: general(item, g.hour, 3); break;
    case kMinute: general(item, g.minute, 3); break;
    case kSecond: general(item, g.second, 7); break;
    case kLatitude: general(item, g.latitude, 11); break;
    case kLongitude: general(item, g.longitude, 11); break;
    case kAzimuth: general(item, g.azimuth, 11); break;
    case kElevation: general(item, g.elevation, 11); break;
    case kLtMinusUt: general(item, g.ltminusut, opening ? 10 : 7); break;
    case kExtraDelay: general(item, static_cast<double>(g.extradelay), 7); break;
    default: break;
  }
}
