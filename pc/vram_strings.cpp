// String stores into adapter memory: whole spans written a word (all four
// planes of one address) at a time, with the result of one CPU write per byte.
#include <algorithm>
#include <cstring>

#include "pc/adapter.h"
#include "pc/cpu_features.h"

namespace pc {
namespace {

// The part of a span of `count` bytes from `offset` that fits before the end
// of the 64 KiB window; the rest wraps to offset 0.
std::size_t before_wrap(uint16_t offset, std::size_t count) {
  return std::min<std::size_t>(count, kPlaneBytes - std::size_t{offset});
}

// expand_nibble in shifts rather than a table, so that the compiler can do
// it for several bytes at once.
uint32_t spread_nibble(uint32_t bits) {
  const uint32_t spread = (bits & 1) | (bits & 2) << 7 | (bits & 4) << 14 | (bits & 8) << 21;
  return (spread << 8) - spread;
}

// A span on the decoded path: the latches hold through a string store, so
// each word is a fixed part (the latches kept and the set/reset bits), the
// colour of the data under its mask and the data under its mask, each
// exclusive-ored in, merged into the planes the Map Mask enables.
[[gnu::always_inline]] inline void write_words_loop(uint32_t* words, const uint8_t* data, std::size_t count,
                                                   uint32_t fixed, uint32_t from_colour, uint32_t from_data,
                                                   uint32_t enabled) {
  for (std::size_t i = 0; i < count; ++i) {
    const uint32_t d = data[i];
    const uint32_t planes = fixed ^ (spread_nibble(d) & from_colour) ^ ((d | d << 8 | d << 16 | d << 24) & from_data);
    words[i] = (planes & enabled) | (words[i] & ~enabled);
  }
}

// The same loop compiled for AVX2, taken where the processor has it.
#if defined(__x86_64__)
__attribute__((target("avx2"))) void write_words_wide(uint32_t* words, const uint8_t* data, std::size_t count,
                                                      uint32_t fixed, uint32_t from_colour, uint32_t from_data,
                                                      uint32_t enabled) {
  write_words_loop(words, data, count, fixed, from_colour, from_data, enabled);
}
#endif

void write_words(uint32_t* words, const uint8_t* data, std::size_t count, uint32_t fixed, uint32_t from_colour,
                 uint32_t from_data, uint32_t enabled) {
#if defined(__x86_64__)
  if (has_avx2()) return write_words_wide(words, data, count, fixed, from_colour, from_data, enabled);
#endif
  write_words_loop(words, data, count, fixed, from_colour, from_data, enabled);
}

}  // namespace

void vram_fill(uint16_t offset, uint8_t data, std::size_t count) {
  MachineBlock& m = machine();
  // Registers, latches and data stay the same through a fill, so every byte
  // of it gets the same four plane bytes.
  const uint32_t planes = detail::planes_for_write(m, data);
  const uint8_t map_mask = m.seq.reg[kSeqMapMask];
  while (count > 0) {
    uint32_t* words = &m.vram[offset];
    const std::size_t piece = before_wrap(offset, count);
    if (map_mask == 0x0F && planes == (planes & 0xFF) * detail::kEveryPlane) {
      std::memset(words, static_cast<int>(planes & 0xFF), piece * sizeof *words);  // one byte in every plane: a clear
    } else if (map_mask == 0x0F) {
      std::fill_n(words, piece, planes);
    } else {
      for (std::size_t i = 0; i < piece; ++i) words[i] = detail::merge_planes(words[i], planes, map_mask);
    }
    count -= piece;
    offset = 0;
  }
}

void vram_write_span(uint16_t offset, std::span<const uint8_t> data) {
  MachineBlock& m = machine();
  const GraphicsController::DecodedWrite w = m.gc.write;
  const uint32_t enabled = detail::expand_nibble(m.seq.reg[kSeqMapMask]);
  const uint32_t mask = w.bit_mask;
  // latch ^ ((value ^ (latch & from_latch)) & mask), the value's three parts
  // in bits of their own.
  const uint32_t fixed = (m.latch & ~(w.from_latch & mask)) ^ (w.fixed & mask);
  const uint32_t from_colour = w.from_colour & mask, from_data = w.from_data & mask;
  while (!data.empty()) {
    const std::size_t piece = before_wrap(offset, data.size());
    if (w.path == GraphicsController::DecodedWrite::Path::general) {
      for (std::size_t i = 0; i < piece; ++i) vram_write(static_cast<uint16_t>(offset + i), data[i]);
    } else {
      write_words(&m.vram[offset], data.data(), piece, fixed, from_colour, from_data, enabled);
    }
    data = data.subspan(piece);
    offset = 0;
  }
}

}  // namespace pc
