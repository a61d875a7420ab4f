// Constellation figures: the stroke list of a constellation projected onto the
// map, and each line cut at the map edges and at the horizon border.
#include "skymap/figures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "astro/ephemeris.h"
#include "astro/frames.h"
#include "control/mouse.h"
#include "control/state.h"
#include "data/arrays.h"
#include "graphics/primitives.h"
#include "skymap/projection.h"

namespace {

constexpr int kFigureColour = 8;
constexpr int kMaxPoints = 35;
// Slopes are held between these so that the inverse slope stays finite.
constexpr double kFlatSlope = 0.0001;
constexpr double kSteepSlope = 784;

struct FigurePoint {
  int star, x, y, pen;
};

// The horizon border of column x; a point far off the screen takes the
// nearest column, so no clipping step can read outside the array.
int border(int x) { return horizbrdr[std::clamp(x, 0, g.scrwidth - 1)]; }

bool inside(int x, int y) {
  return x >= g.mapleft && x <= g.mapright && y >= g.maptop && y <= g.mapbottom;
}

// Walks end (x, y) along the line, one row at a time in direction `rowstep`,
// while it is below the horizon and has not passed `limit`.
void walkhorizon(int& x, int& y, double xstep, int rowstep, int limit) {
  double exact = x;
  while (border(x) < y && (rowstep > 0 ? y <= limit : y >= limit)) {
    y += rowstep;
    exact += xstep;
    x = static_cast<int>(exact + 0.5);
  }
}

// A horizontal line: the ends are moved in to the map's sides and then
// along the row until they are above the horizon. False when nothing is left.
bool cuthorizontal(int& x1, int& y1, int& x2, int& y2) {
  int& left = x2 > x1 ? x1 : x2;
  int& right = x2 > x1 ? x2 : x1;
  const int yleft = x2 > x1 ? y1 : y2, yright = x2 > x1 ? y2 : y1;
  if (left <= g.mapleft) left = g.mapleft + 1;
  if (right >= g.mapright) right = g.mapright - 1;
  while (border(left) <= yleft && left < right) ++left;
  while (border(right) <= yright && right > left) --right;
  return border(x1) > y1 && border(x2) > y2;
}

// A line at the steepest slope kept: only its rows are clipped.
void cutsteep(int& x1, int& y1, int& x2, int& y2) {
  if (y1 < g.maptop) y1 = g.maptop;
  if (border(x1) <= y1) y1 = border(x1) - 1;
  if (border(x2) <= y2) y2 = border(x2) - 1;
}

// Any other line: ends outside the map are moved to where the line crosses
// the map's edge, then ends below the horizon walk towards each other.
// False when nothing of the line is left to draw.
bool cutgeneral(int& x1, int& y1, int& x2, int& y2, double m, double k, bool end1out, bool end2out) {
  const long yright = y2 + static_cast<long>((g.mapright - x2) * m);
  const long yleft = y2 + static_cast<long>((g.mapleft - x2) * m);
  if (yleft <= g.maptop && yright <= g.maptop) return false;
  if (yleft >= g.mapbottom && yright >= g.mapbottom) return false;
  const bool runsright = x2 > x1;
  if (end1out) {
    const long yside = runsright ? yleft : yright;
    if (yside > g.maptop) {
      x1 = runsright ? g.mapleft : g.mapright - 1;
      y1 = static_cast<int>(yside);
    } else {
      x1 = static_cast<int>(x2 + (g.maptop - y2) * k);
      y1 = g.maptop;
    }
  }
  if (end2out) {
    const long yside = runsright ? yright : yleft;
    if (yside < g.mapbottom) {
      x2 = runsright ? g.mapright - 1 : g.mapleft;
      y2 = static_cast<int>(yside);
    } else {
      x2 = x2 + static_cast<int>((g.mapbottom - y2) * k);
      y2 = g.mapbottom - 1;
    }
  }
  if (border(x1) > y1 && border(x2) > y2) return true;
  if (border(x1) <= y1) {
    walkhorizon(x1, y1, k, 1, y2);
    if (border(x1) <= y1) return false;
  }
  if (border(x2) <= y2) walkhorizon(x2, y2, -k, -1, y1);
  return true;
}

// A figure line clipped to the map and the horizon border, plotted with
// the controller as selectlinecolour left it.
void clippedline(int x1, int y1, int x2, int y2) {
  if (y2 < y1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // The whole map lies above the horizon at the middle column or nowhere:
  // an upper end below it there means the line is not worth cutting.
  if (horizbrdr[g.scrwidth / 2] <= y1 || y2 <= g.maptop) return;
  const bool end1above = y1 < g.maptop, end2below = y2 > g.mapbottom;
  const bool end1left = x1 < g.mapleft, end2left = x2 < g.mapleft;
  const bool end1right = x1 > g.mapright, end2right = x2 > g.mapright;
  if ((end1left && end2left) || (end1right && end2right)) return;

  if (x1 == x2) {
    if (border(x1) < y1) return;
    if (y1 < g.maptop) y1 = g.maptop;
    if (border(x1) <= y2) y2 = border(x1) - 1;
    gfx.plotline(x1, y1, x2, y2);
    return;
  }
  if (inside(x1, y1) && inside(x2, y2) && border(x1) > y1 && border(x2) > y2) {
    gfx.plotline(x1, y1, x2, y2);
    return;
  }

  double m = static_cast<double>(y2 - y1) / (x2 - x1);
  if (std::fabs(m) < kFlatSlope) m = 0;
  if (std::fabs(m) > kSteepSlope) m = x2 > x1 ? kSteepSlope : -kSteepSlope;
  if (y1 == y2 || m == 0) {
    if (!cuthorizontal(x1, y1, x2, y2)) return;
  } else if (m == kSteepSlope) {
    cutsteep(x1, y1, x2, y2);
  } else {
    const bool end1out = end1above || end1left || end1right;
    const bool end2out = end2below || end2left || end2right;
    if (!cutgeneral(x1, y1, x2, y2, m, 1 / m, end1out, end2out)) return;
  }
  gfx.plotline(x1, y1, x2, y2);
}

}  // namespace

void figureline(int x1, int y1, int x2, int y2, int colour) {
  selectlinecolour(colour, kXor);
  clippedline(x1, y1, x2, y2);
  endlines();
}

void drawfigure(int c) {
  const ViewScale k = viewscale();
  const ConRecord& con = condata[c];
  const int first = con.firststar, last = con.firststar + con.nfigure;
  if (last < first) return;
  const double* R = viewmat;
  const double* D = viewmat + 3;
  const double* F = viewmat + 6;

  FigurePoint points[kMaxPoints];
  int count = 0;
  int penstate = 1;
  for (int i = first; i <= last && count < kMaxPoints; ++i) {
    // A star that starts a stroke nobody continues takes no part.
    if (i != last && stardata[i].linecode != 1 && stardata[i + 1].linecode == 0) continue;
    double p[3];
    // A star the cut-short files left without a position (or one carried to
    // no number by a wild date) has no direction: the stroke breaks there,
    // as it does behind the observer.
    if (!starplace(i, p) || F[0] * p[0] + F[1] * p[1] + F[2] * p[2] < 0) {
      penstate = 0;
      continue;
    }
    const int x = static_cast<int>(g.mapcx + k.xscale * (R[0] * p[0] + R[1] * p[1] + R[2] * p[2]));
    const int y = static_cast<int>(g.mapcy + k.yscale * (D[0] * p[0] + D[1] * p[1] + D[2] * p[2]));
    points[count++] = {i, x, y, penstate == 1 && stardata[i].linecode != 0};
    penstate = 1;
  }
  // The controller set once for all the figure's lines.
  selectlinecolour(kFigureColour, kXor);
  for (int j = 1; j < count; ++j) {
    const FigurePoint& from = points[j - 1];
    const FigurePoint& to = points[j];
    if (to.star == from.star + 1 && to.pen) clippedline(from.x, from.y, to.x, to.y);
  }
  endlines();
}

void drawfigures(int sel) {
  mousehidecursor();
  if (sel < g.ncons) {
    drawfigure(sel);
  } else {
    for (int n = 0; n < g.ncons && viscon[n] != -1; ++n) {
      if (viscon[n] < g.ncons) drawfigure(viscon[n]);
    }
  }
  resetgc();
  mouseshowcursor();
}
