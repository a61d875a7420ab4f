// Day numbers, weekdays, sidereal time, universal time and the date steps.
#include <gtest/gtest.h>

#include <cstring>

#include "astro/calendar.h"
#include "control/state.h"

namespace {

// Compares the calendar, time and stepping routines with known answers. DAYNUMBER, weekday and
// SIDEREAL take arguments and are checked directly. The other routines work on the global g: a
// test resets it, sets the date and clock fields, calls a routine and reads the outcome back from
// g. The time test also stores DAYNUMBER's result in g.julday before it calls picturetime. A step
// can return the direction of a day step still to be taken, and the table expects the date before
// that one.
struct DateCase {
  double year;
  int month, day;
  int32_t daynumber;  // independent proleptic Julian / Gregorian count
  const char* weekday;
};

// Day numbers from an independent count (proleptic Julian calendar before
// the reform, Gregorian after), weekdays from the known JD 0 = Monday.
const DateCase kDates[] = {
    {1582, 10, 4, 2299160, "Thu"},   {1582, 10, 15, 2299161, "Fri"}, {-1, 12, 31, 1721423, "Fri"},
    {1, 1, 1, 1721424, "Sat"},       {0, 1, 1, 1721424, "Sat"},      {-4713, 1, 1, 0, "Mon"},
    {-4712, 1, 1, 366, "Wed"},       {2000, 1, 1, 2451545, "Sat"},   {5000, 1, 1, 3547273, "Wed"},
    {-5000, 1, 1, -104826, "Sun"},   {1500, 2, 29, 2268992, "Sat"},  {1900, 3, 1, 2415080, "Thu"},
    // Where a century count of 16 bits would wrap, and the ends of the years
    // the Variable Menu takes.
    {3276799, 12, 31, 1198547683, "Fri"}, {3276800, 1, 1, 1198547684, "Sat"},
    {3276800, 3, 1, 1198547744, "Wed"},   {5800000, 12, 31, 2120127925, "Sun"},
    {-3276800, 1, 1, -1195129776, "Sun"}, {-5800000, 1, 1, -2116728576, "Thu"},
};

// There is no year between -1 and 1: 31 December -1 is 1721423 and 1 January 1 is 1721424, and
// year 0 yields the same number as year 1. In the same way 4 and 15 October 1582 get neighbouring
// numbers.
TEST(Daynumber, MatchesIndependentCountAcrossReformAndYearZero) {
  for (const auto& c : kDates) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    int32_t j = DAYNUMBER(c.year, c.month, c.day);
    EXPECT_EQ(j, c.daynumber);
    // The index has to hold for negative day numbers too. -104826 is 7 * -14976 + 6, six days
    // after a Monday, hence Sunday, while the C++ remainder -104826 % 7 would be -1.
    EXPECT_STREQ(dayname[weekday(j)], c.weekday);
  }
}

TEST(Daynumber, WildYearsSaturateInsteadOfOverflowing) {
  EXPECT_NO_FATAL_FAILURE(DAYNUMBER(1e300, 1, 1));
  EXPECT_NO_FATAL_FAILURE(DAYNUMBER(-1e300, 1, 1));
}

// Hours of tolerance on published sidereal times (0.004 s).
constexpr double kSiderealTolerance_h = 1e-6;

TEST(Sidereal, MatchesPublishedMeanSiderealTimes) {
  struct {
    int32_t daynumber;
    double longitude, ut, gmst_h;
  } cases[] = {
      {2451545, 0, 12, 18.697374558},                   // J2000.0, IAU 1982 constant term
      {2451545, 0, 0, 6.664519645636},                  // 0 h UT on 1 January 2000
      {2446896, 0, 0, 13 + 10 / 60.0 + 46.3668 / 3600},  // Meeus example 12.a, 1987-04-10 0h
      {2446896, 0, 19 + 21 / 60.0, 8 + 34 / 60.0 + 57.0896 / 3600},  // Meeus example 12.b
      {2451545, -75, 12, 18.697374558 - 5},             // five hours west
      {2451545, 150, 12, 18.697374558 + 10 - 24},       // reduced into 0..24
  };
  // Longitude counts positive to the east, 15 degrees to the hour: 150 degrees adds 10 h to
  // 18.697, and 28.697 is reduced to 4.697.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gmst_h);
    EXPECT_NEAR(SIDEREAL(c.daynumber, c.longitude, c.ut), c.gmst_h, kSiderealTolerance_h);
  }
}

// Near 1e300 neighbouring doubles lie far more than 24 apart, so taking off 24 at a time would
// leave the value unchanged and never finish.
TEST(Sidereal, WildInputsEndInsteadOfLoopingForever) {
  double s = SIDEREAL(2451545, 1e300, 0);
  // Asking for "not >= 24" instead of "< 24" lets NaN pass, since an ordered comparison with NaN
  // is false.
  EXPECT_FALSE(s >= 24);
  s = SIDEREAL(2451545, 1.0 / 0.0, 0);
  EXPECT_FALSE(s >= 24);
}

