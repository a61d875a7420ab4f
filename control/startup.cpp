// Start-up in its fixed order: video mode, settings, arrays, data files,
// title and help, catalogue, graphics mode and mouse.
#include "control/startup.h"

#include <climits>
#include <cstdlib>

#include "astro/constants.h"
#include "control/capture.h"
#include "control/ending.h"
#include "control/mapgeometry.h"
#include "control/modes.h"
#include "control/mouse.h"
#include "control/state.h"
#include "data/arrays.h"
#include "data/findlist.h"
#include "data/readstars.h"
#include "data/settings.h"
#include "graphics/video.h"
#include "graphics/videoselect.h"
#include "screens/help.h"
#include "screens/title.h"

namespace {

// The optional first argument, a video-mode number; 0 asks for the
// automatic choice. Digits beyond the range of an int saturate.
int requestedmode(int argc, char** argv) {
  if (argc < 2) return 0;
  long mode = std::strtol(argv[1], nullptr, 10);
  if (mode > INT_MAX) return INT_MAX;
  if (mode < INT_MIN) return INT_MIN;
  return static_cast<int>(mode);
}

}  // namespace

void STARTUP(int argc, char** argv) {
  reset_interaction_state(g);
  g.griddefault = 0;  // the settings file supplies the real value
  g.origmode = static_cast<int16_t>(getvideomode());
  installclosehandler();
  setmodegeometry(selectvideomode(requestedmode(argc, argv)));
  READINI();
  ALLOCDATA();
  preparecaptureargs();
  READFIND();
  READCONSTANTS();
  mapgeometry();
  for (int x = 0; x < g.scrwidth; ++x) horizbrdr[x] = static_cast<int16_t>(g.mapbottom - 1);
  TITLE();
  PRESSKEY();
  setvideomode(3);
  HELPBUILD();
  HELPBROWSE(1);
  if (g.quitflag == 'q') endbeforepicture();
  ALLOCVIEW();
  READSTARS();
  ALLOCTEMP();
  setvideomode(g.videomode);
  mouseinit();
  mousehidecursor();
  enterpicturephase();
}
