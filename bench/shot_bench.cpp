// kosmiran-shot's time-lapse: 100 day-step frames of the shipped sky to a
// GIF, the whole command as a user runs it, beside its bare bound, the same
// 100 frames encoded alone by the same GIF writer. Also the size of a year
// of nightly frames, and the peak memory of a short and a long time-lapse.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/child_process.h"
#include "frontend/frame.h"
#include "frontend/png_file.h"
#include "shot/gif_writer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 100, kYear = 365;

// kosmiran-shot on the shipped sky with the figures on, `frames` day steps
// into `output` in the scratch folder; returns its processor time.
double run_shot(int frames, const std::string& output, long* peak_kb = nullptr) {
  return child_cpu_seconds({KOSMIRAN_SHOT_PATH, "--figures", "--step", "day", "--frames", std::to_string(frames), "-o",
                            (scratch_folder() / output).string()},
                           "", peak_kb);
}

double process_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Frames per second of processor time, over all iterations.
void count_frames(benchmark::State& state, int frames, double seconds) {
  state.counters["frames_per_s"] = static_cast<double>(frames) * static_cast<double>(state.iterations()) / seconds;
}

// The frames of the run as palette indices, from its numbered PNGs.
const std::vector<std::vector<uint8_t>>& frames_alone(int& width, int& height) {
  static int w = 0, h = 0;
  static const std::vector<std::vector<uint8_t>> frames = [] {
    run_shot(kFrames, "f-%04d.png");
    std::vector<std::vector<uint8_t>> all;
    for (int n = 1; n <= kFrames; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "f-%04d.png", n);
      frontend::Frame frame;
      std::string error;
      if (!frontend::read_png((scratch_folder() / name).string(), frame, error)) std::abort();
      w = frame.width_px;
      h = frame.height_px;
      std::vector<uint8_t> indices;
      for (uint32_t rgb : frame.pixels)
        indices.push_back(static_cast<uint8_t>(
            std::find(frontend::kEgaPalette.begin(), frontend::kEgaPalette.end(), rgb) - frontend::kEgaPalette.begin()));
      all.push_back(std::move(indices));
    }
    return all;
  }();
  width = w;
  height = h;
  return frames;
}

void BM_ShotHundredDaysToGif(benchmark::State& state) {
  double total = 0;
  for (auto _ : state) {
    const double seconds = run_shot(kFrames, "days.gif");
    state.SetIterationTime(seconds);
    total += seconds;
  }
  count_frames(state, kFrames, total);
  state.counters["gif_bytes"] = static_cast<double>(fs::file_size(scratch_folder() / "days.gif"));
}
BENCHMARK(BM_ShotHundredDaysToGif)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_BoundEncodeTheSameFramesAlone(benchmark::State& state) {
  int width = 0, height = 0;
  const auto& frames = frames_alone(width, height);
  const std::string out = (scratch_folder() / "alone.gif").string();
  double total = 0;
  for (auto _ : state) {
    const double start = process_cpu_seconds();
    shot::GifWriter writer;
    std::string error;
    bool written = writer.open(out, width, height, 10, error);
    for (const auto& f : frames) written = written && writer.add_frame(f, error);
    if (!(written && writer.close(error))) std::abort();
    const double seconds = process_cpu_seconds() - start;
    state.SetIterationTime(seconds);
    total += seconds;
  }
  count_frames(state, kFrames, total);
  state.counters["gif_bytes"] = static_cast<double>(fs::file_size(out));
}
BENCHMARK(BM_BoundEncodeTheSameFramesAlone)->Unit(benchmark::kMillisecond)->UseManualTime();

// Not a speed: the size of a year of nightly frames, for bench/README.md.
void BM_YearOfNightsGifSize(benchmark::State& state) {
  double total = 0;
  for (auto _ : state) {
    total = run_shot(kYear, "year.gif");
    state.SetIterationTime(total);
  }
  count_frames(state, kYear, total);
  state.counters["gif_bytes"] = static_cast<double>(fs::file_size(scratch_folder() / "year.gif"));
}
BENCHMARK(BM_YearOfNightsGifSize)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Not a speed: the peak resident memory of 10 frames and of 10,000, which
// should be within a megabyte of each other (the keys of each frame are
// made as the run goes).
void BM_PeakMemoryOfTenAndTenThousandFrames(benchmark::State& state) {
  long short_kb = 0, long_kb = 0;
  for (auto _ : state) {
    run_shot(10, "ten.gif", &short_kb);
    state.SetIterationTime(run_shot(10000, "long.gif", &long_kb));
  }
  state.counters["peak_kb_10"] = static_cast<double>(short_kb);
  state.counters["peak_kb_10000"] = static_cast<double>(long_kb);
}
BENCHMARK(BM_PeakMemoryOfTenAndTenThousandFrames)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