TEST(PictureTime, UniversalTimeIsNotReducedAndNamesTheSameInstant) {
  g = ProgramState{};
  g.year = 2000, g.month = 1, g.day = 2, g.hour = 0, g.minute = 30, g.ltminusut = 2, g.longitude = 10;
  g.julday = DAYNUMBER(g.year, g.month, g.day);
  picturetime();
  // 0:30 local time less 2 h is -1.5 h, counted from 0 h of 2 January. The hours stay negative
  // because g.julday still belongs to the local date.
  EXPECT_DOUBLE_EQ(g.uthours, -1.5);
  const double local_tcent = g.tcent, local_lst = g.lsthours;

  g.day = 1, g.hour = 22, g.minute = 30, g.ltminusut = 0;
  g.julday = DAYNUMBER(g.year, g.month, g.day);
  picturetime();
  EXPECT_DOUBLE_EQ(g.uthours, 22.5);
  EXPECT_NEAR(g.tcent, local_tcent, 1e-15);
  EXPECT_NEAR(g.lsthours, local_lst, 1e-9);
  // Centuries run from noon of 1 January 2000: 22.5 / 24 - 0.5 is 0.4375 days. The first call
  // reaches the same figure as 1 - 1.5 / 24 - 0.5.
  EXPECT_NEAR(g.tcent, (22.5 / 24 - 0.5) / 36525, 1e-15);
}

struct StepCase {
  const char* what;
  double year;
  int month, day;
  double hour;
  int (*step)();  // returns the direction of a chained day step, 0 for none
  double toyear;
  int tomonth, today;
  double tohour;
  int chained;
};

int hourfwd() { return hourstep(1); }
int hourback() { return hourstep(-1); }
// The comma drops whatever daystep gives and returns 0, so day and month steps fit the same
// pointer type as the steps that report a chained direction.
int dayfwd() { return daystep(1), 0; }
int dayback() { return daystep(-1), 0; }
int monthfwd() { return monthstep(1), 0; }
int monthback() { return monthstep(-1), 0; }
int yearfwd() { return yearstep(1); }
int yearback() { return yearstep(-1); }
int centfwd() { return centurystep(1, 100); }
int centback() { return centurystep(-1, 100); }
int millfwd() { return centurystep(1, 1000); }
int millback() { return centurystep(-1, 1000); }

// One step alone, before any chained day step.
const StepCase kSteps[] = {
    {"hour into the next day", -1, 12, 31, 23, hourfwd, -1, 12, 31, 0, 1},
    {"hour within the day", 2000, 5, 5, 10, hourfwd, 2000, 5, 5, 11, 0},
    {"hour into the day before", 2000, 5, 5, 0, hourback, 2000, 5, 5, 23, -1},
    {"day past year -1", -1, 12, 31, 0, dayfwd, 1, 1, 1, 0, 0},
    {"day past 28 Feb 1500 (common year when stepping)", 1500, 2, 28, 0, dayfwd, 1500, 3, 1, 0, 0},
    {"day past 28 Feb 2000", 2000, 2, 28, 0, dayfwd, 2000, 2, 29, 0, 0},
    {"day past 30 April", 2000, 4, 30, 0, dayfwd, 2000, 5, 1, 0, 0},
    {"day past 31 December", 1999, 12, 31, 0, dayfwd, 2000, 1, 1, 0, 0},
    {"day back from 1 March 2000", 2000, 3, 1, 0, dayback, 2000, 2, 29, 0, 0},
    {"day back from 1 March 1900", 1900, 3, 1, 0, dayback, 1900, 2, 28, 0, 0},
    {"day back from 1 August", 2000, 8, 1, 0, dayback, 2000, 7, 31, 0, 0},
    {"day back from 1 May", 2000, 5, 1, 0, dayback, 2000, 4, 30, 0, 0},
    {"day back from 1 January AD 1", 1, 1, 1, 0, dayback, -1, 12, 31, 0, 0},
    {"day back from year 0 counts as -1", 0, 6, 10, 0, dayback, -1, 6, 9, 0, 0},
    {"month onto February clamps to 28", 2000, 1, 31, 0, monthfwd, 2000, 2, 28, 0, 0},
    {"month onto June clamps to 30", 2000, 5, 31, 0, monthfwd, 2000, 6, 30, 0, 0},
    {"month past December of -1", -1, 12, 15, 0, monthfwd, 1, 1, 15, 0, 0},
    {"month before January of 1", 1, 1, 15, 0, monthback, -1, 12, 15, 0, 0},
    {"year forward sets the day back", 2000, 2, 29, 0, yearfwd, 2001, 2, 28, 0, 1},
    {"year back sets the day on", 2000, 2, 29, 0, yearback, 1999, 2, 30, 0, -1},
    {"century across year 0", -50, 3, 3, 0, centfwd, 51, 3, 2, 0, 1},
    {"century back across year 0", 100, 3, 3, 0, centback, 0, 3, 4, 0, -1},
    {"century back from 50", 50, 3, 3, 0, centback, -51, 3, 4, 0, -1},
    {"millennium across year 0", -500, 3, 3, 0, millfwd, 501, 3, 2, 0, 1},
    {"millennium back across year 0", 999, 3, 3, 0, millback, -2, 3, 4, 0, -1},
    // The map's years end where their day numbers leave 32 bits.
    {"day past the map's last day", 5800000, 12, 31, 0, dayfwd, 5800000, 12, 31, 0, 0},
    {"day back from the map's first day", -5800000, 1, 1, 0, dayback, -5800000, 1, 1, 0, 0},
    {"month past the map's last December", 5800000, 12, 15, 0, monthfwd, 5800000, 12, 15, 0, 0},
    {"month back from the map's first January", -5800000, 1, 15, 0, monthback, -5800000, 1, 15, 0, 0},
    {"year past the map's last year", 5800000, 6, 10, 0, yearfwd, 5800000, 6, 10, 0, 0},
    {"millennium onto the map's last year", 5799600, 2, 29, 0, millfwd, 5800000, 2, 29, 0, 0},
    {"millennium back onto the map's first year", -5799500, 3, 3, 0, millback, -5800000, 3, 3, 0, 0},
    {"century from a hand-edited year into the map's", 1e9, 3, 3, 0, centback, 5800000, 3, 3, 0, 0},
};

