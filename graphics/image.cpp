// Rectangle copies between the screen and an image buffer, one plane at a
// time: Read Map Select to read a plane, Map Mask to write one.
//
// Buffer: rows (16-bit), bytes per row (16-bit), last-byte mask (8-bit),
// then the rows of planes 3, 2, 1, 0, each row left-aligned.
#include <cstring>

#include "graphics/gc.h"
#include "graphics/pixelset.h"

static constexpr int kHeaderBytes = 5;

struct ImageHeader {
  uint16_t rows, rowbytes;
  uint8_t lastmask;
};

static void writeheader(uint8_t* buffer, const ImageHeader& h) {
  std::memcpy(buffer, &h.rows, 2);
  std::memcpy(buffer + 2, &h.rowbytes, 2);
  buffer[4] = h.lastmask;
}

static ImageHeader readheader(const uint8_t* buffer) {
  ImageHeader h{};
  std::memcpy(&h.rows, buffer, 2);
  std::memcpy(&h.rowbytes, buffer + 2, 2);
  h.lastmask = buffer[4];
  return h;
}

template <int RowBytes>
uint16_t getimage_set(int x1, int y1, int x2, int y2, uint8_t* buffer) {
  const ImageHeader h{static_cast<uint16_t>(y2 - y1 + 1), static_cast<uint16_t>(((x2 - x1) >> 3) + 1),
                      static_cast<uint8_t>(0xFF << (7 - ((x2 - x1) & 7)))};
  writeheader(buffer, h);
  const int shift = x1 & 7;
  uint8_t* out = buffer + kHeaderBytes;
  gcset(kGcMode, 0);
  for (int plane = 3; plane >= 0; --plane) {
    gcset(kGcReadMap, static_cast<uint8_t>(plane));
    uint16_t rowstart = pixeloffset(x1, y1, RowBytes);
    for (int row = 0; row < h.rows; ++row, rowstart = static_cast<uint16_t>(rowstart + RowBytes)) {
      uint16_t offset = rowstart;
      for (int col = 0; col < h.rowbytes; ++col, ++offset) {
        const unsigned pair = (pc::vram_read(offset) << 8) | pc::vram_read(static_cast<uint16_t>(offset + 1));
        *out++ = static_cast<uint8_t>(pair >> (8 - shift));
      }
      out[-1] &= h.lastmask;
    }
  }
  return static_cast<uint16_t>(kHeaderBytes + 4 * h.rows * h.rowbytes);
}

// One source row into the screen at bit `shift` of `offset`: destination byte
// k takes the low bits of source byte k-1 and the high bits of source byte k,
// under the same split of the row's pixel mask.
static void putrow(const uint8_t* src, int nbytes, uint8_t lastmask, uint16_t offset, int shift) {
  uint8_t prevdata = 0, prevmask = 0, bitmask = 0xFF;
  gcset(kGcBitMask, bitmask);
  for (int k = 0; k <= nbytes; ++k, ++offset) {
    const uint8_t data = k < nbytes ? src[k] : 0;
    const uint8_t rowmask = k < nbytes - 1 ? 0xFF : k == nbytes - 1 ? lastmask : 0;
    const auto mask = static_cast<uint8_t>((prevmask << (8 - shift)) | (rowmask >> shift));
    const auto value = static_cast<uint8_t>((prevdata << (8 - shift)) | (data >> shift));
    prevdata = data;
    prevmask = rowmask;
    if (mask == 0) continue;
    if (mask != bitmask) gcset(kGcBitMask, bitmask = mask);
    latchwrite(offset, value);
  }
}

template <int RowBytes>
void putimage_set(const uint8_t* buffer, int x, int y, int function) {
  const ImageHeader h = readheader(buffer);
  const int shift = x & 7;
  const bool aligned = shift == 0 && h.lastmask == 0xFF;
  const uint8_t* src = buffer + kHeaderBytes;
  gcset(kGcFunction, static_cast<uint8_t>(function));
  gcset(kGcMode, 0x08);     // read mode 1: with Colour Don't Care 0 every read is FFh
  gcset(kGcDontCare, 0);
  gcset(kGcBitMask, 0xFF);
  for (int planebit = 8; planebit >= 1; planebit >>= 1) {
    seqset(kSeqMapMask, static_cast<uint8_t>(planebit));
    uint16_t rowstart = pixeloffset(x, y, RowBytes);
    for (int row = 0; row < h.rows; ++row, rowstart = static_cast<uint16_t>(rowstart + RowBytes)) {
      if (aligned) {
        uint16_t offset = rowstart;
        for (int col = 0; col < h.rowbytes; ++col, ++offset) {
          pc::vram_write(offset, src[col] & pc::vram_read(offset));
        }
      } else {
        putrow(src, h.rowbytes, h.lastmask, rowstart, shift);
      }
      src += h.rowbytes;
    }
  }
  seqset(kSeqMapMask, 0x0F);
  gcset(kGcFunction, 0);
  gcset(kGcMode, 0);
  gcset(kGcDontCare, 0x0F);
  gcset(kGcBitMask, 0xFF);
}

template uint16_t getimage_set<80>(int, int, int, int, uint8_t*);
template uint16_t getimage_set<100>(int, int, int, int, uint8_t*);
template void putimage_set<80>(const uint8_t*, int, int, int);
template void putimage_set<100>(const uint8_t*, int, int, int);
