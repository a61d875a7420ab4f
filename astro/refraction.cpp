// Refraction of standard air applied to a horizon-frame direction.
#include "astro/refraction.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>

namespace {

struct Coefficients {
  double a, b;  // radians: refraction = a tan z + b tan^3 z
};

const Coefficients& coefficients() {
  static const Coefficients c = [] {
    Coefficients k{};
    eraRefco(1013.25, 15.0, 0.0, 0.55, &k.a, &k.b);
    return k;
  }();
  return c;
}

// Below this sine of the elevation the model is no longer followed
// (about 2.9 degrees); a horizontal length this small counts as the zenith.
constexpr double kLowestSine = 0.05;
constexpr double kZenithCosine = 1e-6;

}  // namespace

void refract(double h[3]) {
  const double length = std::sqrt(h[0] * h[0] + h[1] * h[1] + h[2] * h[2]);
  const double x = h[0] / length, y = h[1] / length, z = h[2] / length;
  const double horizontal = std::max(std::sqrt(x * x + y * y), kZenithCosine);
  const double up = std::max(z, kLowestSine);
  const Coefficients& k = coefficients();
  // tan z = cos(elevation) / sin(elevation); one Newton step on the model.
  const double tz = horizontal / up;
  const double w = k.b * tz * tz;
  const double lift = (k.a + w) * tz / (1 + (k.a + 3 * w) / (up * up));
  // Turn the direction up by `lift` in its vertical plane.
  const double c = 1 - lift * lift / 2;
  const double f = c - lift * z / horizontal;
  h[0] = x * f;
  h[1] = y * f;
  h[2] = c * z + lift * horizontal;
  const double n = std::sqrt(h[0] * h[0] + h[1] * h[1] + h[2] * h[2]);
  for (int i = 0; i < 3; ++i) h[i] /= n;
}
