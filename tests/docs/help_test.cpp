// What --help prints, program by program: status 0, and a text that fits
// one screen of 80 x 24 with an example to copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/install/installed.h"

namespace {

// Installs the build into a fresh test directory, then runs each program with --help and checks
// its status, its two output streams and the shape of its text. Both the programs in the build
// tree and the installed one are run, so the install must succeed before the table is of use. Each
// row also names words that its help must contain.
TEST(Help, EveryProgramsHelpFitsOneScreenWithAnExample) {
  const std::string dir = test_directory();
  ASSERT_EQ(install_build(dir), "");
  const std::string bin = KOSMIRAN_BIN;
  struct Program {
    std::string path;
    std::vector<std::string> must_name;
  };
  const Program programs[] = {
      {bin + "/kosmiran", {"--headless", "--script", "--precise", "MODE"}},
      {dir + "/prefix/bin/kosmiran", {"--headless", "--where"}},
      {bin + "/kosmiran-shot", {"--date", "--find", "--output"}},
      {bin + "/pixvault", {"Saves (1)", "restores (2)", "--headless"}},
      {bin + "/tools/capture2png/capture2png", {"CAPTURE-FILE PNG-FILE"}},
      {bin + "/kosmiran-settings", {"--place", "--now"}},
  };
  for (const Program& p : programs) {
    SCOPED_TRACE(p.path);
    const RunResult run = run_with_home(p.path, dir, {"--help"}, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Counts line ends, so 24 full lines pass and a 25th fails; the loop below measures width in
    // bytes.
    EXPECT_LE(std::count(run.out.begin(), run.out.end(), '\n'), 24) << run.out;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
    EXPECT_NE(run.out.find("Example"), std::string::npos) << run.out;
    for (const std::string& name : p.must_name) EXPECT_NE(run.out.find(name), std::string::npos) << name;
  }
}

}  // namespace
