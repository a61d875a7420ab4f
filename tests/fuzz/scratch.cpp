// What every fuzz target shares: a scratch folder of its own as the current
// directory, a headless machine whose end returns as an exception, and a
// quiet console.
#include "tests/fuzz/scratch.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pc/host.h"
#include "pc/pc.h"

namespace fuzz {
namespace {

// Machine time moves on with every poll, so that a pause ends; the end of
// the program becomes an exception, so that the next input can run.
class FuzzHost final : public pc::Host {
 public:
  void poll(pc::Poll) override { pc::advance_time_us(1000); }
  void shutdown(int status) override { throw ProgramEnded{status}; }
};

std::filesystem::path g_folder;

void removefolder() {
  std::error_code ignored;
  std::filesystem::remove_all(g_folder, ignored);
}

// The fuzzer's corpus folders and input files, and the values of its
// options that name a path, made absolute in place.
void absolute_arguments(int argc, char** argv) {
  static std::vector<std::string> kept;
  kept.reserve(static_cast<std::size_t>(argc));
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    std::size_t path = 0;
    if (word.starts_with("-")) {
      path = std::string::npos;
      for (const char* option : {"-artifact_prefix=", "-exact_artifact_path=", "-dict=", "-merge_control_file="})
        if (word.starts_with(option)) path = std::string(option).size();
    }
    if (path == std::string::npos || path >= word.size() || word[path] == '/') continue;
    kept.push_back(word.substr(0, path) + std::filesystem::absolute(word.substr(path)).string());
    argv[i] = kept.back().data();
  }
}

}  // namespace

void setup(int argc, char** argv) {
  absolute_arguments(argc, argv);
  static FuzzHost host;
  pc::MachineOptions options;
  options.headless = true;
  options.program_name = "fuzz";
  pc::power_on(options, &host);
  // Every input is written to a file and read back, often several times:
  // a folder in memory, where there is one, keeps the disk out of the loop.
  std::error_code error;
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  std::string pattern = (base / "kosmiran-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  g_folder = pattern;
  std::atexit(removefolder);
  std::filesystem::current_path(g_folder);
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
}

void writefile(const char* name, const uint8_t* data, std::size_t size) {
  std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string shippedfile(const char* name) {
  std::ifstream in(std::string(KOSMIRAN_SHARE) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void broken(const char* promise) {
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

}  // namespace fuzz
