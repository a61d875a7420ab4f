// Point symbols of the map: the star symbols by display class, the object
// symbols of the planets, and the five-pixel cross both are drawn with.
#pragma once

#include <cstdint>

// A cross with arms in `arms` and its centre in `centre`, or a single pixel
// when `arms` is kNoArms.
struct Symbol {
  int8_t arms;
  uint8_t centre;
};
inline constexpr int8_t kNoArms = -1;

Symbol starsymbol(int starclass);
Symbol objectsymbol(int type);

// Draws a symbol whose centre has passed onmap; each arm is drawn only where
// it stays on the map and above the horizon. Expects write mode 2 selected.
void plotcross(int x, int y, Symbol symbol);

// One object symbol (planets) in its own write-mode-2 batch.
void plotsymbol(int x, int y, int type);
