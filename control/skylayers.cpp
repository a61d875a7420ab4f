// The constellation and grid keys: every layer is drawn in exclusive-or, so
// it is removed by drawing it once more; the status panel, which keeps the
// screen beneath it, is taken down around the change and put back after.
#include "control/skylayers.h"

#include "control/state.h"
#include "control/status.h"
#include "graphics/savegraph.h"
#include "skymap/figures.h"
#include "skymap/grid.h"
#include "skymap/labels.h"

namespace {

void takedownpanel() {
  if (g.statshown) {
    statuspanel(kStatusTakeDown);
  } else {
    SAVE_GRAPH(kRestoreRegion, 0, 0, 0, 0);
  }
}

void putbackpanel() {
  if (g.statshown) statuspanel(kStatusShow);
}

void removeconstellations() {
  if (g.condrawn) {
    drawfigures(g.conplot);
    g.condrawn = 0;
  }
  if (g.labdrawn) {
    drawlabels(g.conplot);
    g.labdrawn = 0;
  }
}

// The figures, and the labels when `withlabels`.
void showconstellations(bool withlabels) {
  drawfigures(g.conplot);
  g.condrawn = 1;
  if (withlabels) {
    drawlabels(g.conplot);
    g.labdrawn = 1;
  }
}

}  // namespace

void drawskylayers() {
  if (g.griddefault) GRID();
  if (g.condefault) showconstellations(g.labdefault);
}

Then constellationdefault() {
  takedownpanel();
  removeconstellations();
  g.conplot = g.ncons;
  g.condefault = !g.condefault;
  if (g.condefault) showconstellations(g.labdefault);
  putbackpanel();
  return INPLACE;
}

Then constellationtoggle() {
  takedownpanel();
  if (g.condrawn) {
    removeconstellations();
  } else {
    showconstellations(g.labdefault);
  }
  putbackpanel();
  return INPLACE;
}

Then allconstellations() {
  if (g.conplot == g.ncons) return INPLACE;
  takedownpanel();
  const bool labelsshown = g.labdrawn;
  removeconstellations();
  g.conplot = g.ncons;
  showconstellations(labelsshown || g.labdefault);
  putbackpanel();
  return INPLACE;
}

Then labeldefault() {
  g.labdefault = !g.labdefault;
  return labeltoggle();
}

Then labeltoggle() {
  if (!g.condrawn) return INPLACE;
  SAVE_GRAPH(kRestoreRegion, 0, 0, 0, 0);
  drawlabels(g.conplot);
  g.labdrawn = !g.labdrawn;
  return INPLACE;
}

Then griddefaultkey() {
  g.griddefault = !g.griddefault;
  return gridtoggle();
}

Then gridtoggle() {
  GRID();
  return INPLACE;
}
