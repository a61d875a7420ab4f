// Pointing: what an Enter at the graphics cursor or a left click at the
// mouse pointer does, by where it falls: the message line opens or closes
// the information box, the bars turn and tilt the view, the right edge
// redraws, and the sky identifies the nearest object.
#include "control/pointing.h"

#include "control/cursor.h"
#include "control/identify.h"
#include "control/infobox.h"
#include "control/mainloop.h"
#include "control/modes.h"
#include "control/mouse.h"
#include "control/state.h"
#include "data/arrays.h"
#include "graphics/savegraph.h"

namespace {

// A click or Enter on the message line below the map: the first opens the
// information box of the object named there, the next one closes it.
void namearea(Pointer source) {
  if (g.infoshown == 0 && g.objsel < kObjectLimit) {
    SAVE_GRAPH(kSaveRegion, 16, (g.textrows - 7) * g.cellheight - 4, 159, (g.textrows - 3) * g.cellheight - 1);
    infobox(g.objsel);
    g.infoshown = 1;
    return;
  }
  g.objsel = kNoObject;
  if (source == Pointer::keyboard) drawmessageline();
}

// The hit tests of an execute at (x, y), with the cross lifted off.
Then executeat(int x, int y, Pointer source) {
  SAVE_GRAPH(kRestoreRegion, 0, 0, 0, 0);  // takes down a box or the status panel
  g.statshown = 0;
  if (source == Pointer::mouse) mouseshownow();
  // The bars have 1 pixel per degree of azimuth and 2 of elevation at 800 x
  // 600, 0.9 and 1 in the 640-pixel modes.
  const bool wide = screensize(g.videomode) == kScreen800x600;

  if (y > g.mapbottom + 2 && x < 399) {
    namearea(source);
    return INPLACE;
  }
  if (g.azbarleft < x && x < g.azbarright && y < g.cellheight) {
    const int along = x - g.azbarleft;
    g.azimuth = wide ? along : along * 1.1111111111111112;
    g.infoshown = 0;
    g.objsel = kNoObject;
    return REDRAW;
  }
  if (x < 9 && g.elbartop <= y && y <= g.elbarbottom) {
    const int above = g.elbarbottom - y;
    g.elevation = wide ? above * 0.5 : above;
    g.infoshown = 0;
    g.objsel = kNoObject;
    return REDRAW;
  }
  if (x >= g.scrwidth - 1) return REDRAW;
  // The mouse names only what is above the horizon; the cross searches anyway.
  if (source == Pointer::mouse) {
    if (y >= horizbrdr[x]) return INPLACE;
    mousehidecursor();
  }
  g.objsel = static_cast<int16_t>(identify(x, y, nvisstars));
  g.infoshown = 0;
  if (source == Pointer::mouse) mouseshowcursor();
  return INPLACE;
}

}  // namespace

Then execute(int x, int y, Pointer source) {
  flipcross();
  const Then then = executeat(x, y, source);
  flipcross();
  return then;
}

Then executekey() { return g.cursoron ? execute(g.cursorx, g.cursory, Pointer::keyboard) : INPLACE; }

Then mouseclick() { return execute(ms.x, ms.y, Pointer::mouse); }
