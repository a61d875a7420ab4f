// Straight lines through set/reset and the latches: each byte is read once
// and written once whatever the colour; x-major lines gather the pixels of a
// byte into one bit mask before writing it.
#include <cstdlib>
#include <utility>

#include "graphics/gc.h"
#include "graphics/pixelset.h"
#include "graphics/primitives.h"

// Writes one byte under the given bit mask (set/reset supplies the colour).
static inline void maskedwrite(uint16_t offset, uint8_t mask) {
  gcset(kGcBitMask, mask);
  latchwrite(offset, 0xFF);
}

template <int RowBytes>
static void verticalline(int x, int y1, int y2) {
  if (y2 < y1) std::swap(y1, y2);
  // The column is the same in every row, so one mask set before the loop serves the whole line.
  gcset(kGcBitMask, pixelmask(x));
  uint16_t offset = pixeloffset(x, y1, RowBytes);
  for (int y = y1; y <= y2; ++y, offset = static_cast<uint16_t>(offset + RowBytes)) {
    latchwrite(offset, 0xFF);
  }
}

// x1 <= x2.
template <int RowBytes>
static void horizontalline(int x1, int x2, int y) {
  const auto leftmask = static_cast<uint8_t>(0xFF >> (x1 & 7));
  // For x1 = 3 and x2 = 17 the masks are 0x1F and 0xC0: pixels 3 to 7 of the first byte, 16 and 17
  // of the last.
  const auto rightmask = static_cast<uint8_t>(0xFF << (7 - (x2 & 7)));
  uint16_t offset = pixeloffset(x1, y, RowBytes);
  int wholebytes = (x2 >> 3) - (x1 >> 3);
  if (wholebytes == 0) {
    // With both ends in one byte the masks are combined; two separate writes under exclusive-or
    // would flip the shared pixels twice.
    maskedwrite(offset, leftmask & rightmask);
    return;
  }
  // An aligned left end needs no mask and is counted among the full bytes; the last byte is left
  // to the final write even when it is full.
  if ((x1 & 7) != 0) {
    maskedwrite(offset++, leftmask);
    --wholebytes;
  }
  gcset(kGcBitMask, 0xFF);
  for (; wholebytes > 0; --wholebytes) latchwrite(offset++, 0xFF);
  maskedwrite(offset, rightmask);
}

// Bresenham from (x1, y1) rightwards: a = major length, b = minor length.
template <int RowBytes>
static void slopedline(int x1, int y1, int dx, int dy) {
  const int rowstep = dy < 0 ? -RowBytes : RowBytes;
  dy = std::abs(dy);
  uint16_t offset = pixeloffset(x1, y1, RowBytes);
  uint8_t bit = pixelmask(x1);
  if (dx >= dy) {
    const int a = dx, b = dy;
    // The sign of e decides the minor step. With a = 5 and b = 2 it runs -1, 3, -3, 1, -5, -1, so
    // the row changes after the second and fourth pixels.
    int e = 2 * b - a;
    uint8_t mask = 0;
    for (int count = a + 1; count > 0; --count) {
      mask |= bit;
      const bool lastinbyte = bit == 0x01;
      bit = static_cast<uint8_t>(bit == 0x01 ? 0x80 : bit >> 1);
      const bool newrow = e >= 0;
      // The gathered pixels must go out before offset moves to another byte or row, and after the
      // last pixel.
      if (lastinbyte || newrow || count == 1) {
        maskedwrite(offset, mask);
        mask = 0;
      }
      if (lastinbyte) ++offset;
      if (newrow) {
        offset = static_cast<uint16_t>(offset + rowstep);
        e += 2 * b - 2 * a;
      } else {
        e += 2 * b;
      }
    }
  } else {
    // Here each pixel has its own row, so nothing can be gathered; the mask changes only when the
    // column does.
    const int a = dy, b = dx;
    int e = 2 * b - a;
    gcset(kGcBitMask, bit);
    for (int count = a + 1; count > 0; --count) {
      latchwrite(offset, 0xFF);
      offset = static_cast<uint16_t>(offset + rowstep);
      if (e < 0) {
        e += 2 * b;
        continue;
      }
      e += 2 * b - 2 * a;
      if (bit == 0x01) ++offset;
      bit = static_cast<uint8_t>(bit == 0x01 ? 0x80 : bit >> 1);
      gcset(kGcBitMask, bit);
    }
  }
}

template <int RowBytes>
void plotline_set(int x1, int y1, int x2, int y2) {
  int dx = x2 - x1;
  if (dx == 0) {
    verticalline<RowBytes>(x1, y1, y2);
  } else {
    // Both ends are exchanged together, so a line drawn from either end covers the same pixels and
    // a second exclusive-or pass erases it.
    if (dx < 0) {
      std::swap(x1, x2);
      std::swap(y1, y2);
      dx = -dx;
    }
    const int dy = y2 - y1;
    if (dy == 0) {
      horizontalline<RowBytes>(x1, x2, y1);
    } else {
      slopedline<RowBytes>(x1, y1, dx, dy);
    }
  }
}

template <int RowBytes>
void drawline_set(int x1, int y1, int x2, int y2, int colour, int function) {
  selectlinecolour(colour, function);
  plotline_set<RowBytes>(x1, y1, x2, y2);
  endlines();
}

void selectlinecolour(int colour, int function) {
  gcset(kGcSetReset, static_cast<uint8_t>(colour));
  // All four planes take the set/reset colour, so the 0xFF data byte has no effect. This relies on
  // write mode 0, which is not set here; mode 2 would take that byte as colour 15.
  gcset(kGcEnableSetReset, 0x0F);
  gcset(kGcFunction, static_cast<uint8_t>(function));
}

void endlines() {
  gcset(kGcSetReset, 0);
  gcset(kGcEnableSetReset, 0);
  gcset(kGcFunction, 0);
  // The line routines leave their last mask behind, which would confine later writes to those
  // pixels.
  gcset(kGcBitMask, 0xFF);
}

// The template bodies are in this source file, so another row width needs its own instantiation
// here to link.
template void plotline_set<80>(int, int, int, int);
template void plotline_set<100>(int, int, int, int);
template void drawline_set<80>(int, int, int, int, int, int);
template void drawline_set<100>(int, int, int, int, int, int);
