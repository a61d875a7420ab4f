// The command tables: one row per key, on the character code (1..122) and on
// the scan code of extended keys, and the dispatch through them.
#include <array>

#include "astro/calendar.h"
#include "control/commands.h"
#include "control/cursor.h"
#include "control/find.h"
#include "control/pointing.h"
#include "control/skylayers.h"
#include "control/state.h"
#include "pc/keys.h"

namespace {

Then quitkey();

struct CharRow {
  uint8_t code;
  Command run;
};

// Character commands. A key without a row is ignored.
constexpr CharRow kCharRows[] = {
    {pc::key::esc, quitkey},  {'Q', quitkey},  {'q', quitkey},
    {'A', turnright}, {'a', turnleft},       {'E', tiltup},         {'e', tiltdown},
    {'H', hourforward}, {'h', hourback},     {'D', dayforward},     {'d', dayback},
    {'M', monthforward}, {'m', monthback},   {'Y', yearforward},    {'y', yearback},
    {pc::key::ctrl_y, centuryforward},       {pc::key::ctrl_t, millenniumforward},
    {'z', zoomout}, {'Z', zoomin},           {pc::key::ctrl_z, zoommaximum},
    {'C', constellationdefault}, {'c', constellationtoggle},
    {'L', labeldefault}, {'l', labeltoggle}, {'R', griddefaultkey}, {'r', gridtoggle},
    {'G', cursortoggle}, {'g', cursortoggle}, {pc::key::enter, executekey},
    {'F', findcommand}, {'f', findcommand},
    {'V', variablemenukey}, {'v', variablemenukey}, {pc::key::ctrl_a, automationkey},
    {'B', boxesdefault}, {'b', boxestoggle}, {'1', mercurybox},     {'2', venusbox},
    {'4', marsbox}, {'5', jupiterbox},       {'6', saturnbox},      {'7', uranusbox},
    {'8', neptunebox}, {'9', plutobox},      {'S', statusdefault},  {'s', statustoggle},
    {'p', capturekey},
};

struct ScanRow {
  uint8_t scan;
  Command cursoroff, cursoron;  // by `cursoron`; null: nothing
};

// Extended keys: the low byte of the key word is 0, the scan code is above.
constexpr ScanRow kScanRows[] = {
    {pc::scan::up, tiltup, cursorup},         {pc::scan::down, tiltdown, cursordown},
    {pc::scan::left, turnleft, cursorleft},   {pc::scan::right, turnright, cursorright},
    {pc::scan::f5, nullptr, cursorcellleft},  {pc::scan::f6, nullptr, cursorcelldown},
    {pc::scan::f7, nullptr, cursorcellright}, {pc::scan::f8, nullptr, cursorcellup},
    {pc::scan::home, nullptr, cursorcentre},  {pc::scan::end, nullptr, cursorcorner},
    {pc::scan::pgup, nullptr, cursortop},     {pc::scan::pgdn, nullptr, cursorbottom},
    {pc::scan::alt_c, allconstellations, allconstellations},
    {kMouseClickScan, mouseclick, mouseclick},  // a left-button release
    {pc::scan::alt_t, millenniumback, millenniumback},
    {pc::scan::alt_y, centuryback, centuryback},
    {pc::scan::alt_z, zoomdefault, zoomdefault},
    {pc::scan::f1, helpkey, helpkey},
    {pc::scan::alt_b, allplanetboxes, allplanetboxes},
};

constexpr auto kCharTable = [] {
  std::array<Command, 122> table{};
  for (const CharRow& row : kCharRows) table[row.code - 1] = row.run;
  return table;
}();

constexpr auto kScanTable = [] {
  std::array<ScanRow, 256> table{};
  for (const ScanRow& row : kScanRows) table[row.scan] = row;
  return table;
}();

// The redraw stage ends the program when it finds the flag.
Then quitkey() {
  g.quitflag = 'q';
  return REDRAW;
}

Then dispatch(uint16_t key) {
  int code = key & 0xFF;
  Command run = nullptr;
  if (code == 0) {
    const ScanRow& row = kScanTable[key >> 8];
    run = g.cursoron ? row.cursoron : row.cursoroff;
  } else if (code <= 122) {
    run = kCharTable[code - 1];
  }
  return run != nullptr ? run() : INPLACE;
}

}  // namespace

bool carryout() {
  for (;;) {
    // A chained step may have left the date inside the October 1582 gap: it
    // leaves it by a day step in the direction of the last step.
    int daydir = gapbeforecommand();
    if (daydir != 0) g.lastkey = daydir > 0 ? 'D' : 'd';
    Then then = dispatch(g.lastkey);
    if (then != NEXTCOMMAND) return then == REDRAW;
  }
}
