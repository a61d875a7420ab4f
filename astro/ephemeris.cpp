// The choice between the simple and the precise positions, per redraw
// and per body.
#include "astro/ephemeris.h"

#include "astro/bodies.h"
#include "astro/frames.h"
#include "astro/moon.h"
#include "astro/planets.h"
#include "astro/precise.h"
#include "control/state.h"

namespace {

// The refraction of the precise frames, for a direction of either model.
void see(double dir[3], Seen seen) {
  // Works on dir in place; an apparent direction passes through unchanged.
  if (seen == Seen::observed) preciseobserved(dir);
}

}  // namespace

void skyframes() {
  if (g.precise) {
    precisesky();
  } else {
    SKYMATRICES();
  }
}

bool simplestandsin(int k) { return g.precise && !precisecovers(k); }

bool starplace(int s, double dir[3], Seen seen) {
  if (!g.precise) return stardirection(s, dir);
  // see runs even when found is false, so the caller must test the result before using dir.
  const bool found = precisestar(s, dir);
  see(dir, seen);
  return found;
}

double bodyplace(int k, double eps, const double earthpos[3], double dir[3], Seen seen) {
  if (!g.precise) return geocentric(k, eps, earthpos, dir);
  // A body the precise theory does not cover takes the simple direction, but still passes through
  // see, so an observed one is refracted like the rest of the picture.
  const double distance = precisecovers(k) ? precisebody(k, dir) : geocentric(k, eps, earthpos, dir);
  see(dir, seen);
  return distance;
}

double bodyplace(int k, double eps, double dir[3], Seen seen) {
  // Copied out, so earthpos does not depend on the storage behind the returned pointer.
  const double* e = PLANETPOS(g.julday, g.uthours, body::earth);
  const double earthpos[3] = {e[0], e[1], e[2]};
  return bodyplace(k, eps, earthpos, dir, seen);
}

double moonplace(double dir[3], Seen seen) {
  if (!g.precise || !precisecovers(body::moon)) {
    moondirection(g.tcent, g.lsthours, g.latitude, dir);
    if (g.precise) see(dir, seen);
    return moondistance(g.tcent);
  }
  // The distance returned here is in AU and is dropped, because callers expect Earth radii from
  // the Earth's centre.
  precisebody(body::moon, dir);
  see(dir, seen);
  return precisemoondistance();
}
