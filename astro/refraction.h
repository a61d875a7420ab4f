// Atmospheric refraction of what the observer sees near and above the horizon.
#pragma once

// Given a direction in the horizon frame (east, north, up; any length);
// returns it in place, unit length, raised toward the zenith by the
// refraction of standard air (1013.25 hPa, 15 C, dry, light of 0.55 um).
// Validity: A tan z + B tan^3 z with one Newton step: within a second of arc
// above 15 degrees and about an arcminute at 5 degrees; below about 3
// degrees (and under the horizon) the lift is held at its value there,
// about 11 arcminutes, where real refraction grows to 35 at the horizon.
// Source: the coefficients from ERFA eraRefco (Green 1987, Smart 1977
// model); the Newton step and the limits as in the SOFA observed-place
// routines (Wallace 1998).
void refract(double h[3]);
