// Pluto's heliocentric position from a periodic series in the arguments of
// Jupiter, Saturn and Pluto.
#pragma once

// The years the series covers (first inclusive, last exclusive).
inline constexpr double kPlutoSeriesFirstYear = 1885;
inline constexpr double kPlutoSeriesEndYear = 2100;

// Given a Julian date of terrestrial time (two parts, summed); returns in
// ecliptic Pluto's heliocentric ecliptic longitude and latitude (radians)
// and radius vector (AU), mean ecliptic and equinox J2000.0 (FK5), and in
// equatorial the heliocentric position in AU on the J2000.0 mean equator.
// Validity: 1885..2099 only, where it stays within about a second of arc of
// the numerical integration it was fitted to; outside it diverges quickly.
// Source: Meeus, Astronomical Algorithms (2nd ed. 1998), chapter 37, a
// fit by Chapront and Francou to DE200 (43 terms).
void plutoseries(double tt1, double tt2, double ecliptic[3], double equatorial[3]);
