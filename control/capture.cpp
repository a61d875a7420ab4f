// The capture key: pixvault, started beside kosmiran, saves the whole screen
// as shown into the next numbered file; the picture stays as it was.
#include "control/capture.h"

#include <cstdio>

#include "control/mouse.h"
#include "control/state.h"
#include "graphics/text.h"
#include "pc/pc.h"

namespace {

// The fixed argument list. The last two texts stand for the 800 x 600 screen
// until start-up sets them for the chosen mode.
char capturename[16];
char lastcolumn[8] = " 99";
char lastrow[8] = " 599";
const char* const captureargs[] = {"pixvault", "1", capturename, "0", "0", lastcolumn, lastrow, nullptr};

constexpr int kMessageColour = 15;

}  // namespace

void preparecaptureargs() {
  std::snprintf(lastcolumn, sizeof lastcolumn, "%d", g.rowbytes - 1);
  std::snprintf(lastrow, sizeof lastrow, "%d", g.scrheight - 1);
}

void capturescreen() {
  std::snprintf(capturename, sizeof capturename, "map%d", g.capturecount);
  // pixvault's own status tells nothing (it is always 0); only a program
  // that could not be started is worth a word on the message line.
  if (pc::spawn("pixvault", captureargs) < 0) {
    mousehidecursor();
    puttext(0, g.textrows - 1, "pixvault not found beside kosmiran", kMessageColour);
    mouseshowcursor();
  }
  pc::put_char('\a');
  g.capturecount += 1;
}
