// Pointing and identification: the cross moved by keys, the hit tests of an
// execute at a point, the nearest object named on the message line and the
// information box with its right ascension, declination and distance.
#include "control/pointing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "astro/bodies.h"
#include "astro/ephemeris.h"
#include "astro/frames.h"
#include "astro/mapplan.h"
#include "astro/planets.h"
#include "control/mainloop.h"
#include "control/mouse.h"
#include "control/modes.h"
#include "control/state.h"
#include "data/arrays.h"
#include "graphics/primitives.h"
#include "graphics/savegraph.h"
#include "graphics/text.h"
#include "pc/pc.h"

namespace {

constexpr int kCrossColour = 9;
constexpr int kArm = 6;
constexpr int kNearEnough = 5;  // city-block distance in pixels, exclusive
constexpr int kBoxColour = 6, kBoxColumn = 2;
// The name line ends where the visible-planets line begins, at column 47 of
// the same row, as the message line it replaces does.
constexpr int kNameLineColumns = 47;

// Removes the cross, moves it, and draws it at the new place, kept on the screen.
Then movecross(int x, int y) {
  togglecross(g.cursorx, g.cursory);
  g.cursorx = static_cast<int16_t>(std::clamp(x, 0, g.scrwidth - 1));
  g.cursory = static_cast<int16_t>(std::clamp(y, 0, g.scrheight - 1));
  togglecross(g.cursorx, g.cursory);
  return INPLACE;
}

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

void boxline(int row, const char* text) { puttext(kBoxColumn, row, text, kBoxColour); }

// Right ascension (hours) and declination (degrees) lines: seconds of
// right ascension to a tenth, of declination rounded and not carried.
void radeclines(double H, double degrees) {
  char line[40];
  const int h = static_cast<int>(H);
  const int m = static_cast<int>((H - h) * 60);
  const double s = ((H - h) * 60 - m) * 60;
  std::snprintf(line, sizeof line, "RA = %2dh %2dm %4.1fs", h, m, s);
  boxline(g.textrows - 7, line);

  const char sign = degrees < 0 ? '-' : ' ';
  const double a = std::fabs(degrees);
  const int d = static_cast<int>(a);
  const int dm = static_cast<int>((a - d) * 60);
  const int ds = static_cast<int>(((a - d) * 60 - dm) * 60 + 0.5);
  std::snprintf(line, sizeof line, "DEC = %c%2d\xF8 %2d' %2d\"\n", sign, d, dm, ds);
  boxline(g.textrows - 6, line);
}

void drawinfobox(int object) {
  char line[40];
  double ra, dec;
  if (object >= 0) {
    const int s = object;
    double u[3];
    starplace(s, u, Seen::apparent);
    radecofdate(u, &ra, &dec);
    radeclines(ra, dec);
    std::snprintf(line, sizeof line, "MAG = %5.2f       ", static_cast<double>(stardata[s].magnitude));
    boxline(g.textrows - 5, line);
    const size_t distlength = strnlen(stardata[s].dist, sizeof stardata[s].dist);
    if (distlength > 0) {
      std::snprintf(line, sizeof line, "DIST = %.*s PC", static_cast<int>(distlength), stardata[s].dist);
      boxline(g.textrows - 4, line);
    }
    return;
  }
  const int k = -1 - object;
  if (k == body::moon) {
    // The topocentric direction of the map (as MAPPLAN(kMoonOnly) gives it), a
    // J2000 vector like every body's: carried to the date as theirs are, so
    // that the Moon reads the RA and DEC of the stars it stands among. The
    // distance comes from the parallax series.
    double v[3];
    const double distance = moonplace(v, Seen::apparent);
    radecofdate(v, &ra, &dec);
    radeclines(ra, dec);
    std::snprintf(line, sizeof line, "DIST = %6.1f ER", distance);
    boxline(g.textrows - 5, line);
    return;
  }
  double u[3];
  const double distance = bodyplace(k, shortobliquity(g.tcent), u, Seen::apparent);
  radecofdate(u, &ra, &dec);
  radeclines(ra, dec);
  std::snprintf(line, sizeof line, "DIST = %5.2f AU", distance);
  boxline(g.textrows - 5, line);
}

// A click or Enter on the message line below the map: the first opens the
// information box of the object named there, the next one closes it.
void namearea(Pointer source) {
  if (g.infoshown == 0 && g.objsel < kObjectLimit) {
    SAVE_GRAPH(kSaveRegion, 16, (g.textrows - 7) * g.cellheight - 4, 159, (g.textrows - 3) * g.cellheight - 1);
    infobox(g.objsel);
    g.infoshown = 1;
    return;
  }
  g.objsel = kNoObject;
  if (source == Pointer::keyboard) drawmessageline();
}

// The hit tests of an execute at (x, y), with the cross lifted off.
Then executeat(int x, int y, Pointer source) {
  SAVE_GRAPH(kRestoreRegion, 0, 0, 0, 0);  // takes down a box or the status panel
  g.statshown = 0;
  if (source == Pointer::mouse) mouseshownow();
  // The bars have 1 pixel per degree of azimuth and 2 of elevation at 800 x
  // 600, 0.9 and 1 in the 640-pixel modes.
  const bool wide = screensize(g.videomode) == kScreen800x600;

  if (y > g.mapbottom + 2 && x < 399) {
    namearea(source);
    return INPLACE;
  }
  if (g.azbarleft < x && x < g.azbarright && y < g.cellheight) {
    const int along = x - g.azbarleft;
    g.azimuth = wide ? along : along * 1.1111111111111112;
    g.infoshown = 0;
    g.objsel = kNoObject;
    return REDRAW;
  }
  if (x < 9 && g.elbartop <= y && y <= g.elbarbottom) {
    const int above = g.elbarbottom - y;
    g.elevation = wide ? above * 0.5 : above;
    g.infoshown = 0;
    g.objsel = kNoObject;
    return REDRAW;
  }
  if (x >= g.scrwidth - 1) return REDRAW;
  // The mouse names only what is above the horizon; the cross searches anyway.
  if (source == Pointer::mouse) {
    if (y >= horizbrdr[x]) return INPLACE;
    mousehidecursor();
  }
  g.objsel = static_cast<int16_t>(identify(x, y, nvisstars));
  g.infoshown = 0;
  if (source == Pointer::mouse) mouseshowcursor();
  return INPLACE;
}

}  // namespace

