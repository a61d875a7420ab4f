// Byte writes to adapter memory in write mode 2 (the pixel path of every
// star and symbol) beside plain byte stores to an array of the same size.
#include <benchmark/benchmark.h>

#include <array>

#include "pc/adapter.h"

namespace {

constexpr int kScreenBytes = 60000;  // one 800 x 600 plane

void BM_AdapterWriteMode2(benchmark::State& state) {
  pc::outw(pc::kPortGcIndex, 0x0205);  // write mode 2
  pc::outw(pc::kPortGcIndex, 0x8108);  // bit mask: two pixels of each byte
  for (auto _ : state) {
    for (int i = 0; i < kScreenBytes; ++i) pc::vram_write(static_cast<uint16_t>(i), static_cast<uint8_t>(i));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(BM_AdapterWriteMode2);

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
