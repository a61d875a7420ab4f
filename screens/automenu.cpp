// AUTOMENU: the fourteen steps of the automatic mode and the command word
// of the map's own key for each.
#include "screens/automenu.h"

#include "control/state.h"
#include "screens/menu.h"

namespace {

constexpr int kAutoLabels = 17;
const char* const kAutoMenuLabels[kAutoLabels] = {
    "Select Automation", "then press ENTER",  " ",
    "Azimuth Left     ", "Azimuth Right    ", "Plus  1 Hour     ", "Minus 1 Hour     ",
    "Plus  1 Day      ", "Minus 1 Day      ", "Plus  1 Month    ", "Minus 1 Month    ",
    "Plus  1 Year     ", "Minus 1 Year     ", "Plus  100 Years  ", "Minus 100 Years  ",
    "Plus  1000 Years ", "Minus 1000 Years ",
};

// The command word of each choice, from line 3 on: Ctrl-Y and Ctrl-T are
// character codes, Alt-Y and Alt-T scan codes with 0 below.
constexpr uint16_t kAutoKeys[kAutoLabels - 3] = {
    'a', 'A', 'H', 'h', 'D', 'd', 'M', 'm', 'Y', 'y', 0x0019, 0x1500, 0x0014, 0x1400,
};

const ValueText kNoValues[kAutoLabels - 2] = {};

}  // namespace

uint16_t AUTOMENU() {
  MENUDRAW(kAutoMenuLabels, kNoValues, kAutoLabels, 10, 5, 0);
  const int choice = MENUPICK(10, 5, kAutoLabels, kAutoMenuLabels);
  g.autoon = 1;
  if (choice < 0) {
    g.autoon = 0;
    return 'D';
  }
  return kAutoKeys[choice - 3];
}
