// The entry points of one primitive set, instantiated for 80- and 100-byte
// rows; bindprimitives puts one instance into the table.
#pragma once

#include <cstdint>

template <int RowBytes> void putpixel_set(int x, int y, int colour);
template <int RowBytes> void putpixelsync_set(int x, int y, int colour);
template <int RowBytes> void plotpixel_set(int x, int y, int colour);
template <int RowBytes> void plotline_set(int x1, int y1, int x2, int y2);
template <int RowBytes> void drawline_set(int x1, int y1, int x2, int y2, int colour, int function);
template <int RowBytes> uint16_t getimage_set(int x1, int y1, int x2, int y2, uint8_t* buffer);
template <int RowBytes> void putimage_set(const uint8_t* buffer, int x, int y, int function);
