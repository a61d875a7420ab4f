// kosmiran-settings end to end: it writes only the values it is asked for,
// as the planetarium writes them, keeping every other word and blank of the
// file, and refuses a file it cannot take in one line, changing nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/frontend/run_program.h"

namespace {

// Runs the real kosmiran-settings on a kosmini.dat in a folder of the test's own and compares the
// file afterwards byte for byte, or value by value, with what is expected. The helper passes the
// list of places and the settings file first, then the options under test. A good run changes only
// the values asked for. A refused one ends with status 2 and one line, and leaves the file as it
// was.
RunResult settings_tool(const std::string& dir, const std::vector<std::string>& args) {
  std::vector<std::string> words{KOSMIRAN_SHARE "/places.txt", "kosmini.dat"};
  words.insert(words.end(), args.begin(), args.end());
  return run_program(KOSMIRAN_SETTINGS_PATH, words, dir);
}

TEST(SettingsTool, WritesOnlyTheAskedValuesKeepingEveryOtherWordAndBlank) {
  const std::string dir = test_directory();
  // A file edited by hand: values on several lines, numbers as typed.
  const std::string own = "12 17 0.64 0.48\n1900 6 1\n3 0 0 -10 100\n195 28 0 1 1 1 0.64 100 0 1 1\n5\n";
  write_file(dir + "/kosmini.dat", own);
  const RunResult r = settings_tool(dir, {"--place", "Kathmandu", "--date", "2021-07-15", "--time", "21:00:30"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Name, people and position come from the shipped places.txt, so a new edition of that list can
  // change this line.
  EXPECT_EQ(r.out, "kosmiran: Kathmandu, Bagmati Province, Nepal (1,442,271 people) 27.7017N 85.3206E; "
                   "Asia/Kathmandu; 2021-07-15 21:00:30; LT - UT +5:45 (+0545)\n");
  // The first and fourth lines keep their text, 0.64 and all. Date, time, position and the last
  // value are written anew, the offset +5:45 as 5 + 45/60 = 5.75. The line breaks stay where they
  // were.
  EXPECT_EQ(read_file(dir + "/kosmini.dat"),
            "12 17 0.64 0.48\n2021.000000 7 15\n21.000000 0.000000 30.000000 27.701700 85.320600\n"
            "195 28 0 1 1 1 0.64 100 0 1 1\n5.750000\n");
}

TEST(SettingsTool, WritesThroughALinkAndKeepsTheFilesPermissions) {
  namespace fs = std::filesystem;
  const std::string dir = test_directory();
  write_file(dir + "/mine.dat", read_file(KOSMIRAN_SHARE "/kosmini.dat"));
  fs::permissions(dir + "/mine.dat", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("mine.dat", dir + "/kosmini.dat");
  const RunResult r = settings_tool(dir, {"--utc-offset", "-3:30"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(dir + "/kosmini.dat"));
  // The file behind the link must hold the new offset: -3:30 is -(3 + 30/60) = -3.5.
  EXPECT_NE(read_file(dir + "/mine.dat").find(" -3.500000"), std::string::npos);
  EXPECT_EQ(fs::status(dir + "/mine.dat").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // Nothing with .new in its name may remain beside the settings once the run is over.
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos) << "left beside: " << entry.path();
}

TEST(SettingsTool, RefusesAFileItCannotTakeInOneLineChangingNothing) {
  struct Bad {
    std::string text;
    std::vector<std::string> args;
    std::string line;
  };
  const std::string shipped = read_file(KOSMIRAN_SHARE "/kosmini.dat");
  // The second text is the shipped one with its day, value 7, turned into "nan". " 1 15 " has six
  // characters, and going on at the fifth past its start keeps the closing blank. The Vienna case
  // falls into the hour skipped when summer time begins, so that local time never occurs.
  const Bad cases[] = {
      {"12 17 0.64", {"--now"}, "kosmini.dat: the settings hold 3 values instead of 24 (--reset brings back the shipped settings)"},
      {shipped.substr(0, shipped.find(" 1 15 ")) + " 1 nan" + shipped.substr(shipped.find(" 1 15 ") + 5), {"--now"},
       "kosmini.dat: the settings' value 7 \"nan\" is no date, time or place (--reset brings back the shipped settings)"},
      {shipped, {"--figures"}, "unknown option --figures (--help lists them)"},
      {shipped, {"--place", "Vienna", "--date", "2021-03-28", "--time", "02:30"},
       "2021-03-28 02:30:00 does not exist in Europe/Vienna: the clocks go from LT - UT +1 to +2 and skip it"},
      {shipped, {"--date", "1582-10-10"}, "--date 1582-10-10: 5 to 14 October 1582 do not exist (the calendar reform)"},
  };
  const std::string dir = test_directory();
  for (const Bad& c : cases) {
    // Written afresh for each case, so that none starts from what the one before left.
    write_file(dir + "/kosmini.dat", c.text);
    const RunResult r = settings_tool(dir, c.args);
    EXPECT_EQ(r.status, 2) << c.line;
    EXPECT_EQ(r.err, "kosmiran: " + c.line + "\n");
    // The broken texts must survive too: a refusal repairs nothing.
    EXPECT_EQ(read_file(dir + "/kosmini.dat"), c.text);
  }
}

}  // namespace
