// Converting the planes of an 800 x 600 screen into the window's RGB frame,
// beside a memcpy of the same number of output bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "frontend/frame.h"

namespace {

constexpr int kWidthPx = 800, kHeightPx = 600;
constexpr std::size_t kPixels = static_cast<std::size_t>(kWidthPx) * kHeightPx;

pc::MachineBlock& random_screen() {
  pc::MachineBlock& m = pc::machine();
  m.video_mode = 0x102;
  std::mt19937 random(1);
  for (auto& word : m.vram) word = static_cast<uint32_t>(random());
  return m;
}

void BM_PlanesToRgbFrame(benchmark::State& state) {
  const pc::MachineBlock& m = random_screen();
  std::vector<uint32_t> frame(kPixels);
  for (auto _ : state) {
    frontend::planar_to_rgb(m.vram, kWidthPx, kHeightPx, frame);
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPixels * 4));
}
BENCHMARK(BM_PlanesToRgbFrame);

// The bare bound: writing the same 1.92 MB of output from a ready source.
void BM_MemcpyOfFrameBytes(benchmark::State& state) {
  std::vector<uint32_t> source(kPixels, 0x00AA5500), frame(kPixels);
  for (auto _ : state) {
    std::memcpy(frame.data(), source.data(), kPixels * 4);
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPixels * 4));
}
BENCHMARK(BM_MemcpyOfFrameBytes);

}  // namespace

BENCHMARK_MAIN();
