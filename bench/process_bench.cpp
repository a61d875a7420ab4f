// The planetarium as a whole process, as a script or a batch job starts it:
// headless, past the title and the help pages onto the map, and out with
// the settings saved. Its bare bound is `cat` of the data files the
// program reads, run in turn with it so that both see the same machine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/child_process.h"

namespace {

namespace fs = std::filesystem;

// The data files (*.dat) of a folder.
std::vector<fs::path> data_files(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".dat") files.push_back(entry.path());
  return files;
}

// The shipped data copied into the scratch folder (the run saves its
// settings there, never into the source tree), with the script beside it.
const fs::path& run_folder() {
  static const fs::path folder = [] {
    for (const auto& file : data_files(KOSMIRAN_SHARE_DIR)) fs::copy_file(file, scratch_folder() / file.filename());
    std::ofstream(scratch_folder() / "title-help-quit.txt") << "key x\nkey F2\nkey Esc\n";
    return scratch_folder();
  }();
  return folder;
}

void BM_WholeProcessBesideCatOfItsData(benchmark::State& state) {
  const std::string folder = run_folder().string();
  const std::vector<std::string> program = {KOSMIRAN_PATH, "--headless", "--script", "title-help-quit.txt"};
  std::vector<std::string> cat = {"/bin/cat"};
  for (const auto& file : data_files(folder)) cat.push_back(file.filename().string());
  double program_s = 0, cat_s = 0;
  for (auto _ : state) {
    const double seconds = child_cpu_seconds(program, folder);
    cat_s += child_cpu_seconds(cat, folder);
    program_s += seconds;
    state.SetIterationTime(seconds);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["cat_ms"] = 1e3 * cat_s / runs;
  state.counters["ratio"] = cat_s > 0 ? program_s / cat_s : 0;
}
BENCHMARK(BM_WholeProcessBesideCatOfItsData)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
