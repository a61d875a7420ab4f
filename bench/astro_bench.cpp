// The astronomy of one redraw (SKYMATRICES and the positions of all ten
// bodies, as MAPPLAN asks for them) beside a bare loop of as many sin/cos calls.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "astro/constants.h"
#include "astro/frames.h"
#include "astro/moon.h"
#include "astro/planets.h"
#include "control/state.h"
#include "data/arrays.h"

namespace {

// sin/cos calls of one pass: SKYMATRICES 14 (polynomial precession 6, horizon
// 4, view 4); OBLIQUITY 30; the Sun 14 (Earth 12, obliquity 2); each of the
// eight planets 24 (Earth 12, planet 10, obliquity 2); the Moon 55 (series
// 14, parallax 1, OBLIQUITY 30, ecliptic to equator 6, observer 4).
constexpr int kSinCosCalls = 14 + 30 + 14 + 8 * 24 + 55;

double moontable[46], plantable[9][7], meantable[9][30], obltable[30][3], pretable[10][3];

void loadconstants() {
  mooncof = moontable;
  plan = plantable;
  meanplan = meantable;
  obl = obltable;
  pre = pretable;
  const auto back = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(__FILE__).parent_path().parent_path() / "share");
  READCONSTANTS();
  std::filesystem::current_path(back);
  // An evening in 2024 at 52 degrees north.
  g.julday = 2460470;
  g.uthours = 21.5;
  g.tcent = ((g.julday - 2451545) + g.uthours / 24 - 0.5) / 36525;
  g.lsthours = 14.2;
  g.latitude = 52;
  g.azimuth = 200;
  g.elevation = 30;
}

void BM_SkyMatricesAndTenBodies(benchmark::State& state) {
  loadconstants();
  double dir[3];
  for (auto _ : state) {
    SKYMATRICES();
    const double eps = OBLIQUITY(g.tcent);
    for (int k = 0; k < 9; k++) {
      benchmark::DoNotOptimize(geocentric(k, eps, dir));
      benchmark::DoNotOptimize(dir);
    }
    benchmark::DoNotOptimize(moondirection(g.tcent, g.lsthours, g.latitude, dir));
    benchmark::DoNotOptimize(dir);
    benchmark::DoNotOptimize(viewmat);
  }
  state.SetItemsProcessed(state.iterations() * kSinCosCalls);
}
BENCHMARK(BM_SkyMatricesAndTenBodies);

void BM_BareSinCos(benchmark::State& state) {
  double x = 0.1;
  for (auto _ : state) {
    double s = 0;
    for (int i = 0; i < kSinCosCalls; i++) s += (i & 1) ? std::cos(x + i * 0.02) : std::sin(x + i * 0.02);
    benchmark::DoNotOptimize(s);
    x = std::fmod(x + 0.001, 3.0);
  }
  state.SetItemsProcessed(state.iterations() * kSinCosCalls);
}
BENCHMARK(BM_BareSinCos);

}  // namespace

BENCHMARK_MAIN();
