// Pluto's series: 43 terms in the arguments of Jupiter, Saturn and Pluto.
#include "astro/pluto.h"

#include <cmath>

namespace {

// Evaluates a trigonometric series for Pluto at one instant. The time becomes three angles that
// grow linearly, and each table row combines them into one argument whose sine and cosine feed
// three running sums. Those sums correct a base longitude, latitude and radius, which are returned
// as they are and also as a vector turned to the equator. Nothing is kept between calls and the
// date is not checked, so the caller must test the years first, as precisecovers does.
constexpr double kDegree = 3.14159265358979323846 / 180;
// Obliquity of the J2000.0 ecliptic of the FK5 system, 84381.448 arcseconds.
constexpr double kObliquityJ2000 = 84381.448 / 3600 * kDegree;

// Multipliers of the arguments J, S, P and the sine and cosine coefficients
// of longitude and latitude (1e-6 degree) and of the radius vector (1e-7 AU).
struct Term {
  // Rows of kTerms fill these fields by position, so the order here must match the columns there.
  int j, s, p;
  double lon_sin, lon_cos, lat_sin, lat_cos, rad_sin, rad_cos;
};
constexpr Term kTerms[] = {
    {0, 0, 1, -19799805, 19850055, -5452852, -14974862, 66865439, 68951812},
    {0, 0, 2, 897144, -4954829, 3527812, 1672790, -11827535, -332538},
    {0, 0, 3, 611149, 1211027, -1050748, 327647, 1593179, -1438890},
    {0, 0, 4, -341243, -189585, 178690, -292153, -18444, 483220},
    {0, 0, 5, 129287, -34992, 18650, 100340, -65977, -85431},
    {0, 0, 6, -38164, 30893, -30697, -25823, 31174, -6032},
    {0, 1, -1, 20442, -9987, 4878, 11248, -5794, 22161},
    {0, 1, 0, -4063, -5071, 226, -64, 4601, 4032},
    {0, 1, 1, -6016, -3336, 2030, -836, -1729, 234},
    {0, 1, 2, -3956, 3039, 69, -604, -415, 702},
    {0, 1, 3, -667, 3572, -247, -567, 239, 723},
    {0, 2, -2, 1276, 501, -57, 1, 67, -67},
    {0, 2, -1, 1152, -917, -122, 175, 1034, -451},
    {0, 2, 0, 630, -1277, -49, -164, -129, 504},
    {1, -1, 0, 2571, -459, -197, 199, 480, -231},
    {1, -1, 1, 899, -1449, -25, 217, 2, -441},
    {1, 0, -3, -1016, 1043, 589, -248, -3359, 265},
    {1, 0, -2, -2343, -1012, -269, 711, 7856, -7832},
    {1, 0, -1, 7042, 788, 185, 193, 36, 45763},
    {1, 0, 0, 1199, -338, 315, 807, 8663, 8547},
    {1, 0, 1, 418, -67, -130, -43, -809, -769},
    {1, 0, 2, 120, -274, 5, 3, 263, -144},
    {1, 0, 3, -60, -159, 2, 17, -126, 32},
    {1, 0, 4, -82, -29, 2, 5, -35, -16},
    {1, 1, -3, -36, -29, 2, 3, -19, -4},
    {1, 1, -2, -40, 7, 3, 1, -15, 8},
    {1, 1, -1, -14, 22, 2, -1, -4, 12},
    {1, 1, 0, 4, 13, 1, -1, 5, 6},
    {1, 1, 1, 5, 2, 0, -1, 3, 1},
    {1, 1, 3, -1, 0, 0, 0, 6, -2},
    {2, 0, -6, 2, 0, 0, -2, 2, 2},
    {2, 0, -5, -4, 5, 2, 2, -2, -2},
    {2, 0, -4, 4, -7, -7, 0, 14, 13},
    {2, 0, -3, 14, 24, 10, -8, -63, 13},
    {2, 0, -2, -49, -34, -3, 20, 136, -236},
    {2, 0, -1, 163, -48, 6, 5, 273, 1065},
    {2, 0, 0, 9, 24, 14, 17, 251, 149},
    {2, 0, 1, -4, 1, -2, 0, -25, -9},
    {2, 0, 2, -3, 1, 0, 0, 9, -2},
    {2, 0, 3, 1, 3, 0, 0, -8, 7},
    {3, 0, -2, -3, -1, 0, 1, -3, 0},
    {3, 0, -1, 5, -3, 0, 0, -20, -3},
    {3, 0, 0, -1, -3, 0, 1, -13, -3},
};

}  // namespace

void plutoseries(double tt1, double tt2, double ecliptic[3], double equatorial[3]) {
  // Taking the epoch off the large part first keeps the digits of a small tt2, such as a
  // light-time shift.
  const double T = ((tt1 - 2451545.0) + tt2) / 36525;
  // Mean longitudes of Jupiter, Saturn and Pluto, degrees.
  const double J = 34.35 + 3034.9057 * T, S = 50.08 + 1222.1138 * T, P = 238.96 + 144.9600 * T;
  double lon = 0, lat = 0, rad = 0;
  for (const Term& t : kTerms) {
    // At T = 0 the first row gives 238.96 degrees; its longitude part is then about +6.73e6, or
    // 6.73 degrees.
    const double a = (t.j * J + t.s * S + t.p * P) * kDegree;
    const double sa = std::sin(a), ca = std::cos(a);
    lon += t.lon_sin * sa + t.lon_cos * ca;
    lat += t.lat_sin * sa + t.lat_cos * ca;
    rad += t.rad_sin * sa + t.rad_cos * ca;
  }
  // The angle is not reduced to one turn: at T = 0.9 the part without the series is already about
  // 369.4 degrees.
  const double l = (238.958116 + 144.96 * T + lon * 1e-6) * kDegree;
  const double b = (-3.908239 + lat * 1e-6) * kDegree;
  const double r = 40.7241346 + rad * 1e-7;
  ecliptic[0] = l;
  ecliptic[1] = b;
  ecliptic[2] = r;
  const double x = r * std::cos(b) * std::cos(l), y = r * std::cos(b) * std::sin(l), z = r * std::sin(b);
  const double ce = std::cos(kObliquityJ2000), se = std::sin(kObliquityJ2000);
  // A rotation about the x axis, which points to the equinox shared by both planes, so x is
  // unchanged and the length stays r.
  equatorial[0] = x;
  equatorial[1] = y * ce - z * se;
  equatorial[2] = y * se + z * ce;
}
