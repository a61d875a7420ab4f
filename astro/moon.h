// The Moon: distance and topocentric direction from the lunar series `mooncof`.
#pragma once

// Distance of the Moon from the Earth's centre, Earth radii, at T (Julian
// centuries since J2000.0), from the horizontal-parallax series.
double moondistance(double T);

// Geocentric equatorial position of the Moon in Earth radii at T (treated as
// J2000 like every body); returns its length.
double moongeocentric(double T, double v[3]);

// Topocentric unit direction of the Moon, equatorial (treated as J2000 like
// every body), for an observer at `latitude` degrees under local sidereal time
// `lsthours`, at T. Returns the geocentric distance in Earth radii.
double moondirection(double T, double lsthours, double latitude, double dir[3]);