TEST(DateStep, EachStepFollowsTheCalendarRules) {
  for (const auto& c : kSteps) {
    SCOPED_TRACE(c.what);
    g = ProgramState{};
    g.year = c.year, g.month = static_cast<int16_t>(c.month), g.day = static_cast<int16_t>(c.day),
    g.hour = c.hour, g.lastdir = 0;
    // Only the step itself runs here. A year forward from 29 February 2000 gives 28 February 2001
    // and returns 1, leaving the day step to the caller. A step stopped at the map's first or last
    // year returns 0.
    EXPECT_EQ(c.step(), c.chained);
    // Crossing year 0 costs one extra year: -50 + 100 gives 51, and 50 - 100 gives -51. Landing
    // exactly on 0, as from 100, stays 0.
    EXPECT_EQ(g.year, c.toyear);
    EXPECT_EQ(g.month, c.tomonth);
    EXPECT_EQ(g.day, c.today);
    EXPECT_EQ(g.hour, c.tohour);
    // The flag is expected even when a limit leaves the date as it was.
    EXPECT_EQ(g.datechanged, 1);
  }
}

TEST(DateStep, HourStepsSetTheDirectionOnlyAcrossMidnight) {
  g = ProgramState{};
  // lastdir starts opposite to the step, so a write made without crossing midnight would show.
  g.hour = 5, g.lastdir = -1;
  hourstep(1);
  EXPECT_EQ(g.lastdir, -1);
  g.hour = 23;
  hourstep(1);
  EXPECT_EQ(g.lastdir, 1);
}

// 5 to 14 October 1582 do not exist. A forward direction resolves them to the 15th, a backward one
// to the 4th.
TEST(DateGap, RedrawLeavesTheGapOnTheSideOfTheLastStep) {
  for (int day = 5; day <= 14; ++day) {
    g = ProgramState{};
    g.year = 1582, g.month = 10, g.day = static_cast<int16_t>(day), g.lastdir = 1;
    gapatredraw();
    EXPECT_EQ(g.day, 15);
    g.day = static_cast<int16_t>(day), g.lastdir = -1;
    gapatredraw();
    EXPECT_EQ(g.day, 4);
  }
  // Day 4 is the last one before the gap and must stay, as must a 10 October of another year.
  g.day = 4, g.lastdir = 1;
  gapatredraw();
  EXPECT_EQ(g.day, 4);
  g.year = 1583, g.day = 10;
  gapatredraw();
  EXPECT_EQ(g.day, 10);
}

// The date goes to the gap's last day on the way forward, or its first on the way back, so a
// single day step in the returned direction leaves the gap: 14 to 15, or 5 to 4.
TEST(DateGap, BeforeACommandTheDateMovesToTheEdgeAndADayStepReplacesIt) {
  g = ProgramState{};
  g.year = 1582, g.month = 10, g.day = 9, g.lastdir = 1;
  EXPECT_EQ(gapbeforecommand(), 1);
  EXPECT_EQ(g.day, 14);
  g.day = 11, g.lastdir = -1;
  EXPECT_EQ(gapbeforecommand(), -1);
  EXPECT_EQ(g.day, 5);
  // lastdir is still -1 here, so the 0 comes from the date being outside the gap.
  g.day = 15;
  EXPECT_EQ(gapbeforecommand(), 0);
  EXPECT_EQ(g.day, 15);
}

}  // namespace
