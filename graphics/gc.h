// Register indices and index/value port writes of the graphics controller
// and the sequencer, shared by every drawing routine.
#pragma once

#include <cstdint>

#include "pc/adapter.h"

// The register indices are the machine's (pc/machine.h).
using pc::kGcSetReset, pc::kGcEnableSetReset, pc::kGcFunction, pc::kGcReadMap, pc::kGcMode, pc::kGcDontCare,
    pc::kGcBitMask, pc::kSeqMapMask;

// One index/value pair to port 3CEh (index in the low byte).
inline void gcset(uint8_t index, uint8_t value) {
  pc::outw(pc::kPortGcIndex, static_cast<uint16_t>(index | (value << 8)));
}
inline void seqset(uint8_t index, uint8_t value) {
  pc::outw(pc::kPortSequencerIndex, static_cast<uint16_t>(index | (value << 8)));
}

// Byte offset of pixel (x, y) in the A000h window and its one-bit mask.
inline uint16_t pixeloffset(int x, int y, int rowbytes) {
  return static_cast<uint16_t>(y * rowbytes + (x >> 3));
}
inline uint8_t pixelmask(int x) { return static_cast<uint8_t>(0x80 >> (x & 7)); }

// Read the byte (loading the latches) and write it back: with set/reset
// enabled, or in write mode 2, the value written does not matter.
inline void latchwrite(uint16_t offset, uint8_t value) {
  pc::vram_read(offset);
  pc::vram_write(offset, value);
}
