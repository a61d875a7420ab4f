// The status panel over the saved screen region.
#include "control/status.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "astro/bodies.h"
#include "astro/ephemeris.h"
#include "astro/planets.h"
#include "control/mouse.h"
#include "control/state.h"
#include "graphics/primitives.h"
#include "graphics/savegraph.h"
#include "graphics/text.h"

namespace {

// One line of the panel, formatted into the panel's 26-character buffer.
template <typename Value>
void statusline(int row, const char* format, Value value) {
  char line[26];
  std::snprintf(line, sizeof line, format, value);
  puttext(2, row, line, 5);
}

constexpr int kPanelColumns = 21;  // columns 2 to 22, within the saved region

// With --precise, up to three more lines: the model, the theory of the
// planets, and the bodies the simple model places because the instant lies
// outside the years of their theory.
void modellines() {
  char names[64] = "";
  int standins = 0;
  for (int k = 0; k < body::count; ++k) {
    if (!simplestandsin(k)) continue;
    const size_t used = std::strlen(names);
    std::snprintf(names + used, sizeof names - used, "%s%s", standins++ ? ", " : "", bodyname[k]);
  }
  if (standins == body::count) {
    statusline(13, "Model = %s", "simple");
    statusline(14, "%s", "Precise 1000..3000");
    return;
  }
  statusline(13, "Model = %s", "precise");
  statusline(14, "Planets: %s", "VSOP87");
  if (standins == 0) return;
  char line[64];
  std::snprintf(line, sizeof line, "Simple: %s", names);
  if (std::strlen(line) > kPanelColumns) std::snprintf(line, sizeof line, "Simple: %d bodies", standins);
  statusline(15, "%s", line);
}

void showpanel() {
  // The model's lines take three rows more.
  SAVE_GRAPH(kSaveRegion, 16, 3 * g.cellheight, 183, (g.precise ? 17 : 14) * g.cellheight);
  resetgc();
  statusline(3, "Year = %.0lf", g.year);
  statusline(4, "Month = %d", g.month);
  statusline(5, "Day = %d", g.day);
  // Universal time as computed, so just after local midnight east of
  // Greenwich it is negative.
  statusline(6, "UT = %.2lf", g.uthours);
  statusline(7, "Latitude = %.2lf", g.latitude);
  statusline(8, "Longitude = %.2lf", g.longitude);
  statusline(9, "Azimuth = %.2lf", g.azimuth);
  statusline(10, "Elevation = %.2lf", g.elevation);
  // Zooming out from a wide default can take a field parameter past 1,
  // where it has no angle: the widest is shown, not "nan".
  statusline(11, "Vert FOV = %.2lf", 107.5 * std::asin(std::min(g.vfield, 1.0)));
  statusline(12, "Horiz FOV = %.2lf", 107.5 * std::asin(std::min(g.hfield, 1.0)));
  if (g.precise) modellines();
}

}  // namespace

void statuspanel(int request) {
  if (request != kStatusShow && request != kStatusTakeDown) return;
  mousehidecursor();
  if (request == kStatusShow) {
    showpanel();
  } else {
    SAVE_GRAPH(kRestoreRegion, 0, 0, 0, 0);
  }
  mouseshowcursor();
}
