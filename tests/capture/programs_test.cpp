// The built programs end to end, headless: pixvault's messages on standard
// output, and captures made with the key p in kosmiran.
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include "screen_fixture.h"

using namespace capture_test;

#if defined(PIXVAULT_PATH)
namespace {

struct Run {
  int status;
  std::string output;
};

Run run(const std::string& command) {
  Run result{-1, ""};
  std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return result;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) result.output.append(chunk, n);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

const std::string kUsage =
    "Calling Sequence: pixvault 1 filename x1 y1 x2 y2 for saving\n"
    "   pixvault 2 filename [x1 y1] for restoring\n"
    "x1, x2 in BYTES; y1, y2 in PIXELS.  For restoring, the optional\n"
    " x1 and y1 represent the (new) upper left corner of the image.";

std::string refusal(int mode) {
  return "The <pixvault> function can save only GRAPHICS screens;\n"
         "   with mode numbers greater than 15 (decimal) and using\n"
         "   a 4-plane architecture. The  current mode is " +
         std::to_string(mode) +
         " (decimal),\n"
         "   which is not recognized as being a graphics mode.\n";
}

struct Printed {
  const char* name;
  const char* args;
  std::string output;
};

const Printed kPrinted[] = {
    {"NoArguments", "", kUsage},
    {"OneArgument", "1", kUsage},
    {"SaveFromTextMode", "1 shot 0 0 79 479", refusal(3)},
    {"TooFewNumbersFromTextMode", "1 shot", refusal(3)},
    {"OperationThree", "3 shot 0 0 1 1", kUsage},
    {"RestoreMissingFile", "2 no_such_file", "Unable to open no_such_file\nReturning to Caller"},
};

class PixvaultPrints : public ::testing::TestWithParam<Printed> {};

TEST_P(PixvaultPrints, ItsTextOnStandardOutputAndEndsWithStatus0) {
  const Run r = run(std::string(PIXVAULT_PATH) + " --headless " + GetParam().args);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Capture, PixvaultPrints, ::testing::ValuesIn(kPrinted),
                         [](const auto& info) { return std::string(info.param.name); });

#if defined(KOSMIRAN_PATH)
// A working directory with the shipped data files, as kosmiran expects them.
std::filesystem::path workdir(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::current_path() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  for (const auto& entry : std::filesystem::directory_iterator(KOSMIRAN_SHARE))
    if (entry.path().extension() == ".dat") std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
  return dir;
}

struct MapCapture {
  const char* name;
  const char* mode_arg;
  int16_t last_column, last_row, mode;
};

// The 800 x 600 mode reports 6Ah through INT 10h 0Fh.
const MapCapture kMapCaptures[] = {
    {"Mode18", "18", 79, 479, 18},
    {"Mode16", "16", 79, 349, 16},
    {"Vesa800", "258", 99, 599, 0x6A},
};

class KeyP : public ::testing::TestWithParam<MapCapture> {};

TEST_P(KeyP, TwoPressesWriteMap1AndMap2OfTheWholeScreen) {
  const MapCapture& c = GetParam();
  const auto dir = workdir(std::string("keyp_") + c.name);
  {
    std::ofstream script(dir / "script");
    script << "key Space\nkey F2\nkey p\nkey p\nkey q\n";
  }
  const Run r = run("cd " + dir.string() + " && " + KOSMIRAN_PATH + " --headless --script script " + c.mode_arg);
  EXPECT_EQ(r.status, 0) << r.output;
  const long expected = 10 + 4L * (c.last_column + 1) * (c.last_row + 1);
  const int16_t header[5] = {0, 0, c.last_column, c.last_row, c.mode};
  for (const char* name : {"map1", "map2"}) {
    const auto file = readfile((dir / name).string());
    ASSERT_EQ(static_cast<long>(file.size()), expected) << name;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(headerword(file, i), header[i]) << name << " header word " << i;
  }
  EXPECT_FALSE(fileexists((dir / "map3").string()));
}

INSTANTIATE_TEST_SUITE_P(Capture, KeyP, ::testing::ValuesIn(kMapCaptures),
                         [](const auto& info) { return std::string(info.param.name); });
#endif

}  // namespace
#endif
