// The EGA/VGA adapter as the programs see it: I/O ports and the 64 KiB
// window at A000h, with graphics-controller, sequencer and latch semantics.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "pc/machine.h"
#include "pc/speaker.h"

namespace pc {

inline constexpr uint16_t kPortSequencerIndex = 0x3C4;
inline constexpr uint16_t kPortSequencerData = 0x3C5;
inline constexpr uint16_t kPortGcIndex = 0x3CE;
inline constexpr uint16_t kPortGcData = 0x3CF;
inline constexpr uint16_t kPortInputStatus1 = 0x3DA;

uint8_t inb(uint16_t port);

// Vertical retrace in machine time: 70 Hz refresh, retrace at the start of a frame.
inline constexpr uint64_t kFrameUs = 14286;
inline constexpr uint64_t kRetraceUs = 1000;

namespace detail {
// The four planes are handled together as the four bytes of one word (plane
// p in byte p), so a write costs a few word operations, not four loops.
inline constexpr uint32_t kEveryPlane = 0x01010101u;

// Each bit of a colour nibble spread to the whole byte of its plane.
inline uint32_t expand_nibble(uint8_t bits) {
  static constexpr auto kTable = [] {
    std::array<uint32_t, 16> table{};
    for (unsigned n = 0; n < 16; ++n)
      for (unsigned p = 0; p < 4; ++p)
        if ((n >> p) & 1) table[n] |= 0xFFu << (8 * p);
    return table;
  }();
  return kTable[bits & 0x0F];
}

inline uint32_t apply_function(uint32_t value, uint32_t latch, uint8_t function) {
  switch (function) {
    case 1: return value & latch;
    case 2: return value | latch;
    case 3: return value ^ latch;
    default: return value;
  }
}

inline uint8_t rotate_right(uint8_t value, unsigned count) {
  count &= 7;
  return count ? static_cast<uint8_t>((value >> count) | (value << (8 - count))) : value;
}

// The registers' write path in the form of GraphicsController::DecodedWrite.
// Replace or exclusive-or with no rotation in write modes 0 and 2 (every
// drawing routine's states) becomes masks; the rest keeps the whole
// controller. Write mode 2 replacing in every plane, each pixel of a star,
// gets a path of its own.
inline GraphicsController::DecodedWrite decode_write(const std::array<uint8_t, 9>& r, uint8_t map_mask) {
  using Path = GraphicsController::DecodedWrite::Path;
  GraphicsController::DecodedWrite w;
  const uint8_t mode = r[kGcMode] & 3;
  const uint8_t function = (r[kGcFunction] >> 3) & 3;
  const bool general = (r[kGcFunction] & 7) != 0 || function == 1 || function == 2 || mode == 1 || mode == 3;
  if (mode == 2) {
    w.from_colour = ~0u;
    w.from_data = 0;
  } else {
    const uint32_t enable = expand_nibble(r[kGcEnableSetReset]);
    w.fixed = expand_nibble(r[kGcSetReset]) & enable;
    w.from_data = ~enable;
  }
  w.from_latch = function == 3 ? 0 : ~0u;
  w.bit_mask = r[kGcBitMask] * kEveryPlane;
  if (general)
    w.path = Path::general;
  else if (mode == 2 && function == 0 && (map_mask & 0x0F) == 0x0F)
    w.path = Path::colour;
  else
    w.path = Path::masks;
  return w;
}

// Set/Reset, Enable Set/Reset, Data Rotate and Mode: the registers the
// decoded write path is made from, besides the Map Mask and the Bit Mask,
// which changes before nearly every pixel and so only changes its own part.
inline constexpr uint16_t kDecodedRegisters = 1u << kGcSetReset | 1u << kGcEnableSetReset | 1u << kGcFunction |
                                              1u << kGcMode;
}  // namespace detail

namespace detail {
// The decoded write path made again from the registers, out of line: the
// registers it comes from change seldom, and the port writes that change
// them stay small enough to be inline everywhere.
void redecode_write(MachineBlock& m);

// A write of graphics-controller register `index` (the index register
// already holds it), with the decoded write path kept in step.
inline void write_gc_register(MachineBlock& m, uint8_t index, uint8_t value) {
  if (index >= m.gc.reg.size()) return;
  m.gc.reg[index] = value;
  if (index == kGcBitMask)
    m.gc.write.bit_mask = value * kEveryPlane;
  else if ((kDecodedRegisters >> index) & 1)
    redecode_write(m);
}

inline void write_sequencer_register(MachineBlock& m, uint8_t index, uint8_t value) {
  if (index >= m.seq.reg.size()) return;
  m.seq.reg[index] = value;
  if (index == kSeqMapMask) redecode_write(m);
}
}  // namespace detail

// Port output, inline because every drawing routine programs the controller
// between its memory accesses. The speaker's ports go to the speaker;
// ports without a device ignore the write.
inline void outb(uint16_t port, uint8_t value) {
  MachineBlock& m = machine();
  switch (port) {
    case kPortGcIndex: m.gc.index = value; break;
    case kPortGcData: detail::write_gc_register(m, m.gc.index, value); break;
    case kPortSequencerIndex: m.seq.index = value; break;
    case kPortSequencerData: detail::write_sequencer_register(m, m.seq.index, value); break;
    default: speaker_out(port, value); break;
  }
}

// Word output: low byte to the port, high byte to the port + 1 (index/value
// pair). An index and its register's value are written in one step, with
// the index known, as the drawing routines' constant indices let the
// compiler choose the register's case once.
inline void outw(uint16_t port, uint16_t value) {
  const auto low = static_cast<uint8_t>(value), high = static_cast<uint8_t>(value >> 8);
  if (port == kPortGcIndex || port == kPortSequencerIndex) {
    MachineBlock& m = machine();
    if (port == kPortGcIndex) {
      m.gc.index = low;
      detail::write_gc_register(m, low, high);
    } else {
      m.seq.index = low;
      detail::write_sequencer_register(m, low, high);
    }
    return;
  }
  outb(port, low);
  outb(static_cast<uint16_t>(port + 1), high);
}

// A CPU read of A000h:offset. Loads the four latches; read mode 0 returns the
// plane chosen by Read Map Select, read mode 1 the colour-compare result.
inline uint8_t vram_read(uint16_t offset) {
  MachineBlock& m = machine();
  const uint32_t latch = m.vram[offset];
  m.latch = latch;
  const uint8_t mode = m.gc.reg[kGcMode];
  if ((mode & 0x08) == 0) return static_cast<uint8_t>(latch >> (8 * (m.gc.reg[kGcReadMap] & 3)));
  const uint32_t care = detail::expand_nibble(m.gc.reg[kGcDontCare]);
  uint32_t differ = (latch ^ detail::expand_nibble(m.gc.reg[kGcColourCompare])) & care;
  differ |= differ >> 16;
  differ |= differ >> 8;
  return static_cast<uint8_t>(~differ);
}

namespace detail {
// The four plane bytes (plane p in byte p) that a CPU write of `data` stores
// through the write mode, function and bit mask with these latches, worked
// out through the whole controller. Every register is read into a local
// first, so the compiler need not read them again after a store.
inline uint32_t through_controller(const MachineBlock& m, uint8_t data) {
  const auto r = m.gc.reg;
  const uint32_t latch = m.latch;
  const uint8_t function = (r[kGcFunction] >> 3) & 3;
  uint32_t mask = r[kGcBitMask] * kEveryPlane;
  uint32_t value;
  switch (r[kGcMode] & 3) {
    case 1:
      return latch;  // the bit mask does not apply to latch copies
    case 2:
      value = apply_function(expand_nibble(data), latch, function);
      break;
    case 3:  // VGA: rotated data ANDed with the bit mask selects set/reset
      mask &= rotate_right(data, r[kGcFunction]) * kEveryPlane;
      value = apply_function(expand_nibble(r[kGcSetReset]), latch, function);
      break;
    default: {
      const uint32_t enable = expand_nibble(r[kGcEnableSetReset]);
      const uint32_t rotated = rotate_right(data, r[kGcFunction]) * kEveryPlane;
      value = (expand_nibble(r[kGcSetReset]) & enable) | (rotated & ~enable);
      value = apply_function(value, latch, function);
      break;
    }
  }
  return (value & mask) | (latch & ~mask);
}

// The planes the Map Mask enables take their bytes of `planes`, the others
// keep theirs.
inline uint32_t merge_planes(uint32_t stored, uint32_t planes, uint8_t map_mask) {
  const uint32_t enabled = expand_nibble(map_mask);
  return (planes & enabled) | (stored & ~enabled);
}

inline void store_planes(MachineBlock& m, uint16_t offset, uint32_t planes, uint8_t map_mask) {
  uint32_t& stored = m.vram[offset];
  stored = map_mask == 0x0F ? planes : merge_planes(stored, planes, map_mask);  // the common case, one store
}

// The same four plane bytes through the decoded write path where it applies.
inline uint32_t planes_for_write(const MachineBlock& m, uint8_t data) {
  const GraphicsController::DecodedWrite& w = m.gc.write;
  if (w.path == GraphicsController::DecodedWrite::Path::general) return through_controller(m, data);
  const uint32_t value = w.fixed | (expand_nibble(data) & w.from_colour) | (data * kEveryPlane & w.from_data);
  return m.latch ^ ((value ^ (m.latch & w.from_latch)) & w.bit_mask);
}
}  // namespace detail

// A CPU write of A000h:offset through the write mode, function and masks.
// The path of write mode 2 loads the latches, the bit mask and the colour
// and stores once.
inline void vram_write(uint16_t offset, uint8_t data) {
  MachineBlock& m = machine();
  const GraphicsController::DecodedWrite& w = m.gc.write;
  if (w.path == GraphicsController::DecodedWrite::Path::colour) [[likely]] {
    const uint32_t latch = m.latch;
    m.vram[offset] = latch ^ ((detail::expand_nibble(data) ^ latch) & w.bit_mask);
    return;
  }
  const uint8_t map_mask = m.seq.reg[kSeqMapMask];
  detail::store_planes(m, offset, detail::planes_for_write(m, data), map_mask);
}

// String stores into A000h: the same as one vram_write per byte at offset,
// offset + 1, ... (wrapping within the 64 KiB window), done a plane at a
// time. A string store reads nothing, so the latches hold throughout.
// `count` writes of one byte (a fill):
void vram_fill(uint16_t offset, uint8_t data, std::size_t count);
// and one write per byte of `data` (a copy from memory):
void vram_write_span(uint16_t offset, std::span<const uint8_t> data);

// The colour text screen at B800h (32 KiB, wraps).
inline uint8_t text_read(uint16_t offset) { return machine().text[offset & (kTextBytes - 1)]; }
inline void text_write(uint16_t offset, uint8_t value) {
  machine().text[offset & (kTextBytes - 1)] = value;
}

// The colour of pixel (x, y) for a row width of row_bytes, read straight from
// the planes (for front-ends and tests; the programs go through vram_read).
inline uint8_t pixel_colour(int x, int y, int row_bytes) {
  const MachineBlock& m = machine();
  const auto offset = static_cast<uint16_t>(y * row_bytes + (x >> 3));
  const uint32_t bits = m.vram[offset] >> (7 - (x & 7));
  return static_cast<uint8_t>((bits & 1) | (bits >> 7 & 2) | (bits >> 14 & 4) | (bits >> 21 & 8));
}

}  // namespace pc
