// kosmiran end to end with hand-edited settings that no key could produce:
// every run draws, quits with the settings saved, and writes back only
// values the next run can draw from.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/frontend/run_program.h"

namespace fs = std::filesystem;

#if defined(KOSMIRAN_PATH)
namespace {

class HostileSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kosmiran-settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    copy_data_files(KOSMIRAN_SHARE, dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// The 24 values as written; false unless all 24 are there.
bool savedvalues(const std::string& text, double (&v)[24]) {
  int used = 0;
  const char* at = text.c_str();
  for (double& value : v) {
    if (std::sscanf(at, " %lf%n", &value, &used) != 1) return false;
    at += used;
  }
  return true;
}

TEST_F(HostileSettings, RunsDrawQuitAndSaveOnlyDrawableValues) {
  // The shipped settings at noon, so that the Sun is in front of the view,
  // with one value or key changed per case.
  struct {
    const char* what;
    const char* settings;
    const char* keys;
  } cases[] = {
      {"only four values, the field 2", "0 0 2 1", ""},
      {"default field 2, then default magnification",
       "12 17 0.64 0.48 2026 1 15 12 0 0 48.2 16.3 180 28 0 1 0 1 2 2508 500 0 1 1", "key Alt-Z\n"},
      {"a wide default field zoomed out past 1",
       "12 17 0.99 0.74 2026 1 15 12 0 0 48.2 16.3 180 28 0 1 0 1 0.99 2508 500 0 1 1", "key z\nkey z\n"},
      {"field parameters that are not numbers or negative",
       "12 17 nan -0.5 2026 1 15 12 0 0 48.2 16.3 180 28 0 1 0 1 -inf 2508 500 0 1 1", "key Z\n"},
      {"azimuth not a number", "12 17 0.64 0.48 2026 1 15 12 0 0 48.2 16.3 nan 28 0 1 0 1 0.64 2508 500 0 1 1",
       "key A\n"},
      {"azimuth and elevation far beyond a turn",
       "12 17 0.64 0.48 2026 1 15 12 0 0 48.2 16.3 1e300 -1e300 0 1 0 1 0.64 2508 500 0 1 1", "key E\n"},
      {"place, date and clock not numbers",
       "12 17 0.64 0.48 nan 1 15 inf nan -inf nan inf 180 28 0 1 0 1 0.64 2508 500 0 1 nan", "key D\n"},
      {"no stars", "12 17 0.64 0.48 2026 1 15 12 0 0 48.2 16.3 180 28 0 1 0 1 0.64 0 500 0 1 1", "key D\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_file(dir_ / "kosmini.dat", c.settings);
    write_file(dir_ / "script.txt", std::string("key Space\nkey F2\n") + c.keys + "key q\n");
    const RunResult outcome = run_program(KOSMIRAN_PATH, {"--headless", "--script", "script.txt"}, dir_);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("Current parameters have been saved as defaults"), std::string::npos)
        << outcome.out;
    const std::string saved = read_file(dir_ / "kosmini.dat");
    double v[24];
    ASSERT_TRUE(savedvalues(saved, v)) << saved;
    for (double value : v) EXPECT_TRUE(std::isfinite(value)) << saved;
    EXPECT_GT(v[12], -360) << "azimuth";
    EXPECT_LT(v[12], 360) << "azimuth";
    EXPECT_GE(v[13], -90) << "elevation";
    EXPECT_LE(v[13], 90) << "elevation";
    EXPECT_GT(v[18], 0) << "default field";
    EXPECT_LT(v[18], 1) << "default field";
  }
}

}  // namespace
#endif
