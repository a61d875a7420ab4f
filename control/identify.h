// Identification: the object nearest to a point of the map, named on the
// message line below it.
#pragma once

// `objsel` values from 5000 up name nothing (kNoObject is the usual one).
inline constexpr int kObjectLimit = 5000;

// The object at (x, y), named on the message line: the nearest body within
// a city-block distance of 4 pixels, else the nearest of the first n visible
// stars within it. Returns a star index, -1 - i for body i, or kNoObject.
int identify(int x, int y, int n);
