// Operation 2: a capture file back onto the screen, plane by plane, in the
// mode it was saved in; a key press brings back the mode found before.
#include <algorithm>
#include <span>
#include <cstdio>
#include <cstring>

#include "capture/capturefile.h"
#include "capture/pixvault.h"
#include "pc/pc.h"

namespace {

void setgc(uint8_t index, uint8_t value) {
  pc::outb(pc::kPortGcIndex, index);
  pc::outb(pc::kPortGcData, value);
}

void setmapmask(uint8_t planes) {
  pc::outb(pc::kPortSequencerIndex, pc::kSeqMapMask);
  pc::outb(pc::kPortSequencerData, planes);
}

// Write mode 0, no set/reset, no rotation or function, every bit: each byte
// written reaches the enabled plane unchanged.
void selectplainwrites() {
  setgc(pc::kGcEnableSetReset, 0x00);
  setgc(pc::kGcFunction, 0x00);
  setgc(pc::kGcMode, 0x00);
  setgc(pc::kGcBitMask, 0xFF);
}

// The rows and columns of the stored rectangle moved to (left, top) that lie
// on the screen of `mode`; the rest of the buffer is skipped.
void putplane(const uint8_t* buffer, long width, long height, long left, long top, int mode) {
  const int rowbytes = rowbytesformode(mode);
  const long firstx = std::max(left, 0L);
  const long lastx = std::min(left + width - 1, static_cast<long>(rowbytes - 1));
  const long firsty = std::max(top, 0L);
  const long lasty = std::min(top + height - 1, static_cast<long>(screenrowsformode(mode) - 1));
  for (long y = firsty; y <= lasty; ++y) {
    if (firstx > lastx) break;
    const uint8_t* row = buffer + (y - top) * width;
    pc::vram_write_span(static_cast<uint16_t>(y * rowbytes + firstx),
                        std::span(row + (firstx - left), static_cast<std::size_t>(lastx - firstx + 1)));
  }
}

}  // namespace

int loadcapture(const char* filename, int dx, int dy) {
  std::FILE* file = std::fopen(filename, "rb");
  if (file == nullptr) {
    pc::print("Unable to open %s\nReturning to Caller", filename);
    return -1;
  }
  // A file from outside is checked whole before the screen is touched.
  CaptureHeader header;
  if (const char* problem = readcaptureheader(file, header)) {
    pc::print("Unable to restore %s\n%s\nReturning to Caller", filename, problem);
    std::fclose(file);
    return -1;
  }
  const long width = capturewidth(header);
  const long height = captureheight(header);
  const auto blockbytes = static_cast<std::size_t>(width * height);
  auto* buffer = static_cast<uint8_t*>(pc::far_malloc(blockbytes));
  if (buffer == nullptr) {
    pc::print("Unable to get memory for <pixvault> buffer\n<pixvault ended\n");
    std::fclose(file);
    return -1;
  }
  const int oldmode = getmode();
  if (!setmode(header.mode)) {
    pc::print("Unable to set video mode %d\nReturning to Caller", header.mode);
    pc::far_free(buffer);
    std::fclose(file);
    return -1;
  }
  selectplainwrites();
  for (int plane = 0; plane < 4; ++plane) {
    // The size was checked; a file cut short meanwhile leaves zeros, not old bytes.
    const std::size_t got = std::fread(buffer, 1, blockbytes, file);
    std::memset(buffer + got, 0, blockbytes - got);
    setmapmask(static_cast<uint8_t>(1 << plane));
    putplane(buffer, width, height, long{header.x1} + dx, long{header.y1} + dy, header.mode);
  }
  setgc(pc::kGcColourCompare, 0);
  setgc(pc::kGcReadMap, 0);
  setmapmask(0x0F);
  pc::far_free(buffer);
  std::fclose(file);
  return oldmode;
}

void restorescreen(const char* filename, int dx, int dy) {
  const int oldmode = loadcapture(filename, dx, dy);
  if (oldmode < 0) return;
  while (!pc::kbhit()) {
  }
  setmode(oldmode);
}
