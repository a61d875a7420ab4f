// Refraction of standard air: Bennett's formula near the horizon, A tan z +
// B tan^3 z above, and the lift applied to a horizon-frame direction.
#include "astro/refraction.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegree = M_PI / 180;

struct Coefficients {
  double a, b;  // radians: refraction = a tan z + b tan^3 z
};

const Coefficients& coefficients() {
  static const Coefficients c = [] {
    Coefficients k{};
    eraRefco(kRefractionPressure_hPa, kRefractionTemperature_C, 0.0, 0.55, &k.a, &k.b);
    return k;
  }();
  return c;
}

// The blend of the two models, in true elevation (degrees).
constexpr double kBlendLow = 15, kBlendHigh = 25;
// Bennett's formula is followed down to this apparent elevation (degrees).
constexpr double kLowestApparent = -1;

// Bennett's refraction (degrees) at apparent elevation h (degrees), and its
// derivative by h.
double bennett(double h, double& slope) {
  const double x = (h + 7.31 / (h + 4.4)) * kDegree;
  const double t = std::tan(x);
  const double dx = (1 - 7.31 / ((h + 4.4) * (h + 4.4))) * kDegree;
  slope = -(1 + t * t) / (t * t) * dx / 60;
  return 1 / t / 60;
}

// Bennett's formula inverted: the lift (degrees) of true elevation e.
double bennett_lift(double e) {
  double slope = 0;
  const double floor = kLowestApparent - bennett(kLowestApparent, slope);
  if (e <= floor) return kLowestApparent - floor;
  // Saemundsson's formula gives the apparent elevation within 0.1'; two
  // Newton steps on h - R(h) = e take it to well under a millisecond of arc.
  double h = e + 1.02 / std::tan((e + 10.3 / (e + 5.11)) * kDegree) / 60;
  for (int step = 0; step < 2; ++step) {
    const double r = bennett(h, slope);
    h -= (h - r - e) / (1 - slope);
  }
  return h - e;
}

// A tan z + B tan^3 z with one Newton step, from the true elevation's sine
// and cosine; the lift in radians.
double tangent_lift(double up, double horizontal) {
  const Coefficients& k = coefficients();
  const double tz = horizontal / up;
  const double w = k.b * tz * tz;
  return (k.a + w) * tz / (1 + (k.a + 3 * w) / (up * up));
}

// The lift in radians of a direction with elevation sine `up` and cosine
// `horizontal` (elevation e degrees, taken only when needed).
double lift_of(double up, double horizontal) {
  static const double blend_sine = std::sin(kBlendHigh * kDegree);
  if (up >= blend_sine) return tangent_lift(up, horizontal);
  const double e = std::asin(up) / kDegree;
  const double low = bennett_lift(e) * kDegree;
  if (e <= kBlendLow) return low;
  const double s = (e - kBlendLow) / (kBlendHigh - kBlendLow);
  const double w = s * s * (3 - 2 * s);
  return low + w * (tangent_lift(up, horizontal) - low);
}

// A horizontal length this small counts as the zenith.
constexpr double kZenithCosine = 1e-6;

}  // namespace

double refraction_deg(double true_elevation_deg) {
  const double e = true_elevation_deg * kDegree;
  return lift_of(std::sin(e), std::max(std::cos(e), kZenithCosine)) / kDegree;
}

void refract(double h[3]) {
  const double length = std::sqrt(h[0] * h[0] + h[1] * h[1] + h[2] * h[2]);
  const double x = h[0] / length, y = h[1] / length, z = h[2] / length;
  const double horizontal = std::max(std::sqrt(x * x + y * y), kZenithCosine);
  const double lift = lift_of(z, horizontal);
  // Turn the direction up by `lift` in its vertical plane.
  const double c = std::cos(lift), s = std::sin(lift);
  const double f = c - s * z / horizontal;
  h[0] = x * f;
  h[1] = y * f;
  h[2] = c * z + s * horizontal;
  const double n = std::sqrt(h[0] * h[0] + h[1] * h[1] + h[2] * h[2]);
  for (int i = 0; i < 3; ++i) h[i] /= n;
}
