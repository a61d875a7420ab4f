// The long-term obliquity and precession series and the short obliquity polynomial.
#include <cmath>

#include "astro/angles.h"
#include "astro/frames.h"
#include "control/state.h"
#include "data/arrays.h"

namespace {

// The tables come from kosmcons.dat in arcseconds and degrees; each is turned
// into radians once, on its first use, and used as it stands from then on.
bool oblconverted = false;
bool preconverted = false;

void converttoradians(double (*table)[3], int rows, bool& converted) {
  if (converted) return;
  for (int r = 0; r < rows; r++) {
    table[r][0] *= angle::arcsec_to_rad;
    table[r][1] *= angle::arcsec_to_rad;
    table[r][2] *= angle::series_deg_to_rad;
  }
  converted = true;
}

}  // namespace

// Given T in Julian centuries since J2000.0 (`tcent`); returns the obliquity of
// the ecliptic of date in radians. `obl` rows: amplitude ("), rate ("/century),
// phase (deg at J2000.0). Valid for hundreds of millennia, to tens of
// arcseconds near the present (no short-period terms, no nutation).
// Source: Berger 1978, Table 1, the 30 largest terms, epoch moved to J2000.0.
double OBLIQUITY(double T) {
  converttoradians(obl, 30, oblconverted);
  double s = 0;
  for (int r = 0; r < 30; r++) s += obl[r][0] * std::cos(std::fmod(obl[r][1] * T + obl[r][2], angle::turn));
  return s + 0.40701096;
}

// Given `tcent`; returns the general precession in longitude accumulated since
// J2000.0, radians (close to zero at J2000.0). `pre` rows: amplitude ("), rate
// ("/year), phase (deg), time in years from 1950.0. Used beyond 250 years from
// J2000.0, where the polynomial precession no longer holds.
// Source: Berger 1978, Table 5, the 10 largest terms.
double PRECESSION() {
  converttoradians(pre, 10, preconverted);
  const double years = g.tcent * 100.0 + 50.0;
  double s = 0;
  for (int r = 0; r < 10; r++) s += pre[r][0] * std::sin(std::fmod(pre[r][1] * years + pre[r][2], angle::precession_turn));
  return s + years * 0.00024453649 + 0.021956305;
}

// Given T in Julian centuries since J2000.0; returns the mean obliquity in
// radians. Valid within a few centuries of J2000.0.
// Source: the IAU 1976 obliquity polynomial (Lieske et al. 1977) in nested form.
double shortobliquity(double T) {
  return 0.409092802 - 0.000226966 * T * (1 + 1.2304e-05 * T * (1 - 3.25 * T));
}
