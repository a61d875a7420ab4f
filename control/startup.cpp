// Start-up in its fixed order: video mode, settings, arrays, data files,
// title and help, catalogue, graphics mode and mouse.
#include "control/startup.h"

#include <climits>
#include <cstdlib>
#include <cstring>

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

constexpr const char* kPreciseOption = "--precise";

// The program's own options, which come before the mode number: the
// precise model. Returns the index of the first other argument.
int readoptions(int argc, char** argv) {
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], kPreciseOption) == 0; ++i) g.precise = 1;
  return i;
}

// The optional argument after the options, a video-mode number; 0 asks for
// the automatic choice. Digits beyond the range of an int saturate.
int requestedmode(int argc, char** argv, int first) {
  if (argc <= first) return 0;
  long mode = std::strtol(argv[first], nullptr, 10);
  if (mode > INT_MAX) return INT_MAX;
  if (mode < INT_MIN) return INT_MIN;
  return static_cast<int>(mode);
}

}  // namespace

// The machine's option reader leaves these words to the program.
extern const char* const program_options[] = {kPreciseOption, nullptr};
// What the machine's --help says of the program.
extern const char* const program_usage = "[--precise] [MODE]";
extern const char* const program_about =
    "The planetarium. MODE: 16 (640 x 350), 18 (640 x 480), 258 (800 x 600), or\n"
    "none for the best the adapter has. --precise: the precise model's positions.\n";
extern const char* const program_example = "kosmiran --headless --script tour.txt --screenshot sky.png 18";

void STARTUP(int argc, char** argv) {
  reset_interaction_state(g);
  g.griddefault = 0;  // the settings file supplies the real value
  g.origmode = static_cast<int16_t>(getvideomode());
  installclosehandler();
  setmodegeometry(selectvideomode(requestedmode(argc, argv, readoptions(argc, argv))));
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
