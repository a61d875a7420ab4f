// READSTARS on the shipped catalogue, beside the bare bound of reading the
// same five files with one plain read each.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/shipped_sky.h"
#include "control/state.h"
#include "data/arrays.h"
#include "data/readstars.h"

namespace {

const char* const kFiles[] = {kStarFile, kPositionFile, kMotionFile, kConstellationFile, kNameFile};

// Works in the shipped data folder with the arrays of the shipped settings.
void prepare() {
  static bool done = false;
  if (done) return;
  loadshippedsettings();
  done = true;
}

void BM_READSTARS(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    READSTARS();
    benchmark::DoNotOptimize(starname[starnameind[g.nstars - 1]]);
  }
}
BENCHMARK(BM_READSTARS)->Unit(benchmark::kMicrosecond);

void BM_PlainReadOfTheSameFiles(benchmark::State& state) {
  prepare();
  std::vector<char> buffer(1 << 17);
  for (auto _ : state) {
    std::size_t total = 0;
    for (const char* name : kFiles) {
      std::FILE* f = std::fopen(name, "rb");
      total += std::fread(buffer.data(), 1, buffer.size(), f);
      std::fclose(f);
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_PlainReadOfTheSameFiles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
