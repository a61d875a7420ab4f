// Start-up in its fixed order: video mode, settings, arrays, data files,
// title and help, catalogue, graphics mode and mouse.
#include "control/startup.h"

#include <climits>
#include <cstdlib>

#include "control/ending.h"
#include "control/mapgeometry.h"
#include "control/mouse.h"
#include "control/state.h"
#include "data/settings.h"
#include "graphics/video.h"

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

// The star names share one 64 KiB block at 26 bytes a star; a hand-edited
// star count beyond it would size the arrays past their blocks.
void keepstarsinpool() {
  constexpr int kMaxNamedStars = 65535 / 26;
  if (g.nstars > kMaxNamedStars) g.nstars = kMaxNamedStars;
}

}  // namespace

void STARTUP(int argc, char** argv) {
  reset_interaction_state(g);
  g.griddefault = 0;  // the settings file supplies the real value
  g.origmode = static_cast<int16_t>(getvideomode());
  installclosehandler();
  g.videomode = static_cast<int16_t>(selectvideomode(requestedmode(argc, argv)));
  READINI();
  keepstarsinpool();
  mapgeometry();
  setvideomode(3);
  if (g.quitflag == 'q') endbeforepicture();
  setvideomode(g.videomode);
  mouseinit(g.videomode);
  mousehidecursor();
  enterpicturephase();
}
