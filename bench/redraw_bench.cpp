// The planetarium's main figure: a whole redraw of the sky picture at
// 800 x 600 with the shipped catalogue, after a date step (full star pass)
// and after a turn (fast pass), with the simple and with the precise
// model, beside two bounds: clearing the screen and writing as many pixels
// as the picture has lit through the same adapter, and the physical one of
// memset and a plain store per lit pixel, and the work bound: what a
// redraw after a date step cannot do without, done plainly. Also start-up
// to the first picture beside reading the data alone.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "bench/shipped_sky.h"
#include "astro/constants.h"
#include "astro/frames.h"
#include "control/mainloop.h"
#include "control/mapgeometry.h"
#include "control/mouse.h"
#include "control/startup.h"
#include "control/state.h"
#include "data/arrays.h"
#include "data/findlist.h"
#include "data/readstars.h"
#include "data/settings.h"
#include "graphics/primitives.h"
#include "graphics/video.h"
#include "pc/adapter.h"
#include "pc/host.h"
#include "skymap/projection.h"

namespace {

struct LitPixel {
  int16_t x, y;
  uint8_t colour;
};

// The shipped data and settings (Vienna, a January evening, looking south at
// Orion), started as the program starts; the first picture drawn.
void prepare() {
  static bool done = false;
  if (done) return;
  entershippeddata();
  // Typed ahead: any key past the title screen, F2 from the help pages to the map.
  pc::push_key(' ');
  pc::push_key(0x3C00);
  char name[] = "kosmiran";
  char* argv[] = {name, nullptr};
  STARTUP(1, argv);
  redraw();
  done = true;
}

// One redraw as the main loop does it: pointer hidden first.
void redrawpicture() {
  mousehidecursor();
  redraw();
}

std::vector<LitPixel> litpixels() {
  std::vector<LitPixel> lit;
  for (int y = 0; y < g.scrheight; ++y)
    for (int x = 0; x < g.scrwidth; ++x) {
      const uint8_t c = pc::pixel_colour(x, y, g.rowbytes);
      if (c != 0) lit.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y), c});
    }
  return lit;
}

// Redraws after a date step, with the simple model (precise 0) or the
// precise one.
void redrawsafterdatesteps(benchmark::State& state, int precise) {
  prepare();
  g.precise = static_cast<int16_t>(precise);
  for (auto _ : state) {
    g.datechanged = 1;
    redrawpicture();
  }
  state.counters["lit_pixels"] = static_cast<double>(litpixels().size());
  g.precise = 0;
}

// Turning between two azimuths 15 degrees apart, as the a and A keys do.
void redrawsafterturns(benchmark::State& state, int precise) {
  prepare();
  g.precise = static_cast<int16_t>(precise);
  g.datechanged = 1;
  redrawpicture();
  const double azimuth = g.azimuth;
  bool turned = false;
  for (auto _ : state) {
    turned = !turned;
    g.azimuth = turned ? azimuth - 15 : azimuth;
    redrawpicture();
  }
  g.azimuth = azimuth;
  redrawpicture();
  state.counters["lit_pixels"] = static_cast<double>(litpixels().size());
  g.precise = 0;
  g.datechanged = 1;
  redrawpicture();
}

void BM_RedrawAfterDateStep(benchmark::State& state) { redrawsafterdatesteps(state, 0); }
BENCHMARK(BM_RedrawAfterDateStep)->Unit(benchmark::kMicrosecond);

// The same after a pause of 20 ms before each (its caches gone cold, as a
// person's key finds them), for comparison with the web page's redraw after
// a key: the redraw alone is timed.
void BM_RedrawAfterDateStepAfterAPause(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto start = std::chrono::steady_clock::now();
    g.datechanged = 1;
    redrawpicture();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_RedrawAfterDateStepAfterAPause)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(31);

void BM_RedrawAfterTurn(benchmark::State& state) { redrawsafterturns(state, 0); }
BENCHMARK(BM_RedrawAfterTurn)->Unit(benchmark::kMicrosecond);

// The same two with the precise model (--precise): ERFA's
// precession-nutation, Earth, planets and Moon, aberration and refraction
// of every star, beside the default ones above.
void BM_PreciseRedrawAfterDateStep(benchmark::State& state) { redrawsafterdatesteps(state, 1); }
BENCHMARK(BM_PreciseRedrawAfterDateStep)->Unit(benchmark::kMicrosecond);

void BM_PreciseRedrawAfterTurn(benchmark::State& state) { redrawsafterturns(state, 1); }
BENCHMARK(BM_PreciseRedrawAfterTurn)->Unit(benchmark::kMicrosecond);

// The emulated bound: the screen cleared and the picture's own lit pixels
// written once each with the batch pixel routine, nothing computed.
void BM_BareBoundClearAndLitPixels(benchmark::State& state) {
  prepare();
  g.datechanged = 1;
  redrawpicture();
  const std::vector<LitPixel> lit = litpixels();
  for (auto _ : state) {
    clearscreen(g.videomode);
    selectwritemode2();
    for (const LitPixel& p : lit) gfx.plotpixel(p.x, p.y, p.colour);
    resetgc();
  }
  state.counters["lit_pixels"] = static_cast<double>(lit.size());
}
BENCHMARK(BM_BareBoundClearAndLitPixels)->Unit(benchmark::kMicrosecond);

