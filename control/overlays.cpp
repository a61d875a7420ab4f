// The overlays of the map lifted off around an in-place change beneath them
// and put back after it.
#include "control/overlays.h"

#include "control/cursor.h"
#include "control/state.h"
#include "control/status.h"
#include "graphics/savegraph.h"

void liftoverlays() {
  flipcross();
  if (g.statshown) {
    statuspanel(kStatusTakeDown);
  } else {
    SAVE_GRAPH(kRestoreRegion, 0, 0, 0, 0);
    g.infoshown = 0;
  }
}

void putbackoverlays() {
  if (g.statshown) statuspanel(kStatusShow);
  flipcross();
}
