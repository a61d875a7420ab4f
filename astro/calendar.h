// Calendar and time scales of the displayed instant: day numbers, universal
// time, centuries since J2000.0, sidereal time and the date steps of the
// time keys. Pure routines over the program state; nothing here draws.
#pragma once

#include <cstdint>

// Truncation toward zero into 32 bits. Values from a hand-edited settings
// file can lie beyond the range, where a plain conversion is undefined; they
// saturate instead (every year the variable menu allows fits).
int32_t truncate32(double value);

// The years the map reaches, -5,800,000 to 5,800,000: their day numbers
// fit the 32 bits they are kept in. The date steps stop at the edges, and
// the typed year, kosmiran-shot's --date and the page's address take the
// same range.
inline constexpr int kYearLimit = 5800000;

// Julian day number (the JD of noon) of a historical date: no year 0 (year 0
// counts as AD 1), Julian calendar before 15 October 1582, Gregorian after.
int32_t DAYNUMBER(double year, int month, int day);
// Local sidereal time in hours, 0 <= value < 24, for the day number, the
// longitude (degrees, east positive) and universal time (hours, any value).
double SIDEREAL(int32_t daynumber, double longitude, double ut);

// The time of the picture: `uthours`, `tcent`, `lsthours` from the local date
// and time of the state and `julday`, which must already be computed.
void picturetime();

// Day of the week of a day number, 0 Sunday .. 6 Saturday, and its name.
int weekday(int32_t daynumber);
extern const char dayname[7][4];

// Leap year of the stepping rules: the Gregorian rule on the displayed year.
bool stepleapyear(double year);

// The date steps of the time keys. Each sets `datechanged` and records its
// direction in `lastdir` (the hour steps only when they cross midnight).
// Those that end in a day step return its direction (+1 or -1), which the
// caller carries out as the next command; the others return 0. A step past
// an edge of kYearLimit leaves the date at the edge.
int hourstep(int dir);
void daystep(int dir);
void monthstep(int dir);
int yearstep(int dir);
int centurystep(int dir, int years);  // years = 100 or 1000

// The October 1582 gap: 5..14 October 1582 do not exist.
bool indategap();
// At the start of a redraw: move a date in the gap out on the side of `lastdir`.
void gapatredraw();
// Before a command: for a date in the gap, put it next to the gap's edge and
// return the direction of the day step that must replace the command; else 0.
int gapbeforecommand();
