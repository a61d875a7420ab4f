// The frame loop: rebuild the picture, then carry out commands until one of
// them asks for a new picture.
#include "control/mainloop.h"

#include "astro/calendar.h"
#include "control/commands.h"
#include "control/ending.h"
#include "control/mouse.h"
#include "control/state.h"

void MAINLOOP() {
  for (;;) {
    mousehidecursor();
    gapatredraw();
    if (g.quitflag == 'q') QUIT();
    redraw();
    do {
      waitcommand();
    } while (!carryout());
  }
}
