// The sky area the field of view covers, in right ascension and declination
// of the date, from eight directions around its edge.
#include "skymap/fieldextent.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/frames.h"
#include "control/state.h"
#include "pc/pc.h"

double cornercos() { return std::sqrt(std::max(0.0, 1 - g.hfield * g.hfield - g.vfield * g.vfield)); }

bool fieldextent(FieldExtent& out) {
  auto* corners = static_cast<double(*)[4]>(pc::far_calloc(9, 4 * sizeof(double)));
  if (corners == nullptr) {
    pc::print("Unable to assign memory for X in the GRID function");
    return false;
  }

  // Eight directions around the edge of the field: corners and side middles.
  // Their right ascensions are kept as offsets from that of the line of
  // sight, within half a turn of it, so that a field across 0 hours has one
  // unbroken range and the bulge of a side is taken on unwrapped angles.
  const double* R = dateviewmat;
  const double* D = dateviewmat + 3;
  const double* F = dateviewmat + 6;
  const double sight = std::atan2(F[1], F[0]);
  constexpr int a[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
  constexpr int b[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
  for (int k = 0; k < 8; ++k) {
    const double c = k % 2 == 0 ? cornercos()
                     : k % 4 == 1 ? std::sqrt(std::max(0.0, 1 - g.vfield * g.vfield))
                                  : std::sqrt(std::max(0.0, 1 - g.hfield * g.hfield));
    for (int i = 0; i < 3; ++i) corners[k][i] = a[k] * g.hfield * R[i] + b[k] * g.vfield * D[i] + c * F[i];
    corners[k][3] = std::remainder(std::atan2(corners[k][1], corners[k][0]) - sight, angle::turn);
  }
  std::copy(corners[0], corners[0] + 4, corners[8]);
  // A side may bulge past both its corners: take the extreme of the parabola
  // through corner, middle and corner instead of the middle.
  for (int k = 0; k < 8; k += 2) {
    for (int q = 0; q < 4; ++q) {
      const double c0 = corners[k][q], m = corners[k + 1][q], c2 = corners[k + 2][q];
      if (m < std::min(c0, c2) || m > std::max(c0, c2)) {
        corners[k + 1][q] = m - 0.125 * (c2 - c0) * (c2 - c0) / (c2 - 2 * m + c0);
      }
    }
  }
  double low[4] = {1, 1, 1, angle::turn}, high[4] = {-1, -1, -1, -angle::turn};
  for (int k = 0; k < 8; ++k) {
    for (int q = 0; q < 4; ++q) {
      low[q] = std::min(low[q], corners[k][q]);
      high[q] = std::max(high[q], corners[k][q]);
    }
  }
  pc::far_free(corners);

  out.ramin = 0;
  out.ramax = 360;
  const bool poleinside = low[0] < 0 && high[0] > 0 && low[1] < 0 && high[1] > 0;
  if (!poleinside) {
    out.ramin = (sight + low[3]) * angle::rad_to_deg;
    out.ramax = (sight + high[3]) * angle::rad_to_deg;
    if (out.ramin < 0) out.ramin += 360;
    if (out.ramax < 0) out.ramax += 360;
  }
  out.decmin = std::asin(std::clamp(low[2], -1.0, 1.0)) * angle::rad_to_deg;
  out.decmax = std::asin(std::clamp(high[2], -1.0, 1.0)) * angle::rad_to_deg;
  return true;

}
