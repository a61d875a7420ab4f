// Atmospheric refraction of what the observer sees, from the zenith to below the horizon.
#pragma once

// The standard air of the refraction here, as in the published tables of
// refraction near the horizon.
inline constexpr double kRefractionPressure_hPa = 1010, kRefractionTemperature_C = 10;

// Given the true (airless) elevation in degrees; returns how far the air
// lifts it, in degrees (34.5 arcminutes at the horizon, 1 at 45 degrees).
// Below about 25 degrees it follows Bennett's formula from the apparent
// elevation h, R = cot(h + 7.31 / (h + 4.4)) arcminutes, inverted by
// Newton's method from Saemundsson's (1.02 cot(h0 + 10.3 / (h0 + 5.11)))
// first guess; above it A tan z + B tan^3 z with ERFA eraRefco's A and B
// (Green 1987, Smart 1977) and one Newton step as in the SOFA observed-place
// routines (Wallace 1998); over 15..25 degrees the two are blended by a
// smooth step (they differ there by 0.08' at most). Below an apparent
// elevation of -1 degree the lift is held at its value there (50').
// Sources: G. G. Bennett, J. Navigation 35, 255 (1982); T. Saemundsson,
// Sky and Telescope 72, 70 (1986), both as J. Meeus gives them
// (Astronomical Algorithms, 2nd ed., ch. 16).
double refraction_deg(double true_elevation_deg);

// Given a direction in the horizon frame (east, north, up; any length);
// returns it in place, unit length, raised toward the zenith in its
// vertical plane by refraction_deg.
void refract(double h[3]);
