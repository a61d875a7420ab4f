// The redraw stage: the whole picture from the program state, in the fixed
// order of its steps. Every drawing part of the picture is called from here.
#include "astro/calendar.h"
#include "astro/frames.h"
#include "astro/mapplan.h"
#include "control/features.h"
#include "control/mainloop.h"
#include "control/mouse.h"
#include "control/state.h"
#include "control/status.h"
#include "graphics/primitives.h"
#include "skymap/horizon.h"
#include "skymap/stars.h"

void redraw() {
  g.statshown = 0;
  g.condrawn = 0;
  g.labdrawn = 0;
  clearscreen(g.videomode);
  g.julday = DAYNUMBER(g.year, g.month, g.day);
  azscale(g.julday);
  azmarker(g.azimuth);
  elscale();
  elmarker(g.elevation);
  drawframe(4);
  drawhorizon();
  g.objsel = 10000;  // nothing identified in the new picture
  picturetime();
  SKYMATRICES();
  drawstars();
  MAPPLAN(0);
  if (g.boxdefault) drawboxes();
  if (g.statdefault) {
    statuspanel(kStatusShow);
    g.statshown = 1;
  }
  mouseshowcursor();
}
