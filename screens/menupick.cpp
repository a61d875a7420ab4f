// MENUPICK: the highlight bar over the items of a menu without values,
// moved by Up and Down, chosen by Enter.
#include "control/state.h"
#include "graphics/text.h"
#include "screens/keyreader.h"
#include "screens/menu.h"

namespace {

constexpr int kFirstChoice = 3;  // labels 0 to 2 are titles and a blank line
constexpr int kLabelColour = 2;
constexpr uint8_t kUp = 0x48, kDown = 0x50;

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
    if (code == 'q' || code == 'Q' || code == 27) return -1;
    if (code == 13) {
      normalise(n);
      return pickcursor;
    }
    if (code != 0) continue;
    const int scan = key >> 8;
    if (scan != kUp && scan != kDown) continue;
    puttext(col, row + pickcursor, labels[pickcursor], kLabelColour);
    pickcursor = static_cast<int16_t>(pickcursor + (scan == kUp ? -1 : 1));
    normalise(n);
  }
}
