// The find search for the last name of the shipped find list (so every body,
// constellation and find-list name is tried first), beside the bare bound of
// a strcmp scan over the same strings.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/shipped_sky.h"
#include "astro/frames.h"
#include "astro/planets.h"
#include "control/findsearch.h"
#include "control/state.h"
#include "data/arrays.h"
#include "data/findlist.h"
#include "data/readstars.h"

namespace {

constexpr const char* kLastFindName = "Zubrah";

// The shipped settings, catalogue and find list, and the sky of their date.
void prepare() {
  static bool done = false;
  if (done) return;
  loadshippedsettings();
  READFIND();
  READSTARS();
  g.ncons = kConstellations;
  g.nfind = kFindEntries;
  g.tcent = 0.26;
  g.lsthours = 5;
  SKYMATRICES();
  done = true;
}

void BM_FindLastStarName(benchmark::State& state) {
  prepare();
  const int n = static_cast<int>(std::strlen(kLastFindName));
  for (auto _ : state) {
    std::strcpy(nm, kLastFindName);
    g.azimuth = 180;
    g.elevation = 28;
    searchname(n);
    benchmark::DoNotOptimize(g.elevation);
  }
}
BENCHMARK(BM_FindLastStarName);

// The same strings in one list, compared with strcmp until the name is met.
void BM_StrcmpScanOfTheSameStrings(benchmark::State& state) {
  prepare();
  std::vector<const char*> names;
  for (const char* body : bodyname) names.push_back(body);
  for (int c = 0; c < kConstellations; ++c) {
    names.push_back(condata[c].name);
    names.push_back(condata[c].abbr);
  }
  for (int k = 0; k < kFindEntries; ++k) names.push_back(strnmlst[k].name);
  for (auto _ : state) {
    std::strcpy(nm, kLastFindName);
    size_t at = 0;
    while (at < names.size() && std::strcmp(nm, names[at]) != 0) ++at;
    benchmark::DoNotOptimize(at);
  }
}
BENCHMARK(BM_StrcmpScanOfTheSameStrings);

}  // namespace

BENCHMARK_MAIN();
