// Ending the program: the quit key, the end before the first picture and
// the window's close button.
#include "control/ending.h"

#include "astro/calendar.h"
#include "control/mouse.h"
#include "control/state.h"
#include "data/settings.h"
#include "graphics/video.h"
#include "pc/pc.h"

namespace {

bool picturephase = false;

void closewindow() {
  if (!picturephase) endbeforepicture();
  // As the quit key: the redraw stage would apply the gap rule first.
  gapatredraw();
  QUIT();
}

}  // namespace

void QUIT() {
  setvideomode(g.origmode);
  mousereset();
  SAVEINI();
}

void endbeforepicture() {
  setvideomode(g.origmode);
  pc::exit_program(0);
}

void installclosehandler() { pc::set_close_handler(closewindow); }

void enterpicturephase() { picturephase = true; }
