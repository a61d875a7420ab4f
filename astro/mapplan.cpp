// MAPPLAN: places the Sun, the Moon and the planets on the star map.
#include "astro/mapplan.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "astro/ephemeris.h"
#include "astro/frames.h"
#include "astro/planets.h"
#include "control/modes.h"
#include "control/state.h"
#include "data/arrays.h"
#include "graphics/text.h"
#include "pc/pc.h"
#include "skymap/projection.h"
#include "skymap/symbols.h"

PlanXY planxy[body::count];

namespace {

// plotsymbol type of the planets (the Sun has a disc instead).
constexpr int kSymbolCode[body::heliocentric] = {1, 0, 0, 40, 0, 1, 4, 9, 9};

double* scratchvector(const char* name) {
  auto* v = static_cast<double*>(pc::far_calloc(3, sizeof(double)));
  if (v == nullptr) {
    pc::print("Trouble in MAPPLAN: Cannot allocate space for %s\nProgram Aborted", name);
    pc::exit_program(0);
  }
  return v;
}

}  // namespace

const double* MAPPLAN(int mode) {
  static double moon[3];
  const int squarepixels = screensize(g.videomode) == kScreen640x350 ? 0 : 1;
  char list[34] = {};
  double* y = scratchvector("y");
  double* xe = scratchvector("xe");

  // xe holds the Earth's heliocentric position, computed once for all
  // bodies; y the direction of the planet in hand.
  const double eps = OBLIQUITY(g.tcent);
  std::memcpy(xe, PLANETPOS(g.julday, g.uthours, body::earth), 3 * sizeof(double));
  double sundir[3], view[3];
  bodyplace(body::sun, eps, xe, sundir);

  if (mode != kMoonOnly) {
    for (int i = 0; i < body::heliocentric; ++i) planxy[i].x = kOffMap;
    std::strcpy(list, "Visible Planets:");
    for (int i = 0; i < body::heliocentric; ++i) {
      int16_t px, py;
      if (i == body::sun) {
        // The Sun is entered even below the horizon; its disc is clipped
        // pixel by pixel.
        if (!projectview(sundir, view, px, py)) continue;
        planxy[body::sun] = {px, py};
        SUNMOONDISC(px, py, nullptr, nullptr, g.hfield, squarepixels, 0);
        continue;
      }
      bodyplace(i, eps, xe, y);
      if (!projectview(y, view, px, py) || py > horizbrdr[px]) continue;
      const size_t used = std::strlen(list);
      std::snprintf(list + used, sizeof list - used, " %d", i + 1);
      planxy[i] = {px, py};
      plotsymbol(px, py, kSymbolCode[i]);
    }
    if (std::strlen(list) < 18) std::strcat(list, " None");
  }

  double sunview[3];
  rotate(viewmat, sundir, sunview);
  planxy[body::moon].x = kMoonOffMap;
  moonplace(moon);
  double moonview[3];
  int16_t mx, my;
  if (projectview(moon, moonview, mx, my)) {
    planxy[body::moon] = {mx, my};
    SUNMOONDISC(mx, my, moonview, sunview, g.hfield, squarepixels, 1);
  }
  pc::far_free(y);
  pc::far_free(xe);

  if (mode == kMoonOnly) return moon;
  puttext(47, g.mapbottom / g.cellheight + 1, list, 2);
  return nullptr;
}
