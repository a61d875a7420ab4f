// The bound primitive table and the routines beside it: screen clear and
// graphics-controller reset.
#include "graphics/primitives.h"

#include "graphics/gc.h"
#include "graphics/pixelset.h"

PixelRoutines gfx{};

template <int RowBytes>
static constexpr PixelRoutines pixelset{
    putpixel_set<RowBytes>, putpixelsync_set<RowBytes>, plotpixel_set<RowBytes>, drawline_set<RowBytes>,
    plotline_set<RowBytes>, getimage_set<RowBytes>,     putimage_set<RowBytes>,
};

void bindprimitives(int rowbytes) { gfx = rowbytes == 100 ? pixelset<100> : pixelset<80>; }

void clearscreen(int mode) {
  const int count = mode == 16 ? 28000 : mode == 18 ? 38400 : 60000;
  gcset(kGcMode, 0);
  gcset(kGcSetReset, 0);
  gcset(kGcEnableSetReset, 0x0F);
  gcset(kGcFunction, 0);
  gcset(kGcBitMask, 0xFF);
  // Set/reset supplies colour 0 to all four planes: one string store.
  pc::vram_fill(0, 0, static_cast<std::size_t>(count));
  gcset(kGcSetReset, 0);
  gcset(kGcEnableSetReset, 0);
  gcset(kGcBitMask, 0xFF);
}

void resetgc() {
  gcset(kGcSetReset, 0);
  gcset(kGcEnableSetReset, 0);
  gcset(kGcFunction, 0);
  gcset(kGcMode, 0);
  gcset(kGcBitMask, 0xFF);
}

void selectwritemode2() { gcset(kGcMode, 2); }
