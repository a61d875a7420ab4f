// The command keys: what each leaves in the state, through the real tables.
#include <gtest/gtest.h>

#include <initializer_list>

#include "astro/calendar.h"
#include "astro/mapplan.h"
#include "control/commands.h"
#include "control/state.h"

namespace {

// Plays command keys into the global state and compares what they leave there. Each test resets g,
// sets the fields its row names and calls press, which hands each key to carryout through
// g.lastkey and applies the gap rule when a redraw is due. The date rows therefore show the result
// after the chained day step, not the step alone. Keys without a character carry their scan code
// in the high byte.
constexpr uint16_t scan(int code) { return static_cast<uint16_t>(code << 8); }
// The high byte keeps these apart from characters: kUp is 72 * 256 = 18432, while a plain 72 is
// 'H'.
constexpr uint16_t kUp = scan(72), kDown = scan(80), kLeft = scan(75), kRight = scan(77);
constexpr uint16_t kAltT = scan(20), kAltY = scan(21), kAltZ = scan(44), kF9 = scan(67);
constexpr uint16_t kAltB = scan(48);
// Control keys arrive as the letter's place in the alphabet, so kCtrlT is a plain 20 and kAltT is
// 20 in the high byte.
constexpr uint16_t kCtrlT = 20, kCtrlY = 25, kCtrlZ = 26;

// Each key as the loop takes it: carried out with its chained steps, then
// the redraw's gap rule when the picture is rebuilt. Returns whether the
// last key asked for a rebuilt picture.
bool press(std::initializer_list<uint16_t> keys) {
  bool redraw = false;
  for (uint16_t key : keys) {
    // carryout takes the key from here, and a chained step may leave another one in its place.
    g.lastkey = key;
    redraw = carryout();
    if (redraw) gapatredraw();
  }
  return redraw;
}

// redraw belongs to the last key alone, so a row of repeated keys can expect false although the
// earlier ones changed the view.
struct ViewCase {
  const char* what;
  double azimuth, elevation, hfield, vfield, deffield;
  int16_t cursoron;
  std::initializer_list<uint16_t> keys;
  double toazimuth, toelevation, tohfield, tovfield;
  bool redraw;
};

// Z multiplies hfield by 0.8 while it is not yet below deffield / 5: from 1, seven presses give
// 0.2097, the eighth 0.1678, and the other two do nothing. z divides by 0.8 up to a cap of 0.99:
// 0.9 would become 1.125 and is held at 0.99. When a zoom takes effect, vfield becomes 0.75 of
// hfield.
const ViewCase kViewCases[] = {
    {"a from 0 is not reduced", 0, 30, 1, 0.5, 1, 0, {'a'}, -15, 30, 1, 0.5, true},
    {"A from 345 wraps to 0", 345, 30, 1, 0.5, 1, 0, {'A'}, 0, 30, 1, 0.5, true},
    {"a from -345 wraps to 0", -345, 30, 1, 0.5, 1, 0, {'a'}, 0, 30, 1, 0.5, true},
    {"a twice from 10 stays negative", 10, 30, 1, 0.5, 1, 0, {'a', 'a'}, -20, 30, 1, 0.5, true},
    {"E stops at 90", 85, 30, 1, 0.5, 1, 0, {'E'}, 85, 40, 1, 0.5, true},
    {"E from 85 elevation", 0, 85, 1, 0.5, 1, 0, {'E'}, 0, 90, 1, 0.5, true},
    {"e stops at 0", 0, 5, 1, 0.5, 1, 0, {'e'}, 0, 0, 1, 0.5, true},
    {"arrows turn and tilt with the cursor off", 0, 30, 1, 0.5, 1, 0,
     {kUp, kUp, kDown, kLeft, kLeft, kRight}, -15, 40, 1, 0.5, true},
    {"cursor keys do nothing with the cursor off", 0, 30, 1, 0.5, 1, 0,
     {scan(63), scan(64), scan(65), scan(66), scan(71), scan(79), scan(73), scan(81)}, 0, 30, 1, 0.5, false},
    {"Z zooms in and sets vfield", 0, 30, 1, 0.5, 1, 0, {'Z'}, 0, 30, 0.8, 0.6, true},
    {"repeated Z stops below a fifth of deffield", 0, 30, 1, 0.5, 1, 0,
     {'Z', 'Z', 'Z', 'Z', 'Z', 'Z', 'Z', 'Z', 'Z', 'Z'}, 0, 30, 0.16777216, 0.12582912, false},
    {"repeated z stops above deffield + 0.1", 0, 30, 0.3, 0.5, 0.4, 0, {'z', 'z', 'z', 'z'}, 0, 30, 0.5859375,
     0.439453125, false},
    {"z stops at the widest field the projection can show", 0, 30, 0.9, 0.5, 0.9, 0, {'z', 'z'}, 0, 30, 0.99,
     0.7425, false},
    {"Ctrl-Z jumps to a fifth of deffield", 0, 30, 1, 0.5, 1, 0, {kCtrlZ}, 0, 30, 0.2, 0.15, true},
    {"Ctrl-Z near the maximum leaves both fields", 0, 30, 0.25, 0.5, 1, 0, {kCtrlZ}, 0, 30, 0.25, 0.5,
     false},
    {"Alt-Z returns to deffield", 0, 30, 0.2, 0.5, 1, 0, {kAltZ}, 0, 30, 1, 0.75, true},
    {"Alt-Z near deffield leaves both fields", 0, 30, 0.95, 0.5, 1, 0, {kAltZ}, 0, 30, 0.95, 0.5, false},
    {"keys without a row change nothing", 0, 30, 1, 0.5, 1, 0, {'3', 'x', 123, 200, kF9}, 0, 30, 1, 0.5,
     false},
};

TEST(ViewKeys, TurnTiltAndZoomKeepTheirLimits) {
  for (const auto& c : kViewCases) {
    SCOPED_TRACE(c.what);
    g = ProgramState{};
    reset_interaction_state(g);
    g.azimuth = c.azimuth, g.elevation = c.elevation, g.hfield = c.hfield, g.vfield = c.vfield,
    g.deffield = c.deffield, g.cursoron = c.cursoron;
    EXPECT_EQ(press(c.keys), c.redraw);
    EXPECT_EQ(g.azimuth, c.toazimuth);
    EXPECT_EQ(g.elevation, c.toelevation);
    // The fields come from repeated factors that binary cannot hold exactly, so they get a few
    // units of rounding; the angles move in whole degrees and are compared exactly.
    EXPECT_DOUBLE_EQ(g.hfield, c.tohfield);
    EXPECT_DOUBLE_EQ(g.vfield, c.tovfield);
  }
}

struct DateCase {
  const char* what;
  double year;
  int16_t month, day;
  double hour;
  std::initializer_list<uint16_t> keys;
  double toyear;
  int16_t tomonth, today;
  double tohour;
  int16_t lastdir;
};

// A year on from 10 October 1581 falls in the gap and must end on the 15th with lastdir 1. An hour
// back from 0 h on the 15th gives 23 h, and the day step back with the gap rule ends on the 4th. A
// century back from 100 gives year 0, which the day step turns into -1.
const DateCase kDateCases[] = {
    {"month into the gap lands on 15 October", 1582, 9, 10, 12, {'M'}, 1582, 10, 15, 12, 1},
    {"year into the gap lands on 15 October", 1581, 10, 10, 12, {'Y'}, 1582, 10, 15, 12, 1},
    {"day forward over the gap", 1582, 10, 4, 12, {'D'}, 1582, 10, 15, 12, 1},
    {"day back over the gap", 1582, 10, 15, 12, {'d'}, 1582, 10, 4, 12, -1},
    {"hour back over midnight and the gap", 1582, 10, 15, 0, {'h'}, 1582, 10, 4, 23, -1},
    {"century back into the gap lands on 4 October", 1682, 10, 10, 12, {kAltY}, 1582, 10, 4, 12, -1},
    {"century forward into the gap lands on 15 October", 1482, 10, 10, 12, {kCtrlY}, 1582, 10, 15, 12, 1},
    {"hour past midnight on the last day of 1 BC", -1, 12, 31, 23, {'H'}, 1, 1, 1, 0, 1},
    {"century forward from -50", -50, 6, 1, 12, {kCtrlY}, 51, 6, 1, 12, 1},
    {"century back from 100", 100, 6, 1, 12, {kAltY}, -1, 6, 1, 12, -1},
    {"centuries back from 50", 50, 6, 1, 12, {kAltY, kAltY}, -151, 6, 1, 12, -1},
    {"millennium back from 1000", 1000, 6, 1, 12, {kAltT}, -1, 6, 1, 12, -1},
    {"millennium forward from -1000", -1000, 6, 1, 12, {kCtrlT}, 1, 6, 1, 12, 1},
    {"year back from 29 February 2000", 2000, 2, 29, 12, {'y'}, 1999, 2, 29, 12, -1},
    {"year forward from 29 February 2000", 2000, 2, 29, 12, {'Y'}, 2001, 3, 1, 12, 1},
    {"month forward from 31 January", 2000, 1, 31, 12, {'M'}, 2000, 2, 28, 12, 1},
    {"month back from 1 January 1", 1, 1, 1, 12, {'m'}, -1, 12, 1, 12, -1},
    {"year back from 1", 1, 6, 1, 12, {'y'}, -1, 6, 1, 12, -1},
    {"year forward from -1", -1, 6, 1, 12, {'Y'}, 1, 6, 1, 12, 1},
};

TEST(TimeKeys, StepsChainTheirDayStepThroughTheGapRule) {
  for (const auto& c : kDateCases) {
    SCOPED_TRACE(c.what);
    g = ProgramState{};
    reset_interaction_state(g);
    // datechanged is cleared here so that the check for 1 below proves the keys set it.
    g.year = c.year, g.month = c.month, g.day = c.day, g.hour = c.hour, g.datechanged = 0;
    EXPECT_TRUE(press(c.keys));
    EXPECT_EQ(g.year, c.toyear);
    EXPECT_EQ(g.month, c.tomonth);
    EXPECT_EQ(g.day, c.today);
    EXPECT_EQ(g.hour, c.tohour);
    EXPECT_EQ(g.lastdir, c.lastdir);
    EXPECT_EQ(g.datechanged, 1);
  }
}

// The chained day step overwrites lastkey, so after a year or millennium key it holds 'D' or 'd'
// according to the direction.
TEST(TimeKeys, ChainedStepLeavesTheDayKeyInLastkey) {
  g = ProgramState{};
  reset_interaction_state(g);
  g.year = 2000, g.month = 6, g.day = 1;
  press({'Y'});
  EXPECT_EQ(g.lastkey, 'D');
  press({kAltT});
  EXPECT_EQ(g.lastkey, 'd');
}

// A digit selects the index one below it, so '4' gives 3, and 9 means that none is selected. While
// one is selected another digit is ignored: '5' then '3' stays at 4. Alt-B puts 9 back and is the
// one key here that asks for a redraw.
TEST(BoxKeys, SelectThePlanetAndSwitchTheDefaultInPlace) {
  struct {
    std::initializer_list<uint16_t> keys;
    int16_t boxdefault, boxplanet;
    bool redraw;
  } cases[] = {
      {{'B'}, 1, 9, false},           {{'B', 'B'}, 0, 9, false},  {{'b'}, 0, 9, false},
      {{'1'}, 0, 0, false},           {{'2'}, 0, 1, false},       {{'4'}, 0, 3, false},
      {{'9'}, 0, 8, false},           {{'5', '3'}, 0, 4, false},  {{'7', kAltB}, 0, 9, true},
  };
  for (const auto& c : cases) {
    g = ProgramState{};
    reset_interaction_state(g);
    // planxy lies outside g, so the fresh ProgramState does not reset it.
    for (auto& body : planxy) body = {1000, 0};  // nothing on the map: nothing drawn
    EXPECT_EQ(press(c.keys), c.redraw);
    EXPECT_EQ(g.boxdefault, c.boxdefault);
    EXPECT_EQ(g.boxplanet, c.boxplanet);
  }
}

// All three keys store the same lower-case 'q', so one comparison is enough to detect a quit.
TEST(QuitKeys, EscQAndQSetTheQuitFlagAndAskForTheRedraw) {
  for (uint16_t key : {uint16_t{27}, uint16_t{'q'}, uint16_t{'Q'}}) {
    g = ProgramState{};
    reset_interaction_state(g);
    EXPECT_TRUE(press({key}));
    EXPECT_EQ(g.quitflag, 'q');
  }
}

}  // namespace
