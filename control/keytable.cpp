// The command tables: one row per key, on the character code (1..122) and on
// the scan code of extended keys, and the dispatch through them.
#include <array>

#include "astro/calendar.h"
#include "control/commands.h"
#include "control/find.h"
#include "control/pointing.h"
#include "control/skylayers.h"
#include "control/state.h"

namespace {

Then quitkey();

struct CharRow {
  uint8_t code;
  Command run;
};

// Character commands. A key without a row is ignored.
constexpr CharRow kCharRows[] = {
    {27, quitkey},  {'Q', quitkey},          {'q', quitkey},
    {'A', turnright}, {'a', turnleft},       {'E', tiltup},         {'e', tiltdown},
    {'H', hourforward}, {'h', hourback},     {'D', dayforward},     {'d', dayback},
    {'M', monthforward}, {'m', monthback},   {'Y', yearforward},    {'y', yearback},
    {25, centuryforward},                    {20, millenniumforward},  // Ctrl-Y, Ctrl-T
    {'z', zoomout}, {'Z', zoomin},           {26, zoommaximum},        // Ctrl-Z
    {'C', constellationdefault}, {'c', constellationtoggle},
    {'L', labeldefault}, {'l', labeltoggle}, {'R', griddefaultkey}, {'r', gridtoggle},
    {'G', cursortoggle}, {'g', cursortoggle}, {13, executekey},   // Enter
    {'F', findcommand}, {'f', findcommand},
    {'V', variablemenukey}, {'v', variablemenukey}, {1, automationkey},  // Ctrl-A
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
    {72, tiltup, cursorup},    {80, tiltdown, cursordown},    // Up, Down
    {75, turnleft, cursorleft}, {77, turnright, cursorright},  // Left, Right
    {63, nullptr, cursorcellleft}, {64, nullptr, cursorcelldown},  // F5, F6
    {65, nullptr, cursorcellright}, {66, nullptr, cursorcellup},   // F7, F8
    {71, nullptr, cursorcentre}, {79, nullptr, cursorcorner},      // Home, End
    {73, nullptr, cursortop}, {81, nullptr, cursorbottom},         // PgUp, PgDn
    {46, allconstellations, allconstellations},          // Alt-C
    {kMouseClickScan, mouseclick, mouseclick},           // a left-button release
    {20, millenniumback, millenniumback},                // Alt-T
    {21, centuryback, centuryback},                      // Alt-Y
    {44, zoomdefault, zoomdefault},                      // Alt-Z
    {59, helpkey, helpkey},                              // F1
    {48, allplanetboxes, allplanetboxes},                // Alt-B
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
