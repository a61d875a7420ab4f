// The symbol tables of stars and objects and the clipped cross.
#include "skymap/symbols.h"

#include "control/state.h"
#include "data/arrays.h"
#include "graphics/primitives.h"
#include "skymap/projection.h"

namespace {

constexpr Symbol kWhiteCross{15, 15};

// Classes 0..41; classes below 0 and above 41 are the white cross.
constexpr Symbol kStarTable[42] = {
    kWhiteCross, {7, 15}, {8, 15}, {3, 15}, {7, 8},  {kNoArms, 15}, {1, 8},
    {kNoArms, 6}, {kNoArms, 2}, {kNoArms, 7},
    {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8},  // 10..14
    {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8},  // 15..19
    {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8},  // 20..24
    {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8},  // 25..29
    {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8},  // 30..34
    {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8}, {kNoArms, 8},  // 35..39
    {4, 15},      {15, 9},  // the marked stars
};

}  // namespace

Symbol starsymbol(int starclass) {
  if (starclass <= 0 || starclass > 41) return kWhiteCross;
  return kStarTable[starclass];
}

// Objects share the star table except that type 6 has a white centre, types
// 10 and 11 stay single dark grey pixels and 12..39 are white crosses.
Symbol objectsymbol(int type) {
  if (type == 6) return {1, 15};
  if (type >= 12 && type <= 39) return kWhiteCross;
  return starsymbol(type);
}

void plotcross(int x, int y, Symbol symbol) {
  if (symbol.arms != kNoArms) {
    if (y > g.maptop) gfx.plotpixel(x, y - 1, symbol.arms);
    if (horizbrdr[x] > y) gfx.plotpixel(x, y + 1, symbol.arms);
    if (x > g.mapleft && horizbrdr[x - 1] >= y) gfx.plotpixel(x - 1, y, symbol.arms);
    if (x < g.mapright && horizbrdr[x + 1] >= y) gfx.plotpixel(x + 1, y, symbol.arms);
  }
  gfx.plotpixel(x, y, symbol.centre);
}

void plotsymbol(int x, int y, int type) {
  if (!onmap(x, y)) return;
  selectwritemode2();
  plotcross(x, y, objectsymbol(type));
  resetgc();
}
