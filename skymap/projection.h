// The one projection of the map: a sky direction to a pixel, and the clip
// test every point drawer applies before it plots.
#pragma once

#include <cstdint>

// Pixels per direction cosine across the line of sight, fixed for one
// drawing pass (they follow hfield, vfield and the map half sizes).
struct ViewScale {
  double xscale, yscale;
};
ViewScale viewscale();

// A view-frame vector (right, down, depth) in front of the observer and strictly inside the field on both axes.
bool infield(const double view[3]);
// Pixel of a view-frame direction: the sum is formed in double precision
// and cut toward zero.
int16_t mapx(double right, ViewScale k);
int16_t mapy(double down, ViewScale k);

// The whole projection of a unit vector s in the J2000 frame, handing back
// its view-frame vector (right, down, depth) too; false when it is behind
// the observer or outside the field.
bool projectview(const double s[3], double view[3], int16_t& x, int16_t& y);

// Inside the map rectangle and not below the horizon line.
bool onmap(int x, int y);