void flipcross() {
  if (g.cursoron) togglecross(g.cursorx, g.cursory);
}

void togglecross(int x, int y) {
  const int left = std::min(x, kArm);
  const int right = x < g.scrwidth - kArm ? kArm : g.scrwidth - 1 - x;
  const int up = std::min(y, kArm);
  const int down = y <= g.scrheight - 7 ? kArm : g.scrheight - 1 - y;
  mousehidecursor();
  gfx.drawline(x - left, y, x + right, y, kCrossColour, kXor);
  gfx.drawline(x, y - up, x, y + down, kCrossColour, kXor);
  mouseshowcursor();
}

int identify(int x, int y, int n) {
  setcursor(0, g.textrows - 1);
  pc::print("%*s", kNameLineColumns, "");
  setcursor(0, g.textrows - 1);

  // Ties go to the object met first: bodies before stars, lower index first.
  int nearest = -1, best = 0;
  for (int i = 0; i < body::count; ++i) {
    const int d = std::abs(planxy[i].y - y) + std::abs(planxy[i].x - x);
    if (nearest < 0 || d < best) nearest = i, best = d;
  }
  if (best < kNearEnough) {
    pc::print("%s", bodyname[nearest]);
    return -1 - nearest;
  }
  nearest = -1;
  for (int j = 0; j < n; ++j) {
    const int d = std::abs(vistar[j].y - y) + std::abs(vistar[j].x - x);
    if (nearest < 0 || d < best) nearest = j, best = d;
  }
  if (nearest >= 0 && best < kNearEnough) {
    const int s = vistar[nearest].star;
    namestar(s);
    return s;
  }
  drawmessageline();
  return kNoObject;
}

void infobox(int object) {
  if (object >= kObjectLimit) return;
  mousehidecursor();
  drawinfobox(object);
  mouseshowcursor();
}

Then execute(int x, int y, Pointer source) {
  flipcross();
  const Then then = executeat(x, y, source);
  flipcross();
  return then;
}

Then cursortoggle() {
  g.cursoron = !g.cursoron;
  togglecross(g.cursorx, g.cursory);
  return INPLACE;
}

Then executekey() { return g.cursoron ? execute(g.cursorx, g.cursory, Pointer::keyboard) : INPLACE; }

Then mouseclick() { return execute(ms.x, ms.y, Pointer::mouse); }

Then cursorleft() { return movecross(g.cursorx - 1, g.cursory); }
Then cursorright() { return movecross(g.cursorx + 1, g.cursory); }
Then cursorup() { return movecross(g.cursorx, g.cursory - 1); }
Then cursordown() { return movecross(g.cursorx, g.cursory + 1); }
Then cursorcellleft() { return movecross(g.cursorx - g.cellheight, g.cursory); }
Then cursorcellright() { return movecross(g.cursorx + g.cellheight, g.cursory); }
Then cursorcellup() { return movecross(g.cursorx, g.cursory - g.cellheight); }
Then cursorcelldown() { return movecross(g.cursorx, g.cursory + g.cellheight); }
Then cursorcorner() { return movecross(7, g.scrheight - 8); }
Then cursorcentre() { return movecross(g.mapcx, g.mapcy); }
Then cursortop() { return movecross(g.cursorx, 7); }
Then cursorbottom() { return movecross(g.cursorx, g.scrheight - 8); }
