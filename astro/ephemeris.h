// The positions of the picture from the model in use: the simple one by
// default, the precise one (astro/precise.h) when the program was started
// with --precise. The map, find and the information box ask here.
#pragma once

// What a direction is for. Observed: as the observer sees it, through the
// air (what the map draws and find turns to). Apparent: of date, without
// refraction (the right ascension and declination of the box). The
// simple model knows no refraction and gives the same for both.
enum class Seen { observed, apparent };

// Before anything is drawn in a redraw: SKYMATRICES, or the precise frames.
void skyframes();

// Catalogue star s at `tcent`: stardirection, or the precise place; false
// for a star without a direction, as stardirection.
bool starplace(int s, double dir[3], Seen seen = Seen::observed);

// Sun or planet k (below body::heliocentric): the simple model's geocentric
// direction with obliquity eps and the Earth at earthpos (PLANETPOS of
// body::earth), or the
// precise place. Returns the distance in AU.
double bodyplace(int k, double eps, const double earthpos[3], double dir[3], Seen seen = Seen::observed);
double bodyplace(int k, double eps, double dir[3], Seen seen = Seen::observed);

// The Moon seen by the observer: moondirection at `tcent`, `lsthours`,
// `latitude`, or the precise place. Returns the distance from the Earth's
// centre in Earth radii.
double moonplace(double dir[3], Seen seen = Seen::observed);

// True when the precise model is on but body k (any body::Number) is placed by the
// simple model at the instant of the last skyframes (outside its theory's years).
bool simplestandsin(int k);
