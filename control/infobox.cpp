// The information box: right ascension and declination of date, with the
// magnitude and distance of a star, the distance of a planet, the Sun (in
// AU) or the Moon (in Earth radii), in the model that draws the map.
#include "control/infobox.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "astro/bodies.h"
#include "astro/ephemeris.h"
#include "astro/frames.h"
#include "control/identify.h"
#include "control/mouse.h"
#include "control/state.h"
#include "data/arrays.h"
#include "graphics/text.h"

namespace {

constexpr int kBoxColour = 6, kBoxColumn = 2;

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

}  // namespace

void infobox(int object) {
  if (object >= kObjectLimit) return;
  mousehidecursor();
  drawinfobox(object);
  mouseshowcursor();
}
