// String stores into adapter memory: whole spans written a plane at a time,
// with the result of one CPU write per byte.
#include <algorithm>
#include <cstring>

#include "pc/adapter.h"

namespace pc {
namespace {

// The part of a span of `count` bytes from `offset` that fits before the end
// of the 64 KiB window; the rest wraps to offset 0.
std::size_t before_wrap(uint16_t offset, std::size_t count) {
  return std::min<std::size_t>(count, kPlaneBytes - std::size_t{offset});
}

uint8_t plane_byte(uint32_t planes, int p) { return static_cast<uint8_t>(planes >> (8 * p)); }

// One plane of a span on the decoded path: the latches hold through a
// string store, so each byte is a fixed part, the plane's colour bit of the
// data spread under its mask, and the data under its mask.
void write_plane(uint8_t* plane, const uint8_t* data, std::size_t count, uint8_t fixed, uint8_t colour,
                 uint8_t direct, int p) {
  for (std::size_t i = 0; i < count; ++i) {
    const auto spread = static_cast<uint8_t>(-((data[i] >> p) & 1));
    plane[i] = static_cast<uint8_t>(fixed | (spread & colour) | (data[i] & direct));
  }
}

}  // namespace

void vram_fill(uint16_t offset, uint8_t data, std::size_t count) {
  MachineBlock& m = machine();
  // Registers, latches and data stay the same through a fill, so every byte
  // of it gets the same four plane bytes.
  const uint32_t planes = detail::planes_for_write(m, data);
  const uint8_t map_mask = m.seq.reg[2];
  while (count > 0) {
    const std::size_t piece = before_wrap(offset, count);
    for (int p = 0; p < 4; ++p)
      if ((map_mask >> p) & 1) std::memset(&m.planes[p][offset], plane_byte(planes, p), piece);
    count -= piece;
    offset = 0;
  }
}

void vram_write_span(uint16_t offset, std::span<const uint8_t> data) {
  MachineBlock& m = machine();
  const GraphicsController::DecodedWrite w = m.gc.write;
  const uint8_t map_mask = m.seq.reg[2];
  const uint32_t mask = m.gc.reg[8] * detail::kEveryPlane;
  const uint32_t fixed = (w.fixed & mask) | (m.latch & ~mask);
  const uint32_t from_colour = w.from_colour & mask, from_data = w.from_data & mask;
  while (!data.empty()) {
    const std::size_t piece = before_wrap(offset, data.size());
    if (w.general) {
      for (std::size_t i = 0; i < piece; ++i) vram_write(static_cast<uint16_t>(offset + i), data[i]);
    } else {
      for (int p = 0; p < 4; ++p)
        if ((map_mask >> p) & 1)
          write_plane(&m.planes[p][offset], data.data(), piece, plane_byte(fixed, p), plane_byte(from_colour, p),
                      plane_byte(from_data, p), p);
    }
    data = data.subspan(piece);
    offset = 0;
  }
}

}  // namespace pc
