// The constellation and grid keys: every layer is drawn in exclusive-or, so
// it is removed by drawing it once more; the overlays (the status panel,
// which keeps the screen beneath it, and the cross) are lifted off around
// the change and put back after.
#include "control/skylayers.h"

#include "control/overlays.h"
#include "control/state.h"
#include "skymap/figures.h"
#include "skymap/grid.h"
#include "skymap/labels.h"

namespace {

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
  liftoverlays();
  removeconstellations();
  g.conplot = g.ncons;
  g.condefault = !g.condefault;
  if (g.condefault) showconstellations(g.labdefault);
  putbackoverlays();
  return INPLACE;
}

Then constellationtoggle() {
  liftoverlays();
  if (g.condrawn) {
    removeconstellations();
  } else {
    showconstellations(g.labdefault);
  }
  putbackoverlays();
  return INPLACE;
}

Then allconstellations() {
  if (g.conplot == g.ncons) return INPLACE;
  liftoverlays();
  const bool labelsshown = g.labdrawn;
  removeconstellations();
  g.conplot = g.ncons;
  showconstellations(labelsshown || g.labdefault);
  putbackoverlays();
  return INPLACE;
}

Then labeldefault() {
  g.labdefault = !g.labdefault;
  return labeltoggle();
}

Then labeltoggle() {
  if (!g.condrawn) return INPLACE;
  liftoverlays();
  drawlabels(g.conplot);
  g.labdrawn = !g.labdrawn;
  putbackoverlays();
  return INPLACE;
}

Then griddefaultkey() {
  g.griddefault = !g.griddefault;
  return gridtoggle();
}

Then gridtoggle() {
  liftoverlays();
  GRID();
  putbackoverlays();
  return INPLACE;
}
