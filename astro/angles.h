// The program's own angle factors: degrees, hours and arcseconds to radians
// and back, and the full turn.
//
// These are the program's values, kept on purpose. Most are pi/180, 2 pi and
// their kin cut to a few digits, and the degree of the observer, the
// elements and the grid (0.017453278) is not even that: it lies 8e-7 of
// itself below pi/180. Every direction the map draws and the grid labels,
// the view that find turns to and writes into kosmini.dat, the right
// ascension and declination of the information box, and with them the
// pictures and saved files that the tests hold to the byte, come from these
// numbers; "mending" one to the exact value changes all of them. Code that
// is not part of those sums (the precise model) uses the exact values.
#pragma once

namespace angle {

// Degrees to radians: the observer's latitude, azimuth and elevation, the
// orbital elements of the constants file, the Moon's parallax, the grid.
inline constexpr double deg_to_rad = 0.017453278;
// Its inverse (1 / deg_to_rad): find's turn to an object, the grid's range.
inline constexpr double rad_to_deg = 57.29582717928403;
// Sidereal hours to radians (15 deg_to_rad).
inline constexpr double hour_to_rad = 0.26179916999999997;
// The full turn that angles are reduced by, and its inverse.
inline constexpr double turn = 6.2831853;
inline constexpr double per_turn = 0.15915494327375637;
// The obliquity and precession series: their phases in degrees and
// amplitudes in arcseconds, and the shorter turn of the precession series.
inline constexpr double series_deg_to_rad = 0.017453292;
inline constexpr double arcsec_to_rad = 4.8481368e-06;
inline constexpr double precession_turn = 6.283185;
// The right ascension (hours) and declination (degrees) of date that the
// information box shows.
inline constexpr double rad_to_ra_hours = 3.819718634;
inline constexpr double rad_to_dec_deg = 57.29577951;
// The horizon's tilt with the elevation of the view (1 / 57.29578).
inline constexpr double horizon_deg_to_rad = 0.01745329237161969;

}  // namespace angle
