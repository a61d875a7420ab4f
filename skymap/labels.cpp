// Constellation labels: each abbreviation written in exclusive-or character
// cells at its reference point, kept inside the map and above the horizon.
#include "skymap/labels.h"

#include <cmath>

#include "astro/frames.h"
#include "control/mouse.h"
#include "control/state.h"
#include "data/arrays.h"
#include "graphics/primitives.h"
#include "graphics/text.h"
#include "skymap/projection.h"

namespace {

constexpr int kLabelAttribute = 0x82;  // green, exclusive-or
constexpr int kLabelLetters = 3;

double dot(const double* row, const double s[3]) { return row[0] * s[0] + row[1] * s[1] + row[2] * s[2]; }

void drawlabel(int c, bool single) {
  const ConRecord& con = condata[c];
  const double s[3] = {std::cos(con.dec) * std::cos(con.ra), std::cos(con.dec) * std::sin(con.ra),
                       std::sin(con.dec)};
  const double forward = dot(viewmat + 6, s), right = dot(viewmat, s), down = dot(viewmat + 3, s);
  // A single constellation asked for by name is not labelled edge-on.
  if (single ? !(forward > 0) : !(forward >= 0)) return;
  if (!(std::fabs(right) < g.hfield) || !(std::fabs(down) < g.vfield)) return;
  const ViewScale k = viewscale();
  int x = static_cast<int>(k.xscale * right) + g.mapcx;
  int y = static_cast<int>(k.yscale * down) + g.mapcy;
  // Three cells wide and one high: moved well inside the map's right, bottom
  // and top edges.
  if (x > g.mapright - 32) x = g.mapright - 32;
  if (y > g.mapbottom - 16) {
    y = g.mapbottom - 32;
  } else if (y < g.maptop + 16) {
    y = g.maptop + 32;
  }
  if (horizbrdr[x] <= y) return;
  const int col = x >> 3, row = y / g.cellheight;
  for (int i = 0; i < kLabelLetters; ++i) putcell(col + i, row, con.abbr[i], kLabelAttribute);
}

}  // namespace

void drawlabels(int sel) {
  resetgc();
  mousehidecursor();
  if (sel >= g.ncons) {
    for (int c = 0; c < g.ncons; ++c) drawlabel(c, false);
  } else {
    drawlabel(sel, true);
  }
  mouseshowcursor();
}
