// Operation 1: a rectangle of the screen, plane by plane, into a capture file.
#include <algorithm>
#include <cstdio>

#include "capture/capturefile.h"
#include "capture/pixvault.h"
#include "pc/pc.h"

namespace {

// The corners sorted and cut to the screen of `mode`, so that no read leaves
// the rows and columns the mode shows. False when nothing of it is on screen.
bool cliptoscreen(const int* corners, int mode, CaptureHeader& header) {
  const int x1 = std::max(std::min(corners[0], corners[2]), 0);
  const int x2 = std::min(std::max(corners[0], corners[2]), rowbytesformode(mode) - 1);
  const int y1 = std::max(std::min(corners[1], corners[3]), 0);
  const int y2 = std::min(std::max(corners[1], corners[3]), screenrowsformode(mode) - 1);
  if (x1 > x2 || y1 > y2) return false;
  header = {static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
            static_cast<int16_t>(y2), static_cast<int16_t>(mode)};
  return true;
}

void copyplane(const CaptureHeader& h, int rowbytes, uint8_t* buffer) {
  for (int y = h.y1; y <= h.y2; ++y) {
    for (int x = h.x1; x <= h.x2; ++x) *buffer++ = pc::vram_read(static_cast<uint16_t>(y * rowbytes + x));
  }
}

}  // namespace

void savescreen(const char* filename, int ncorners, const int* corners) {
  const int mode = getmode();
  if (!isplanarmode(mode)) {
    printmoderefusal(mode);
    return;
  }
  if (ncorners < 4) {
    printusage();
    return;
  }
  CaptureHeader header;
  if (!cliptoscreen(corners, mode, header)) {
    pc::print("The rectangle lies outside the screen\nNothing Saved");
    return;
  }
  std::FILE* file = std::fopen(filename, "wb");
  if (file == nullptr) {
    pc::print("Unable to open %s\nNothing Saved", filename);
    return;
  }
  bool written = writecaptureheader(file, header);
  const auto blockbytes = static_cast<std::size_t>(capturewidth(header) * captureheight(header));
  auto* buffer = static_cast<uint8_t*>(pc::far_malloc(blockbytes));
  if (buffer == nullptr) {
    pc::print("Unable to get memory for <pixvault> buffer\n<pixvault ended\n");
    std::fclose(file);
    return;
  }
  for (int plane = 0; plane < 4; ++plane) {
    // Each colour leaves the plane being read alone: the text never enters the file.
    const int colour = ((2 << plane) % 15) | 0x80;
    drawprogress(colour);
    pc::outb(pc::kPortGcIndex, pc::kGcReadMap);
    pc::outb(pc::kPortGcData, static_cast<uint8_t>(plane));
    copyplane(header, rowbytesformode(mode), buffer);
    written = written && std::fwrite(buffer, 1, blockbytes, file) == blockbytes;
    drawprogress(colour);
  }
  pc::far_free(buffer);
  if (std::fclose(file) != 0 || !written) pc::print("Unable to write %s\nThe file is incomplete", filename);
}
