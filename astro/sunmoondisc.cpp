// The discs of the Sun and the Moon, the Moon's lit and dark parts shaded by
// the direction of the Sun.
#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/mapplan.h"
#include "control/state.h"
#include "data/arrays.h"
#include "graphics/primitives.h"

namespace {

// Half-widths of the rows k = 0 .. ry of a filled ellipse of radius R
// (pixels across) whose rows are `aspect` pixels high: each the integer
// nearest to the boundary n^2 + (k aspect)^2 = R^2, never growing with k.
std::vector<int> rowhalfwidths(double R, int rx, int ry, double aspect2) {
  std::vector<int> half(static_cast<size_t>(ry) + 1);
  int n = rx;
  half[0] = n;
  for (int k = 1; k <= ry; ++k) {
    const double boundary2 = R * R - k * k * aspect2;
    while (n > 0 && (n - 0.5) * (n - 0.5) > boundary2) --n;
    half[static_cast<size_t>(k)] = n;
  }
  return half;
}

// The Sun's view-frame direction as the Moon's own frame has it: turned by
// the smallest rotation that takes the Moon's direction to the line of
// sight (0, 0, 1), about the axis moon x (0, 0, 1) (Rodrigues' formula).
// The disc is then shaded as the Moon would look at the centre of the view,
// wherever it stands in the field; a Moon at the centre needs no turn.
void sunfrommoon(const double moon[3], const double sun[3], double out[3]) {
  const double length = std::sqrt(moon[0] * moon[0] + moon[1] * moon[1] + moon[2] * moon[2]);
  const double k[3] = {moon[1] / length, -moon[0] / length, 0};
  const double c = moon[2] / length;  // above 0 for a Moon in the field
  auto cross = [](const double a[3], const double b[3], double r[3]) {
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
  };
  double ks[3], kks[3];
  cross(k, sun, ks);
  cross(k, ks, kks);
  for (int i = 0; i < 3; ++i) out[i] = sun[i] + ks[i] + kks[i] / (1 + c);
}

bool onscreen(int x, int y) { return x >= 0 && x < g.scrwidth && y >= 0 && y < g.scrheight; }

// Calls plot(dx, k, px, py) for every pixel of the disc, k signed: negative
// above the centre row, positive below.
template <typename Plot>
void eachpixel(int x, int y, const std::vector<int>& half, Plot plot) {
  const int ry = static_cast<int>(half.size()) - 1;
  for (int k = -ry; k <= ry; ++k) {
    const int n = half[static_cast<size_t>(std::abs(k))];
    for (int dx = -n; dx <= n; ++dx) plot(dx, k, x + dx, y + k);
  }
}

}  // namespace

void SUNMOONDISC(int x, int y, const double* moon, const double* sun, double hfield,
                 int squarepixels, int shaded) {
  // Zooming out from a wide default can take the field parameter to 1 and
  // beyond, where it has no angle: the disc is then drawn at the widest.
  const double R = (g.mapright - g.mapleft) / (std::asin(std::min(hfield, 1.0)) * 430.0);
  const double aspect = squarepixels ? 1.0 : 1.369;
  const double aspect2 = squarepixels ? 1.0 : 1.874161;
  const int ry = static_cast<int>(std::floor(R / aspect + 0.5));
  const int rx = static_cast<int>(std::floor(std::fabs(R) + 0.5));
  const std::vector<int> half = rowhalfwidths(R, rx, ry, aspect2);

  if (shaded) {
    double sunseen[3];
    sunfrommoon(moon, sun, sunseen);
    selectwritemode2();
    eachpixel(x, y, half, [&](int dx, int k, int px, int py) {
      if (px <= g.mapleft || px >= g.mapright || py < 0 || py >= horizbrdr[px]) return;
      const double w = std::sqrt(std::max(0.0, R * R - k * k - dx * dx));
      // k is negative above the centre: -k*down is the "plus" of the row above.
      const double s = w * sunseen[2] - dx * sunseen[0] - k * sunseen[1];
      gfx.plotpixel(px, py, s <= 0 ? 15 : 8);
    });
    resetgc();
    return;
  }

  if (horizbrdr[x] > y + ry) {
    for (int k = -ry; k <= ry; ++k) {
      const int py = y + k;
      if (py < 0 || py >= g.scrheight) continue;
      const int n = half[static_cast<size_t>(std::abs(k))];
      const int left = std::max(0, x - n), right = std::min(g.scrwidth - 1, x + n);
      if (left <= right) gfx.drawline(left, py, right, py, 14, kReplace);
    }
    return;
  }
  selectwritemode2();
  eachpixel(x, y, half, [&](int, int, int px, int py) {
    if (onscreen(px, py) && py < horizbrdr[px]) gfx.plotpixel(px, py, 14);
  });
  resetgc();
}
