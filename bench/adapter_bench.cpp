// Writes to adapter memory in write mode 2 (the pixel path of every star and
// symbol): byte by byte, and as one string store of a whole plane's bytes,
// beside plain byte stores to an array of the same size.
#include <benchmark/benchmark.h>

#include <array>
#include <numeric>

#include "pc/adapter.h"

namespace {

constexpr int kScreenBytes = 60000;  // one 800 x 600 plane

void selectwritemode2() {
  pc::outw(pc::kPortGcIndex, 0x0205);  // write mode 2
  pc::outw(pc::kPortGcIndex, 0x8108);  // bit mask: two pixels of each byte
}

void BM_AdapterWriteMode2(benchmark::State& state) {
  selectwritemode2();
  for (auto _ : state) {
    for (int i = 0; i < kScreenBytes; ++i) pc::vram_write(static_cast<uint16_t>(i), static_cast<uint8_t>(i));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(BM_AdapterWriteMode2);

void BM_AdapterWriteMode2StringStore(benchmark::State& state) {
  static std::array<uint8_t, kScreenBytes> colours;
  std::iota(colours.begin(), colours.end(), uint8_t{0});
  selectwritemode2();
  for (auto _ : state) {
    pc::vram_write_span(0, colours);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(BM_AdapterWriteMode2StringStore);

void BM_PlainByteStores(benchmark::State& state) {
  static std::array<uint8_t, kScreenBytes> bytes{};
  for (auto _ : state) {
    for (int i = 0; i < kScreenBytes; ++i) {
      bytes[i] = static_cast<uint8_t>(i);
      benchmark::DoNotOptimize(bytes[i]);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(BM_PlainByteStores);

}  // namespace

BENCHMARK_MAIN();
