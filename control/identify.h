// Identification: the object nearest to a point of the map, named on the
// message line below it.
#pragma once

// `objsel` values from 5000 up name nothing (kNoObject is the usual one).
inline constexpr int kObjectLimit = 5000;

// The object nearest to (x, y) within a city-block distance of 4 pixels
// among the bodies and the first n visible stars, named on the message line.
// Returns a star index, -1 - i for body i, or kNoObject.
int identify(int x, int y, int n);
