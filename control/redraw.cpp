// The redraw stage: the whole picture from the program state, in the fixed
// order of its steps. Every drawing part of the picture is called from here.
#include "astro/calendar.h"
#include "astro/ephemeris.h"
#include "astro/frames.h"
#include "astro/mapplan.h"
#include "control/cursor.h"
#include "control/features.h"
#include "control/mainloop.h"
#include "control/mouse.h"
#include "control/skylayers.h"
#include "control/state.h"
#include "control/status.h"
#include "graphics/primitives.h"
#include "graphics/savegraph.h"
#include "graphics/text.h"
#include "skymap/horizon.h"
#include "skymap/stars.h"

// "F1 for HELP" with F1 and HELP in red: the red line first, "for" over its gap.
void drawmessageline() {
  puttext(0, g.textrows - 1, "F1     HELP                                    ", 4);
  puttext(3, g.textrows - 1, "for", 7);
}

void redraw() {
  g.statshown = 0;
  g.condrawn = 0;
  g.labdrawn = 0;
  SAVE_GRAPH(kRestoreRegion, 0, 0, 0, 0);  // drops whatever pop-up was saved
  clearscreen(g.videomode);
  g.julday = DAYNUMBER(g.year, g.month, g.day);
  azscale(g.julday);
  azmarker(g.azimuth);
  elscale();
  elmarker(g.elevation);
  drawframe(4);
  drawhorizon();
  g.objsel = kNoObject;  // nothing identified in the new picture
  picturetime();
  skyframes();
  drawstars();
  MAPPLAN(0);
  drawskylayers();
  drawmessageline();
  if (g.boxdefault) drawboxes();
  if (g.statdefault) {
    statuspanel(kStatusShow);
    g.statshown = 1;
  }
  if (g.cursoron) togglecross(g.cursorx, g.cursory);
  mouseshowcursor();
}
