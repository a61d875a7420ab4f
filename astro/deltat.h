// Delta T, the difference between terrestrial time and universal time.
#pragma once

// Given a Julian date of universal time; returns TT - UT in seconds.
// Validity: the polynomials follow the observed and extrapolated values
// within about a second since 1900, a few tens of seconds around 1000 and
// 3000, and grow to hours of uncertainty in the far past and future, where
// the long-term parabola stands alone.
// Source: Espenak and Meeus 2006, "Five Millennium Canon of Solar Eclipses"
// (NASA TP-2006-214141), polynomial expressions for Delta T.
double deltat_s(double jd_ut);
