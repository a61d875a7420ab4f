// Single pixels in write mode 2: one write sets all four planes under a
// one-bit mask; the batch entry leaves the mode setting to its caller.
#include "graphics/gc.h"
#include "graphics/pixelset.h"

template <int RowBytes>
void plotpixel_set(int x, int y, int colour) {
  gcset(kGcBitMask, pixelmask(x));
  latchwrite(pixeloffset(x, y, RowBytes), static_cast<uint8_t>(colour));
}

template <int RowBytes>
void putpixel_set(int x, int y, int colour) {
  gcset(kGcBitMask, pixelmask(x));
  gcset(kGcMode, 2);
  latchwrite(pixeloffset(x, y, RowBytes), static_cast<uint8_t>(colour));
  gcset(kGcBitMask, 0xFF);
  gcset(kGcMode, 0);
}

template <int RowBytes>
void putpixelsync_set(int x, int y, int colour) {
  constexpr uint8_t kVerticalRetrace = 0x08;
  gcset(kGcBitMask, pixelmask(x));
  gcset(kGcMode, 2);
  while ((pc::inb(pc::kPortInputStatus1) & kVerticalRetrace) == 0) {
  }
  latchwrite(pixeloffset(x, y, RowBytes), static_cast<uint8_t>(colour));
  gcset(kGcBitMask, 0xFF);
  gcset(kGcMode, 0);
}

template void plotpixel_set<80>(int, int, int);
template void plotpixel_set<100>(int, int, int);
template void putpixel_set<80>(int, int, int);
template void putpixel_set<100>(int, int, int);
template void putpixelsync_set<80>(int, int, int);
template void putpixelsync_set<100>(int, int, int);
