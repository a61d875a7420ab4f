// Identification: the nearest body or visible star to a point, and its name
// (a star's with its constellation's) on the message line.
#include "control/identify.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "astro/bodies.h"
#include "astro/mapplan.h"
#include "astro/planets.h"
#include "control/mainloop.h"
#include "control/state.h"
#include "data/arrays.h"
#include "graphics/text.h"
#include "pc/pc.h"

namespace {

constexpr int kNamedWithin = 4;  // city-block distance in pixels
// The name line ends where the visible-planets line begins, at column 47 of
// the same row, as the message line it replaces does.
constexpr int kNameLineColumns = 47;

// A star: its name, a blank and the full name of its constellation, cut at
// the end of the name line and padded to it, so that a longer name shown
// before is covered and the planets line is never touched.
void namestar(int s) {
  const int at = starnameind[s];
  const size_t pooled = static_cast<size_t>(std::max(0, starnameind[s + 1] - at));
  const ConRecord& con = condata[stardata[s].connum];
  char line[kNameLineColumns + 1];
  std::snprintf(line, sizeof line, "%.*s %.*s", static_cast<int>(strnlen(starname + at, pooled)), starname + at,
                static_cast<int>(strnlen(con.name, sizeof con.name)), con.name);
  pc::print("%-*s", kNameLineColumns, line);
}

}  // namespace

int identify(int x, int y, int n) {
  setcursor(0, g.textrows - 1);
  pc::print("%*s", kNameLineColumns, "");
  setcursor(0, g.textrows - 1);

  // A body within reach is named before any star; among bodies, or among
  // stars, ties go to the lower index.
  int nearest = -1, best = 0;
  for (int i = 0; i < body::count; ++i) {
    const int d = std::abs(planxy[i].y - y) + std::abs(planxy[i].x - x);
    if (nearest < 0 || d < best) nearest = i, best = d;
  }
  if (best <= kNamedWithin) {
    pc::print("%s", bodyname[nearest]);
    return -1 - nearest;
  }
  nearest = -1;
  for (int j = 0; j < n; ++j) {
    const int d = std::abs(vistar[j].y - y) + std::abs(vistar[j].x - x);
    if (nearest < 0 || d < best) nearest = j, best = d;
  }
  if (nearest >= 0 && best <= kNamedWithin) {
    const int s = vistar[nearest].star;
    namestar(s);
    return s;
  }
  drawmessageline();
  return kNoObject;
}
