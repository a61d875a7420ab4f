// The command keys that leave the picture for a menu or the help pages:
// V and v, Ctrl-A and F1.
#include "control/commands.h"
#include "control/mouse.h"
#include "control/state.h"
#include "graphics/video.h"
#include "screens/automenu.h"
#include "screens/help.h"
#include "screens/varmenu.h"

// The menus draw over the picture, so the arrow is kept off it meanwhile.
Then variablemenukey() {
  mousehidecursor();
  VARMENU(30, 6);
  mouseshowcursor();
  g.datechanged = 1;
  return REDRAW;
}

Then automationkey() {
  mousehidecursor();
  g.autokey = AUTOMENU();
  mouseshowcursor();
  return REDRAW;
}

// The help pages live in the text mode; leaving them with ESC, q or Q sets
// `quitflag`, and the redraw stage then ends the program as the quit key.
Then helpkey() {
  mousereset();
  setvideomode(3);
  HELPBUILD();
  HELPBROWSE(1);
  setvideomode(g.videomode);
  mousereset();
  if (g.mousepresent) {
    mouseinit();
    if (g.mousehide == 0) mouseshownow();
  }
  return REDRAW;
}