// The physical bound: the four planes cleared by memset and one plain byte
// store per lit pixel, nothing emulated and nothing computed.
void BM_PhysicalBoundMemsetAndLitPixelStores(benchmark::State& state) {
  prepare();
  g.datechanged = 1;
  redrawpicture();
  struct Store {
    uint16_t offset;
    uint8_t bits;
  };
  std::vector<Store> stores;
  for (const LitPixel& p : litpixels())
    stores.push_back({static_cast<uint16_t>(p.y * g.rowbytes + (p.x >> 3)), static_cast<uint8_t>(0x80 >> (p.x & 7))});
  static std::array<std::array<uint8_t, pc::kPlaneBytes>, 4> planes;
  const auto bytes = static_cast<std::size_t>(g.rowbytes) * static_cast<std::size_t>(g.scrheight);
  for (auto _ : state) {
    for (auto& plane : planes) std::memset(plane.data(), 0, bytes);
    for (const Store& s : stores) planes[0][s.offset] = s.bits;
    benchmark::ClobberMemory();
  }
  state.counters["lit_pixels"] = static_cast<double>(stores.size());
}
BENCHMARK(BM_PhysicalBoundMemsetAndLitPixelStores)->Unit(benchmark::kMicrosecond);

// The work bound of a redraw after a date step: the 240 KB of plane words
// cleared, one plain store per byte that holds a lit pixel, every star of
// the catalogue moved to the date, tested against the horizon, scaled to
// unit length, projected and clipped in one plain loop, and the sines and
// cosines the planets' places take (305 of each).
void BM_WorkBoundOfADateStep(benchmark::State& state) {
  prepare();
  g.datechanged = 1;
  redrawpicture();
  std::vector<uint16_t> lit_bytes;
  for (const LitPixel& p : litpixels()) {
    const auto offset = static_cast<uint16_t>(p.y * g.rowbytes + (p.x >> 3));
    if (lit_bytes.empty() || lit_bytes.back() != offset) lit_bytes.push_back(offset);
  }
  static std::array<uint32_t, pc::kPlaneBytes> words;
  const auto bytes = static_cast<std::size_t>(g.rowbytes) * static_cast<std::size_t>(g.scrheight);
  constexpr int kPlanetAngles = 305;
  const ViewScale k = viewscale();
  const double* up = horizmatrix + 6;
  const double *R = viewmat, *D = viewmat + 3, *F = viewmat + 6;
  std::vector<VisStar> shown(static_cast<std::size_t>(g.nstars));
  double angle_sum = 0;
  for (auto _ : state) {
    std::memset(words.data(), 0, bytes * sizeof(uint32_t));
    for (uint16_t offset : lit_bytes) words[offset] = 0x0F0F0F0F;
    const double t = g.tcent;
    int n = 0;
    for (int i = 0; i < g.nstars; ++i) {
      const double x = starxy[i].x + t * starvel[i].x, y = starxy[i].y + t * starvel[i].y,
                   z = starxy[i].z + t * starvel[i].z;
      if (!(up[0] * x + up[1] * y + up[2] * z > 0)) continue;
      const double length = std::sqrt(x * x + y * y + z * z);
      const double p[3] = {x / length, y / length, z / length};
      const double u = R[0] * p[0] + R[1] * p[1] + R[2] * p[2], v = D[0] * p[0] + D[1] * p[1] + D[2] * p[2];
      if (!(F[0] * p[0] + F[1] * p[1] + F[2] * p[2] > 0) || !(std::fabs(u) < g.hfield) || !(std::fabs(v) < g.vfield))
        continue;
      shown[static_cast<std::size_t>(n++)] = {mapx(u, k), mapy(v, k), static_cast<int16_t>(i)};
    }
    for (int a = 0; a < kPlanetAngles; ++a) {
      const double angle = t * (a + 1) + 0.1 * a;
      angle_sum += std::sin(angle) + std::cos(angle);
    }
    benchmark::DoNotOptimize(angle_sum);
    benchmark::DoNotOptimize(shown.data());
    benchmark::ClobberMemory();
  }
  state.counters["lit_bytes"] = static_cast<double>(lit_bytes.size());
}
BENCHMARK(BM_WorkBoundOfADateStep)->Unit(benchmark::kMicrosecond);

// Start-up again from the settings file to the first picture (the one-time
// allocations and the process itself aside) ...
void BM_StartupToFirstPicture(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    READINI();
    READFIND();
    READCONSTANTS();
    mapgeometry();
    setvideomode(3);
    READSTARS();
    setvideomode(g.videomode);
    mouseinit();
    g.datechanged = 1;
    redrawpicture();
  }
}
BENCHMARK(BM_StartupToFirstPicture)->Unit(benchmark::kMicrosecond);

// ... beside reading the data files alone.
void BM_ReadDataFilesAlone(benchmark::State& state) {
  prepare();
  setvideomode(3);
  for (auto _ : state) {
    READINI();
    READFIND();
    READCONSTANTS();
    READSTARS();
  }
  setvideomode(g.videomode);
}
BENCHMARK(BM_ReadDataFilesAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
