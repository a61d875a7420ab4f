// Planes to RGB, eight pixels per byte step: each plane byte spreads into one
// bit of eight 4-bit colours at once, and each pair of colours becomes two
// RGB pixels through one 256-entry table.
#include <algorithm>
#include <cstring>

#include "frontend/frame.h"

namespace frontend {
namespace {

struct Tables {
  // spread[b]: bit 7-k of b moved to bit 4k, so pixel k of the byte lands in
  // nibble k of a 32-bit word.
  std::array<uint32_t, 256> spread{};
  // pair[n]: the RGB of colour (n & 15) in the low half, of (n >> 4) in the
  // high half: two neighbouring pixels in one 64-bit store (first pixel at
  // the lower address on this little-endian host).
  std::array<uint64_t, 256> pair{};
};

const Tables& tables() {
  static const Tables t = [] {
    Tables built;
    for (unsigned b = 0; b < 256; ++b) {
      uint32_t s = 0;
      for (unsigned k = 0; k < 8; ++k) s |= ((b >> (7 - k)) & 1u) << (4 * k);
      built.spread[b] = s;
      built.pair[b] = kEgaPalette[b & 15] | static_cast<uint64_t>(kEgaPalette[b >> 4]) << 32;
    }
    return built;
  }();
  return t;
}

}  // namespace

void planar_to_rgb(const std::array<std::array<uint8_t, pc::kPlaneBytes>, 4>& planes,
                   int width_px, int height_px, std::span<uint32_t> out) {
  const Tables& t = tables();
  // Never past the planes or the frame, whatever the caller asks for.
  const std::size_t bytes = std::min({static_cast<std::size_t>(width_px / 8) * static_cast<std::size_t>(height_px),
                                      static_cast<std::size_t>(pc::kPlaneBytes), out.size() / 8});
  const uint8_t* p0 = planes[0].data();
  const uint8_t* p1 = planes[1].data();
  const uint8_t* p2 = planes[2].data();
  const uint8_t* p3 = planes[3].data();
  uint32_t* dst = out.data();
  for (std::size_t i = 0; i < bytes; ++i, dst += 8) {
    const uint32_t colours = t.spread[p0[i]] | t.spread[p1[i]] << 1 | t.spread[p2[i]] << 2 |
                             t.spread[p3[i]] << 3;
    const uint64_t quad[4] = {t.pair[colours & 0xFF], t.pair[(colours >> 8) & 0xFF],
                              t.pair[(colours >> 16) & 0xFF], t.pair[colours >> 24]};
    std::memcpy(dst, quad, sizeof quad);
  }
}

}  // namespace frontend
