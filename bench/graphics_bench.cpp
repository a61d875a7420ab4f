// The planar primitives at 800 x 600 through the emulated adapter, each
// beside a bare bound in the same run: a memset of the four planes for the
// clear, and for pixels and lines the same count of byte read-modify-writes
// on a plain array.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "control/state.h"
#include "graphics/primitives.h"
#include "graphics/videoselect.h"

namespace {

// A row of 800 pixels at eight to the byte takes 100 bytes, so a plane of 600 rows fills the 60000
// bytes that the clear bound sets.
constexpr int kRowBytes = 100, kWidth = 800, kHeight = 600;
constexpr int kPixels = 10000, kLines = 1000;

// Each plane spans the full range of a uint16_t offset, so bareRMW cannot index past its end.
std::array<std::array<uint8_t, 65536>, 4> bareplanes;

// The mode is set on the first call only, so benchmarks that run later reuse it.
void select800x600() {
  static bool done = false;
  if (!done) setmodegeometry(selectvideomode(258));
  done = true;
}

struct Point {
  int x, y, colour;
};
struct Line {
  int x1, y1, x2, y2, colour;
};
struct ByteWrite {
  uint16_t offset;
  uint8_t mask, colour;
};

// The fixed seed gives the adapter run and its bound the same points, and the static list is built
// once, before the timed loop starts.
const std::vector<Point>& pixels() {
  static const std::vector<Point> points = [] {
    std::mt19937 random(7);
    std::vector<Point> p(kPixels);
    for (Point& q : p) q = {int(random() % kWidth), int(random() % kHeight), int(random() % 16)};
    return p;
  }();
  return points;
}

const std::vector<Line>& lines() {
  static const std::vector<Line> all = [] {
    std::mt19937 random(11);
    std::vector<Line> l(kLines);
    for (Line& q : l)
      q = {int(random() % kWidth), int(random() % kHeight), int(random() % kWidth), int(random() % kHeight),
           int(random() % 16)};
    return l;
  }();
  return all;
}

// The bytes the line routine writes: one per run of pixels sharing a byte
// of a row, found by a plain walk over the line's pixels.
const std::vector<ByteWrite>& linewrites() {
  static const std::vector<ByteWrite> writes = [] {
    std::vector<ByteWrite> w;
    for (Line l : lines()) {
      // The line is a copy, so the swap leaves the shared list as it was. With x1 the smaller, dx
      // is never negative and only y needs a sign.
      if (l.x2 < l.x1) {
        std::swap(l.x1, l.x2);
        std::swap(l.y1, l.y2);
      }
      const int dx = l.x2 - l.x1, dy = std::abs(l.y2 - l.y1), sy = l.y2 < l.y1 ? -1 : 1;
      const int a = std::max(dx, dy), b = std::min(dx, dy);
      for (int i = 0; i <= a; ++i) {
        // Rounds i * b / a to the nearest whole step, halves upwards: with a = 10, b = 3 and i = 5
        // it gives 40 / 20 = 2. A line of one point has a = 0 and must skip the division.
        const int minor = a ? (2 * i * b + a) / (2 * a) : 0;
        const int x = dx >= dy ? l.x1 + i : l.x1 + minor, y = dx >= dy ? l.y1 + sy * minor : l.y1 + sy * i;
        // Pixel (13, 2) lies in byte 2 * 100 + 1 = 201, and its bit is 0x80 >> 5 = 0x04, as the
        // leftmost pixel is the top bit.
        const auto offset = static_cast<uint16_t>(y * kRowBytes + (x >> 3));
        const auto bit = static_cast<uint8_t>(0x80 >> (x & 7));
        // Comparing with the last entry is enough, because neighbouring pixels in one byte follow
        // each other in the walk. A steep line changes row at each pixel and so gets one entry per
        // pixel.
        if (!w.empty() && w.back().offset == offset) {
          w.back().mask |= bit;
        } else {
          w.push_back({offset, bit, static_cast<uint8_t>(l.colour)});
        }
      }
    }
    return w;
  }();
  return writes;
}

// Bits outside the mask survive, and those inside all take bit 0 of the colour: 0xFF with mask
// 0x04 and colour 2 becomes 0xFB.
inline void bareRMW(uint16_t offset, uint8_t mask, uint8_t colour) {
  uint8_t& byte = bareplanes[0][offset];
  byte = static_cast<uint8_t>((byte & ~mask) | ((colour & 1) ? mask : 0));
}

void BM_ClearScreen(benchmark::State& state) {
  select800x600();
  for (auto _ : state) clearscreen(258);
}
BENCHMARK(BM_ClearScreen);

void BM_ClearBound_MemsetFourPlanes(benchmark::State& state) {
  for (auto _ : state) {
    for (auto& plane : bareplanes) std::memset(plane.data(), 0, 60000);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClearBound_MemsetFourPlanes);

void BM_PixelBatch10000(benchmark::State& state) {
  select800x600();
  const auto& p = pixels();
  for (auto _ : state) {
    // The register set-up and reset are timed too, but once per batch of 10000 pixels.
    selectwritemode2();
    for (const Point& q : p) gfx.plotpixel(q.x, q.y, q.colour);
    resetgc();
  }
}
BENCHMARK(BM_PixelBatch10000);

void BM_PixelBound_ByteRMW10000(benchmark::State& state) {
  const auto& p = pixels();
  for (auto _ : state) {
    for (const Point& q : p)
      bareRMW(static_cast<uint16_t>(q.y * kRowBytes + (q.x >> 3)), static_cast<uint8_t>(0x80 >> (q.x & 7)),
              static_cast<uint8_t>(q.colour));
    // Makes the stores count as observed, so the compiler cannot drop them.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PixelBound_ByteRMW10000);

void BM_Lines1000(benchmark::State& state) {
  select800x600();
  const auto& l = lines();
  for (auto _ : state)
    for (const Line& q : l) gfx.drawline(q.x1, q.y1, q.x2, q.y2, q.colour, kReplace);
  // Read after the loop, so building the list stays out of the timing.
  state.counters["bytes"] = static_cast<double>(linewrites().size());
}
BENCHMARK(BM_Lines1000);

void BM_LineBound_ByteRMW(benchmark::State& state) {
  const auto& w = linewrites();
  for (auto _ : state) {
    for (const ByteWrite& b : w) bareRMW(b.offset, b.mask, b.colour);
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = static_cast<double>(w.size());
}
BENCHMARK(BM_LineBound_ByteRMW);

}  // namespace

BENCHMARK_MAIN();
