// Time of the picture (day number, universal time, centuries, sidereal time)
// beside a bare loop of as many double multiplies as it makes.
#include <benchmark/benchmark.h>

#include "astro/calendar.h"
#include "control/state.h"

namespace {

// DAYNUMBER 4, universal time 2, centuries 2, SIDEREAL 8.
constexpr int kMultiplies = 16;

void BM_PictureTime(benchmark::State& state) {
  g = ProgramState{};
  g.year = 1987, g.month = 4, g.day = 10, g.hour = 19, g.minute = 21, g.second = 0;
  g.longitude = 11.5, g.ltminusut = 1;
  for (auto _ : state) {
    g.julday = DAYNUMBER(g.year, g.month, g.day);
    picturetime();
    benchmark::DoNotOptimize(g.lsthours);
    benchmark::DoNotOptimize(g.tcent);
    g.day = static_cast<int16_t>(g.day % 28 + 1);  // a new date each time
  }
}
BENCHMARK(BM_PictureTime);

// The bare bound: the same number of multiplies, each on the last result
// (the compiler may not reorder floating-point products, so none is folded).
void BM_BareMultiplies(benchmark::State& state) {
  double x = 1.0000001, factor = 0.9999999;
  benchmark::DoNotOptimize(factor);
  for (auto _ : state) {
    for (int i = 0; i < kMultiplies; ++i) x *= factor;
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_BareMultiplies);

}  // namespace

BENCHMARK_MAIN();
