// kosmiran end to end, headless: quitting writes the settings the next run
// starts from, and a missing settings file ends through the fatal stop.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/frontend/run_program.h"

namespace fs = std::filesystem;

namespace {

// The shipped data files in a working directory of the test's own, with a
// settings file of the test's choice.
class Kosmiran : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = data_directory(); }

  void settings(const std::string& text) { write_file(dir_ / "kosmini.dat", text); }
  std::string settings() { return read_file(dir_ / "kosmini.dat"); }

  fs::path dir_;
};

const std::string kStart =
    "12 17 0.640000 0.480000 2000.000000 2 28 23.000000 30.000000 0.000000 48.000000 16.000000 "
    "345.000000 30.000000 0 0 0 0 0.640000 2000 100000 0 0 1.000000";
const std::string kSaved = "Current parameters have been saved as defaults\nReturned to video mode 3\n";

// Past the title (any key) and the help pages (F2) onto the map, then the keys.
std::string keys(std::initializer_list<const char*> names) {
  std::string lines = "key Space\nwait 20\nkey F2\nwait 20\n";
  for (const char* name : names) lines += std::string("key ") + name + "\nwait 20\n";
  return lines;
}

TEST_F(Kosmiran, QuitWritesTheSettingsTheNextRunStartsFrom) {
  settings(kStart);
  RunResult first = run_headless(dir_, keys({"H", "A", "E", "Z", "q"}));
  EXPECT_EQ(first.status, 0);
  EXPECT_NE(first.out.find(kSaved), std::string::npos) << first.out;
  EXPECT_EQ(settings(),
            "12 17 0.512000 0.384000 2000.000000 2 29 0.000000 30.000000 0.000000 48.000000 16.000000 "
            "0.000000 40.000000 0 0 0 0 0.640000 2000 100000 0 0 1.000000");

  RunResult second = run_headless(dir_, keys({"D", "Esc"}));
  EXPECT_EQ(second.status, 0);
  EXPECT_NE(second.out.find(kSaved), std::string::npos) << second.out;
  EXPECT_EQ(settings(),
            "12 17 0.512000 0.384000 2000.000000 3 1 0.000000 30.000000 0.000000 48.000000 16.000000 "
            "0.000000 40.000000 0 0 0 0 0.640000 2000 100000 0 0 1.000000");
}

// Scripted keys one after another reach the loop each in turn, while keys
// queued together are type-ahead, of which the loop carries out the first.
TEST_F(Kosmiran, KeysInTurnAreEachCarriedOutAndTypeAheadIsThrownAway) {
  settings(kStart);
  RunResult outcome = run_headless(dir_, "key Space\nkey F2\nkey D\nkey D\nkeys D D D\nkey q\n");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(settings(),
            "12 17 0.640000 0.480000 2000.000000 3 2 23.000000 30.000000 0.000000 48.000000 16.000000 "
            "345.000000 30.000000 0 0 0 0 0.640000 2000 100000 0 0 1.000000");
}

TEST_F(Kosmiran, LeavingTheFirstHelpPagesEndsWithoutWritingTheSettings) {
  settings(kStart);
  RunResult outcome = run_headless(dir_, "key Space\nwait 20\nkey Esc\nwait 20\n");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out.find("Current parameters"), std::string::npos) << outcome.out;
  EXPECT_EQ(settings(), kStart);
}

TEST_F(Kosmiran, MissingSettingsFileEndsWithTheFatalStopLines) {
  fs::remove(dir_ / "kosmini.dat");
  RunResult outcome = run_headless(dir_, keys({"q"}));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, "Could not open kosmini.dat\nProgram Aborted kosmini.dat.\nReturning to mode 3...");
  EXPECT_FALSE(fs::exists(dir_ / "kosmini.dat"));
}

TEST_F(Kosmiran, UnwritableSettingsWarnAndKeepTheOldFile) {
  settings(kStart);
  fs::permissions(dir_ / "kosmini.dat", fs::perms::owner_read);
  RunResult outcome = run_headless(dir_, keys({"D", "q"}));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_NE(outcome.out.find("WARNING: Could not save current parameters!!\nReturned to video mode 3\n"),
            std::string::npos)
      << outcome.out;
  EXPECT_EQ(settings(), kStart);
}

// A date and time far outside any calendar still draws a picture (the date
// line and the day number saturate) and is written back as it was read.
TEST_F(Kosmiran, HandEditedWildYearAndClockStillDrawAndQuit) {
  settings("12 17 0.64 0.48 1e30 1 1 -1e300 1e300 0 48 16 180 30 0 1 1 1 0.64 2000 0 1 1 1");
  RunResult outcome = run_headless(dir_, keys({"q"}));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_NE(outcome.out.find(kSaved), std::string::npos) << outcome.out;
}

TEST_F(Kosmiran, HandEditedMapEdgesAndStarCountStayInsideScreenAndArrays) {
  settings("-400 30000 0.64 0.48 2000 1 1 0 0 0 48 16 180 30 0 1 1 1 0.64 65535 0 1 1 1");
  RunResult outcome = run_headless(dir_, keys({"D", "q"}));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_NE(outcome.out.find(kSaved), std::string::npos) << outcome.out;
  int left = 0, top = 0;
  unsigned stars = 0;
  ASSERT_EQ(std::sscanf(settings().c_str(), "%d %d %*f %*f %*f %*d %*d %*f %*f %*f %*f %*f %*f %*f %*d %*d %*d %*d %*f %u",
                        &left, &top, &stars),
            3);
  EXPECT_GE(left, 1);
  EXPECT_LT(top, 600);
  EXPECT_LE(stars, 65535u / 26);
}

}  // namespace
