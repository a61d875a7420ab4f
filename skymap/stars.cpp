// The star field's two passes and the plotting of the visible stars.
#include "skymap/stars.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "astro/ephemeris.h"
#include "astro/frames.h"
#include "control/state.h"
#include "graphics/primitives.h"
#include "skymap/projection.h"
#include "skymap/symbols.h"

int nabove = 0;

namespace {

int nviscon = 0;

// Magnitude rank in half magnitudes, for choosing the stars to keep when
// more than tempstar holds are above the horizon.
constexpr int kRanks = 64;
int magnituderank(int i) {
  const double rank = std::floor(2.0 * stardata[i].magnitude) + 4;
  if (std::isnan(rank) || rank >= kRanks - 1) return kRanks - 1;  // no magnitude: faintest
  return rank < 0 ? 0 : static_cast<int>(rank);
}

// More stars are up than tempstar can hold: keep the kTempStars brightest,
// still in catalogue order, and within the last magnitude rank taken the
// first ones in catalogue order. Returns the count kept. (The catalogue
// begins with the stars of the constellation figures, one figure after the
// other, so stopping at the 1400th star up could drop a region of the sky.)
int keepbrightest(int count) {
  int perrank[kRanks] = {};
  for (int j = 0; j < count; ++j) ++perrank[magnituderank(stararr[j])];
  int cutrank = 0, below = 0;
  while (below + perrank[cutrank] <= kTempStars) below += perrank[cutrank++];
  int roomatcut = kTempStars - below;
  int kept = 0;
  for (int j = 0; j < count; ++j) {
    const int i = stararr[j];
    const int rank = magnituderank(i);
    if (rank < cutrank || (rank == cutrank && roomatcut-- > 0)) stararr[kept++] = static_cast<int16_t>(i);
  }
  std::fill(stararr + kept, stararr + count, int16_t{0});
  return kept;
}

void storestar(int j, const double p[3]) {
  tempstar[j] = {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
}

// A star above the horizon, the count-th: into stararr, and while there is
// room its unit vector into tempstar.
void keepstar(int& count, int i, const double p[3]) {
  if (count < kTempStars) storestar(count, p);
  stararr[count++] = static_cast<int16_t>(i);
}

// Full pass: every star moved to the date and tested against the horizon;
// those above it are kept in stararr with their unit vectors in tempstar.
void selectstars() {
  g.datechanged = 0;
  std::fill(stararr, stararr + g.nstars, int16_t{0});
  const double* up = horizmatrix + 6;
  int count = 0;
  if (!g.precise) {
    // The simple model's places, a block of stars at a time.
    constexpr int kBlock = 512;
    int16_t stars[kBlock];
    double dirs[kBlock][3];
    for (int first = 0; first < g.nstars; first += kBlock) {
      const int found = starsabove(up, first, std::min(kBlock, g.nstars - first), stars, dirs);
      for (int j = 0; j < found; ++j) keepstar(count, stars[j], dirs[j]);
    }
  } else {
    for (int i = 0; i < g.nstars; ++i) {
      double p[3];
      starplace(i, p);
      // Written so that a star without a position (a short catalogue file
      // leaves zeros, whose direction is NaN) counts as below the horizon.
      if (up[0] * p[0] + up[1] * p[1] + up[2] * p[2] > 0) keepstar(count, i, p);
    }
  }
  if (count > kTempStars) {
    count = keepbrightest(count);
    for (int j = 0; j < count; ++j) {
      double p[3];
      starplace(stararr[j], p);
      storestar(j, p);
    }
  }
  stararr[g.nstars] = 0;
  nabove = count;
}

// viscon holds each constellation once; the guard keeps a damaged catalogue
// with more distinct numbers than constellations inside the array. Numbers
// of constellations are marked as they go in, so that a star of one already
// noted (most stars) is a look-up, not a search.
bool noted[kConstellations];
void notecon(int16_t con) {
  const bool constellation = con >= 0 && con < kConstellations;
  if (constellation && noted[con]) return;
  if (nviscon == kConstellations) return;
  if (!constellation && std::find(viscon, viscon + nviscon, con) != viscon + nviscon) return;
  viscon[nviscon++] = con;
  if (constellation) noted[con] = true;
}

}  // namespace

// Both passes project the stored float vectors, so that a turn of the view
// draws exactly the stars a full pass at the same instant would.
void drawstars() {
  const ViewScale k = viewscale();
  std::fill(viscon, viscon + kConstellations, int16_t{-1});
  std::fill(std::begin(noted), std::end(noted), false);
  resetgc();
  nvisstars = 0;
  nviscon = 0;
  if (g.datechanged) selectstars();
  const double* R = viewmat;
  const double* D = viewmat + 3;
  const double* F = viewmat + 6;
  for (int j = 0; j < nabove; ++j) {
    const int i = stararr[j];
    const double p[3] = {tempstar[j].x, tempstar[j].y, tempstar[j].z};
    if (!(F[0] * p[0] + F[1] * p[1] + F[2] * p[2] > 0)) continue;
    notecon(stardata[i].connum);
    const double v = D[0] * p[0] + D[1] * p[1] + D[2] * p[2];
    if (!(std::fabs(v) < g.vfield)) continue;
    const double u = R[0] * p[0] + R[1] * p[1] + R[2] * p[2];
    if (!(std::fabs(u) < g.hfield)) continue;
    vistar[nvisstars++] = {mapx(u, k), mapy(v, k), static_cast<int16_t>(i)};
  }
  plotstars(vistar, nvisstars);
  resetgc();
}

void plotstars(const VisStar* list, int count) {
  selectwritemode2();
  for (int n = 0; n < count; ++n) {
    const VisStar& star = list[n];
    if (!onmap(star.x, star.y)) continue;
    plotcross(star.x, star.y, starsymbol(starintmag[star.star]));
  }
  resetgc();
}
