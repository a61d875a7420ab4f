// The single saved screen region (SAVEBUF) under boxes drawn for a while
// over the map: saving a new region first puts the old one back.
#include "graphics/savegraph.h"

#include <algorithm>
#include <utility>

#include "control/mouse.h"
#include "graphics/primitives.h"
#include "pc/pc.h"

static uint8_t* SAVEBUF = nullptr;
static int savedx = 0, savedy = 0;
static int saved = 0;

// One segment holds the four planes: 4 x 16320 stays below 65280 bytes.
static constexpr unsigned kPlaneLimitBytes = 16320;

static void putback() {
  gfx.putimage(SAVEBUF, savedx, savedy, kReplace);
  saved = 0;
  pc::far_free(SAVEBUF);
  SAVEBUF = nullptr;
}

static void saveregion(int x1, int y1, int x2, int y2) {
  if (saved) putback();
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  savedx = x1;
  savedy = y1;
  const int rows = y2 - y1 + 1;
  const auto estimate = static_cast<unsigned>(((x2 >> 3) - (x1 >> 3) + 2) * rows);
  if (estimate > kPlaneLimitBytes) {
    pc::print("SAVE_GRAPH requires too much memory:\n");
    pc::exit_program(0);
  }
  const unsigned imagebytes = 5 + 4 * rows * (((x2 - x1) >> 3) + 1);
  SAVEBUF = static_cast<uint8_t*>(pc::far_calloc(std::max(4 * estimate, imagebytes), 1));
  if (!SAVEBUF) {
    pc::print("Unable to allocate memory for SAVEBUF\nProgram Aborted");
    pc::exit_program(0);
  }
  resetgc();
  gfx.getimage(x1, y1, x2, y2, SAVEBUF);
  saved = 1;
}

void SAVE_GRAPH(int op, int x1, int y1, int x2, int y2) {
  if (op == kSaveRegion) {
    mousehidecursor();
    saveregion(x1, y1, x2, y2);
    mouseshowcursor();
    return;
  }
  if (!saved) return;
  mousehidecursor();
  resetgc();
  putback();
  mouseshowcursor();
}
