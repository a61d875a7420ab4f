// VARMENU: the variable menu over the menu engine, from opening to the
// final date check.
#include <cmath>

#include "astro/calendar.h"
#include "control/state.h"
#include "graphics/text.h"
#include "screens/varmenu.h"

namespace {

const char* const kVarLabels[kVarItems] = {
    " Select Item(s) to Change", " Hit ENTER when finished", "  Year: ",      "  Month: ",
    "  Day: ",                   "  Hour: ",                 "  Minute: ",    "  Second: ",
    "  Latitude: ",              "  Longitude: ",            "  Azimuth: ",   "  Elevation: ",
    "  LT - UT: ",               "  Extra Delay: ",
};

constexpr int kValueWidth = 13;

// What MENUEDIT's code asks of the menu: which item to commit (0 for none)
// and whether the menu ends, by F2 or otherwise.
struct Outcome {
  int commit;
  bool finished, byf2;
};

Outcome outcome(int code) {
  if (code == kMenuFinished) return {0, true, false};
  if (code == kMenuF2) return {0, true, true};
  if (code >= kMenuCommitF2) return {code - kMenuCommitF2, true, true};
  if (code >= kMenuCommitEnd) return {code - kMenuCommitEnd, true, false};
  return {code, false, false};
}

}  // namespace

void VARMENU(int col, int row) {
  // A near-zero elevation would show in exponent notation; it is rounded in
  // the state itself, so what is shown is what is kept.
  if (g.elevation < 0.1) g.elevation = std::floor(g.elevation * 1000 + 0.5) * 0.001;
  for (int item = 2; item < kVarItems; ++item) VARTEXT(item, true);
  g.datechanged = 1;
  MENUDRAW(kVarLabels, valuetexts, kVarItems, col, row, kValueWidth);
  bool byf2 = false;
  for (;;) {
    const Outcome o = outcome(MENUEDIT(row, kVarItems, valuetexts));
    if (o.commit != 0) {
      VARCOMMIT(o.commit, editbuf);
      MENUVALUE(valuetexts, valuecol, row, o.commit);
    }
    if (o.finished) {
      byf2 = o.byf2;
      break;
    }
  }
  setcursor(0, 0);
  // February 29 of a common year may be left behind by a changed year; F2
  // takes the date as it stands.
  if (!byf2 && g.month == 2 && g.day == 29 && !stepleapyear(g.year)) g.day = 28;
}
