// Planes to RGB, and to palette indices. The table path works eight pixels
// per word of the adapter's memory: each plane's byte of it spreads into one
// bit of eight 4-bit colours at once, and each pair of
// colours becomes two RGB pixels through one 256-entry table. Where the
// processor has AVX2, 32 pixels go at a time: plane bits become colour bytes
// by compares, and colour bytes become RGB through byte shuffles.
#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KOSMIRAN_WIDE_FRAME 1
#endif

#include "frontend/frame.h"
#include "pc/cpu_features.h"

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
  // spread_bytes[b]: bit 7-k of b moved to bit 0 of byte k, so that the four
  // planes, shifted into place, give eight palette indices in one word.
  std::array<uint64_t, 256> spread_bytes{};
};

const Tables& tables() {
  static const Tables t = [] {
    Tables built;
    for (unsigned b = 0; b < 256; ++b) {
      uint32_t s = 0;
      for (unsigned k = 0; k < 8; ++k) s |= ((b >> (7 - k)) & 1u) << (4 * k);
      built.spread[b] = s;
      built.pair[b] = kEgaPalette[b & 15] | static_cast<uint64_t>(kEgaPalette[b >> 4]) << 32;
      uint64_t bytes = 0;
      for (unsigned k = 0; k < 8; ++k) bytes |= static_cast<uint64_t>((b >> (7 - k)) & 1u) << (8 * k);
      built.spread_bytes[b] = bytes;
    }
    return built;
  }();
  return t;
}

using Planes = pc::PlaneWords;

void by_tables(const Planes& planes, std::size_t first, std::size_t bytes, uint32_t* dst) {
  const Tables& t = tables();
  for (std::size_t i = first; i < bytes; ++i, dst += 8) {
    const auto at = static_cast<uint16_t>(i);
    const uint32_t colours = t.spread[pc::plane_byte(planes, 0, at)] | t.spread[pc::plane_byte(planes, 1, at)] << 1 |
                             t.spread[pc::plane_byte(planes, 2, at)] << 2 |
                             t.spread[pc::plane_byte(planes, 3, at)] << 3;
    const uint64_t quad[4] = {t.pair[colours & 0xFF], t.pair[(colours >> 8) & 0xFF],
                              t.pair[(colours >> 16) & 0xFF], t.pair[colours >> 24]};
    std::memcpy(dst, quad, sizeof quad);
  }
}

#ifdef KOSMIRAN_WIDE_FRAME
// One palette channel as a byte-shuffle table, repeated in both 128-bit lanes.
__attribute__((target("avx2"))) __m256i channel(int shift) {
  alignas(32) uint8_t bytes[32];
  for (int i = 0; i < 32; ++i) bytes[i] = static_cast<uint8_t>(kEgaPalette[i & 15] >> shift);
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(bytes));
}

