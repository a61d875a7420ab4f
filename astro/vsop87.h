// The VSOP87 planetary theory (version B) for the planets Mercury to
// Neptune of the precise model: heliocentric positions on the GCRS axes.
#pragma once

struct Vsop87Term {
  double a, b, c;  // a cos(b + c tau), tau in Julian millennia from J2000 (TDB)
};
struct Vsop87Series {
  const Vsop87Term* terms;
  int count;
};
// The series of one planet: longitude, latitude, radius, each by power of tau.
inline constexpr int kVsop87Powers = 6;
struct Vsop87Planet {
  int body;  // bodyname number
  Vsop87Series coordinates[3][kVsop87Powers];
};
extern const Vsop87Planet kVsop87Planets[];
extern const int kVsop87PlanetCount;

// Given planet k (bodyname order: Mercury, Venus, Mars to Neptune) and the
// terrestrial time tt1 + tt2 (Julian date, two parts; TDB taken as TT);
// returns in pos its heliocentric place
// (AU) on the GCRS axes: VSOP87's J2000 ecliptic turned onto the equator by
// the rotation the theory's authors give (frame bias, 0.02", left out).
void vsop87position(int k, double tt1, double tt2, double pos[3]);
