// Sums the VSOP87 series of a planet and turns its ecliptic place onto the
// equator.
#include "astro/vsop87.h"

#include <cmath>

namespace {

constexpr double kJ2000 = 2451545.0, kDaysPerMillennium = 365250.0;

// The series of planet k: every planet but the Earth has one.
const Vsop87Planet& planet(int k) {
  int i = 0;
  while (i + 1 < kVsop87PlanetCount && kVsop87Planets[i].body != k) ++i;
  return kVsop87Planets[i];
}

double sum(const Vsop87Series (&powers)[kVsop87Powers], double tau) {
  double total = 0, t = 1;
  for (const Vsop87Series& s : powers) {
    double part = 0;
    for (int i = 0; i < s.count; ++i) part += s.terms[i].a * std::cos(s.terms[i].b + s.terms[i].c * tau);
    total += part * t;
    t *= tau;
  }
  return total;
}

}  // namespace

void vsop87position(int k, double tt1, double tt2, double pos[3]) {
  const Vsop87Planet& p = planet(k);
  const double tau = ((tt1 - kJ2000) + tt2) / kDaysPerMillennium;
  const double l = sum(p.coordinates[0], tau), b = sum(p.coordinates[1], tau), r = sum(p.coordinates[2], tau);
  const double x = r * std::cos(b) * std::cos(l), y = r * std::cos(b) * std::sin(l), z = r * std::sin(b);
  // The dynamical ecliptic and equinox J2000 onto the FK5 equator (the
  // rotation of the VSOP87 documentation).
  pos[0] = x + 0.000000440360 * y - 0.000000190919 * z;
  pos[1] = -0.000000479966 * x + 0.917482137087 * y - 0.397776982902 * z;
  pos[2] = 0.397776982902 * y + 0.917482137087 * z;
}
