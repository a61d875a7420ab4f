// The precise model: apparent places of the Sun, the Moon, the planets and
// the stars and the frames of date for the instant and place of the
// picture, from the theories of ERFA. Chosen with --precise; the simple
// model stays the default (astro/ephemeris.h picks one of the two).
#pragma once

// The years the precise frames, Sun and planets cover. Outside them the
// simple model stands in for everything.
inline constexpr double kPreciseFirstYear = 1000;
inline constexpr double kPreciseEndYear = 3000;

// Given `julday`, `uthours`, `latitude`, `longitude`, `azimuth` and
// `elevation` of the state; prepares the instant (terrestrial time through
// Delta T, the Earth's barycentric position and velocity, the observer's
// place in the celestial frame) and writes `precmat` (GCRS -> true equator
// and equinox of date), `horizmatrix`, `viewmat` and `dateviewmat` in the
// roles SKYMATRICES gives them, from the IAU 2006/2000A precession-nutation
// and the Greenwich apparent sidereal time (UT1 taken as UT, no polar
// motion). Outside kPreciseFirstYear..kPreciseEndYear it runs SKYMATRICES.
// Every other routine here reads the instant this one prepared.
// Source: IERS Conventions 2010 through ERFA eraPnm06a, eraGst06a, eraEpv00.
void precisesky();

// True when the theory of body k (a body::Number) covers the instant
// prepared by precisesky: the planets and the Sun 1000..3000, Pluto's series
// 1885..2099, the Moon's 1000..3000.
bool precisecovers(int k);
// The instant's decimal year (terrestrial time), for the panel's note.
double preciseyear();

// Given body k (a body::Number) that precisecovers; returns in
// dir its apparent direction seen from the observer (light time, annual
// aberration, topocentric, on the GCRS axes, which `precmat` carries to the
// true equator of date) and its distance from the observer in AU.
// Source: VSOP87 (Bretagnon and Francou 1988, astro/vsop87.h) for Mercury to Neptune, eraMoon98
// (Meeus 1998, ELP2000-82B truncated) for the Moon, eraEpv00 for the Earth,
// plutoseries (Meeus 1998) for Pluto; eraAb for the aberration.
double precisebody(int k, double dir[3]);

// The Moon's distance from the Earth's centre in Earth radii (6378.137 km).
double precisemoondistance();

// Given catalogue star s; returns in dir its apparent direction on the GCRS
// axes: the catalogue's J2000 vector moved by its proper motion per Julian
// century to `tcent`, then annual aberration (stellar parallax neglected).
// Outside the years of the frames: stardirection. False for a star without
// a direction, as stardirection.
bool precisestar(int s, double dir[3]);

// Given an apparent direction on the GCRS axes; returns it in place as the
// observer sees it through standard air (refraction), still on those axes.
// Outside the years of the frames it is left as it is.
void preciseobserved(double dir[3]);
