// kosmiran end to end with hand-edited settings that no key could produce
// and damaged data files: every run draws and saves only values the next
// run can draw from, or ends through the fatal stop naming the file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/frontend/run_program.h"
#include "tests/frontend/settings_words.h"

namespace fs = std::filesystem;

namespace {

// Runs the whole program headless on a script of keys, in a data directory where a file has been
// altered or replaced, and judges it by exit status, printed text and the settings file left
// behind. The fixture fetches the directory before each test. The cases inside a test share it, so
// each one rewrites or puts back what it needs. A fatal stop also exits with status 0, so the
// printed text is what tells it from a normal run.
class HostileFiles : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = data_directory(); }
  fs::path dir_;
};

TEST_F(HostileFiles, SettingsRunsDrawQuitAndSaveOnlyDrawableValues) {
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
    // Written anew for each case, because the run before saved its own values over this file.
    write_file(dir_ / "kosmini.dat", c.settings);
    const RunResult outcome = run_headless(dir_, std::string("key Space\nkey F2\n") + c.keys + "key q\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("Current parameters have been saved as defaults"), std::string::npos)
        << outcome.out;
    const std::string saved = read_file(dir_ / "kosmini.dat");
    const std::vector<double> v = setting_values(saved);
    // A complete set is expected even from the case that supplies only four values.
    ASSERT_EQ(v.size(), 24u) << saved;
    // This is the check that covers place, date and clock, which have no range test below.
    for (double value : v) EXPECT_TRUE(std::isfinite(value)) << saved;
    // Azimuth may keep its sign but must be less than a full turn either way. Elevation may reach
    // 90 exactly, straight up or down.
    EXPECT_GT(v[setting::azimuth], -360) << "azimuth";
    EXPECT_LT(v[setting::azimuth], 360) << "azimuth";
    EXPECT_GE(v[setting::elevation], -90) << "elevation";
    EXPECT_LE(v[setting::elevation], 90) << "elevation";
    // Index 18 is the nineteenth value, which the cases above start at 2, 0.99 or -inf among
    // others.
    EXPECT_GT(v[18], 0) << "default field";
    EXPECT_LT(v[18], 1) << "default field";
  }
}

TEST_F(HostileFiles, DataFileThatCannotBeReadIsAFatalStopNamingIt) {
  const std::string settings = read_file(dir_ / "kosmini.dat");
  struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"kosmini.dat", "Could not open kosmini.dat\nProgram Aborted kosmini.dat.\n"},
      {"kosmfind.dat", "Could not open kosmfind.dat\nProgram Aborted kosmfind.dat.\n"},
      {"kosmcons.dat", "Could not open kosmcons.dat\nProgram Aborted kosmcons.dat.\n"},
      {"bs2000.dat", "Could not open <bs2000.dat> for reading\nProgram Aborted bs2000.dat.\n"},
      {"bsx2000.dat", "Could not open <bsx2000.dat> for reading\nProgram Aborted bsx2000.dat.\n"},
      {"bsv2000.dat", "Could not open <bsv2000.dat> for reading\nProgram Aborted bsv2000.dat.\n"},
      {"bc2000.dat", "Could not open <bc2000.dat> for reading\nProgram Aborted bc2000.dat.\n"},
      {"bsn2000.dat", "Could not open <bsn2000.dat> for reading\nProgram Aborted bsn2000.dat.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path file = dir_ / c.file;
    const fs::path kept = dir_ / "kept";
    fs::rename(file, kept);
    // On Linux a directory can be opened for reading with fopen, yet reading from it fails, so
    // this also exercises a file that opens but yields no data.
    fs::create_directory(file);
    const RunResult outcome = run_headless(dir_, "key Space\nkey F2\nkey q\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find(c.message), std::string::npos) << outcome.out;
    // The directory must go first, since a file cannot be renamed onto a directory.
    fs::remove(file);
    fs::rename(kept, file);
    // Compared only after the rename, because in the first case kosmini.dat itself was the
    // directory.
    EXPECT_EQ(read_file(dir_ / "kosmini.dat"), settings) << "nothing may be saved";
  }
}

// A constants file without its tables once let the run go on with positions
// that are no numbers, and saved one as the view when a find turned to it.
TEST_F(HostileFiles, EmptyOrEndlessConstantsFileIsAFatalStop) {
  const std::string settings = read_file(dir_ / "kosmini.dat");
  for (bool endless : {false, true}) {
    SCOPED_TRACE(endless ? "never ends" : "empty");
    // On the second pass this removes the empty file of the first, so that the link can take its
    // name.
    fs::remove(dir_ / "kosmcons.dat");
    // /dev/zero delivers zero bytes without end, so a reader that waits for the end of the file
    // would never return.
    if (endless) fs::create_symlink("/dev/zero", dir_ / "kosmcons.dat");
    else write_file(dir_ / "kosmcons.dat", "");
    const RunResult outcome = run_headless(dir_, "key Space\nkey F2\nkey F\ntype Moon\nkey Enter\nkey q\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // The whole output is compared, not just searched, so a message about saved parameters would
    // fail the test too.
    EXPECT_EQ(outcome.out, "Could not open kosmcons.dat\nProgram Aborted kosmcons.dat.\nReturning to mode 3...");
    EXPECT_EQ(read_file(dir_ / "kosmini.dat"), settings);
  }
}

}  // namespace