// Four words (32 pixels) per step; returns how many bytes of each plane it did.
__attribute__((target("avx2"))) std::size_t by_shuffles(const Planes& planes, std::size_t bytes, uint32_t* dst) {
  // The four words in both 128-bit lanes; for plane p, its byte of word k
  // repeated to eight lanes (words 0, 1 in the low lane, 2, 3 in the high),
  // tested bit by bit.
  __m256i repeat[4];
  for (int p = 0; p < 4; ++p) {
    alignas(32) uint8_t picks[32];
    for (int i = 0; i < 32; ++i) picks[i] = static_cast<uint8_t>(4 * (i / 8) + p);
    repeat[p] = _mm256_load_si256(reinterpret_cast<const __m256i*>(picks));
  }
  const __m256i bits = _mm256_set1_epi64x(0x0102040810204080);
  const __m256i blue = channel(0), green = channel(8), red = channel(16);
  const __m256i zero = _mm256_setzero_si256();
  const std::size_t steps = bytes / 4;
  for (std::size_t s = 0; s < steps; ++s, dst += 32) {
    const __m256i words =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(planes.data() + 4 * s)));
    __m256i colours = zero;
    for (int p = 0; p < 4; ++p) {
      const __m256i spread = _mm256_shuffle_epi8(words, repeat[p]);
      const __m256i lit = _mm256_cmpeq_epi8(_mm256_and_si256(spread, bits), bits);
      colours = _mm256_or_si256(colours, _mm256_and_si256(lit, _mm256_set1_epi8(static_cast<char>(1 << p))));
    }
    // Pixels 0..15 in the low lane, 16..31 in the high: B, G, R, 0 per pixel.
    const __m256i b = _mm256_shuffle_epi8(blue, colours), g = _mm256_shuffle_epi8(green, colours),
                  r = _mm256_shuffle_epi8(red, colours);
    const __m256i bg_low = _mm256_unpacklo_epi8(b, g), bg_high = _mm256_unpackhi_epi8(b, g);
    const __m256i r_low = _mm256_unpacklo_epi8(r, zero), r_high = _mm256_unpackhi_epi8(r, zero);
    const __m256i q0 = _mm256_unpacklo_epi16(bg_low, r_low);    // pixels 0..3 | 16..19
    const __m256i q1 = _mm256_unpackhi_epi16(bg_low, r_low);    // 4..7 | 20..23
    const __m256i q2 = _mm256_unpacklo_epi16(bg_high, r_high);  // 8..11 | 24..27
    const __m256i q3 = _mm256_unpackhi_epi16(bg_high, r_high);  // 12..15 | 28..31
    auto* out = reinterpret_cast<__m256i*>(dst);
    _mm256_storeu_si256(out + 0, _mm256_permute2x128_si256(q0, q1, 0x20));
    _mm256_storeu_si256(out + 1, _mm256_permute2x128_si256(q2, q3, 0x20));
    _mm256_storeu_si256(out + 2, _mm256_permute2x128_si256(q0, q1, 0x31));
    _mm256_storeu_si256(out + 3, _mm256_permute2x128_si256(q2, q3, 0x31));
  }
  return steps * 4;
}
#endif

// Never past the planes or the frame, whatever the caller asks for.
std::size_t bytes_to_convert(int width_px, int height_px, std::size_t out_pixels) {
  return std::min({static_cast<std::size_t>(std::max(width_px, 0) / 8) * static_cast<std::size_t>(std::max(height_px, 0)),
                   static_cast<std::size_t>(pc::kPlaneBytes), out_pixels / 8});
}

}  // namespace

void planar_to_rgb(const Planes& planes, int width_px, int height_px, std::span<uint32_t> out) {
  const std::size_t bytes = bytes_to_convert(width_px, height_px, out.size());
  std::size_t done = 0;
#ifdef KOSMIRAN_WIDE_FRAME
  if (pc::has_avx2()) done = by_shuffles(planes, bytes, out.data());
#endif
  by_tables(planes, done, bytes, out.data() + 8 * done);
}

void planar_to_rgb_by_tables(const Planes& planes, int width_px, int height_px, std::span<uint32_t> out) {
  by_tables(planes, 0, bytes_to_convert(width_px, height_px, out.size()), out.data());
}

void planar_to_indices(const Planes& planes, int width_px, int height_px, std::span<uint8_t> out) {
  const Tables& t = tables();
  const std::size_t bytes = bytes_to_convert(width_px, height_px, out.size());
  for (std::size_t i = 0; i < bytes; ++i) {
    const auto at = static_cast<uint16_t>(i);
    const uint64_t eight = t.spread_bytes[pc::plane_byte(planes, 0, at)] |
                           t.spread_bytes[pc::plane_byte(planes, 1, at)] << 1 |
                           t.spread_bytes[pc::plane_byte(planes, 2, at)] << 2 |
                           t.spread_bytes[pc::plane_byte(planes, 3, at)] << 3;
    std::memcpy(out.data() + 8 * i, &eight, sizeof eight);
  }
}

}  // namespace frontend
