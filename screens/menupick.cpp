// MENUPICK: the highlight bar over the items of a menu without values,
// moved by Up and Down, chosen by Enter.
#include "control/state.h"
#include "graphics/text.h"
#include "pc/keys.h"
#include "screens/keyreader.h"
#include "screens/menu.h"

namespace {

constexpr int kFirstChoice = 3;  // labels 0 to 2 are titles and a blank line
constexpr int kLabelColour = 2;

void normalise(int n) {
  if (pickcursor >= n) pickcursor = kFirstChoice;
  if (pickcursor < kFirstChoice) pickcursor = static_cast<int16_t>(n - 1);
}

}  // namespace

int MENUPICK(int col, int row, int n, const char* const* labels) {
  for (;;) {
    normalise(n);
    MENUMARK(col, row + pickcursor, labels[pickcursor], kMarkColour);
    const uint16_t key = waitkey();
    const int code = key & 0xFF;
    if (code == 'q' || code == 'Q' || code == pc::key::esc) return -1;
    if (code == pc::key::enter) {
      normalise(n);
      return pickcursor;
    }
    if (code != 0) continue;
    const int scan = key >> 8;
    if (scan != pc::scan::up && scan != pc::scan::down) continue;
    puttext(col, row + pickcursor, labels[pickcursor], kLabelColour);
    pickcursor = static_cast<int16_t>(pickcursor + (scan == pc::scan::up ? -1 : 1));
    normalise(n);
  }
}
