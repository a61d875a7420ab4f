// The settings file: formats, reading that stops at the first bad value,
// the write that never leaves a cut-off file, and the messages.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <string>
#include <tuple>

#include "control/ending.h"
#include "control/fatal.h"
#include "control/state.h"
#include "data/settings.h"
#include "pc/host.h"
#include "pc/pc.h"
#include "tests/frontend/run_program.h"

namespace fs = std::filesystem;

namespace {

// A machine in text mode 3 (each test runs in an empty directory of its own).
class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::MachineOptions options;
    options.headless = true;
    pc::power_on(options, nullptr);
    g = ProgramState{};
    g.origmode = 3;
  }
};

// The persisted values of `s` in the file's order.
auto persisted(ProgramState& s) {
  return std::tie(s.mapleft, s.maptop, s.hfield, s.vfield, s.year, s.month, s.day, s.hour, s.minute, s.second,
                  s.latitude, s.longitude, s.azimuth, s.elevation, s.statshown, s.condefault, s.statdefault,
                  s.boxdefault, s.deffield, s.nstars, s.extradelay, s.griddefault, s.labdefault, s.ltminusut);
}

// Every value different, each exact at six decimals, and as the file holds them.
const auto kDistinctValues = std::make_tuple(12, 21, 0.5, 0.375, -1234, 11, 30, 23.5, 59.25, 1.125, -33.875, 151.25,
                                             -15, 42.5, 1, 1, 0, 1, 0.625, 2000, 100000, 1, 0, -9.5);
const char* const kDistinctText =
    "12 21 0.500000 0.375000 -1234.000000 11 30 23.500000 59.250000 1.125000 -33.875000 "
    "151.250000 -15.000000 42.500000 1 1 0 1 0.625000 2000 100000 1 0 -9.500000";

void setdistinctvalues() { persisted(g) = kDistinctValues; }
void expectdistinctvalues() { EXPECT_EQ(persisted(g), kDistinctValues); }

TEST_F(SettingsFile, WritesOneLineInTheThreeFormatsAndReadsItBack) {
  setdistinctvalues();
  ASSERT_TRUE(writesettings());
  EXPECT_EQ(read_file(kSettingsFile), kDistinctText);
  EXPECT_FALSE(fs::exists("kosmini.dat.new"));
  g = ProgramState{};
  READINI();
  expectdistinctvalues();
}

TEST_F(SettingsFile, ReadingStopsAtACutOrAWordAndKeepsTheRest) {
  struct {
    const char* what;
    const char* text;
    double year, deffield;
    uint16_t nstars;
    int32_t extradelay;
  } cases[] = {
      {"cut after the fourteenth value", "1 2 0.5 0.4 1999 1 2 3 4 5 6 7 8 9", 1999, 77, 77, 77},
      {"a word in place of the fifth", "1 2 0.5 0.4 nineteen 1 2 3 4 5 6 7 8 9 0 0 0 0 1.0 900 0 0 0 1",
       77, 77, 77, 77},
      {"values on several lines with tabs", "1\n2\t0.5\n 0.4 1999 1 2 3 4 5 6 7 8 9\n0 0 0 0 1.25 900 100000 0 0 1",
       1999, 1.25, 900, 100000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_file(kSettingsFile, c.text);
    g.year = 77, g.deffield = 77, g.nstars = 77, g.extradelay = 77;
    READINI();
    EXPECT_EQ(g.mapleft, 1);
    EXPECT_EQ(g.vfield, 0.4);
    EXPECT_EQ(g.year, c.year);
    EXPECT_EQ(g.deffield, c.deffield);
    EXPECT_EQ(g.nstars, c.nstars);
    EXPECT_EQ(g.extradelay, c.extradelay);
  }
}

TEST_F(SettingsFile, IntegersKeepTheirWidthWhateverTheDigits) {
  write_file(kSettingsFile, "70000 -1 0 0 1 99999999999999999999 1 0 0 0 0 0 0 0 0 0 0 0 0 65537 5000000000 0 0 0");
  READINI();
  EXPECT_EQ(g.mapleft, static_cast<int16_t>(70000));
  EXPECT_EQ(g.nstars, 1);
  EXPECT_EQ(g.extradelay, static_cast<int32_t>(5000000000LL));
}

// The text the death-test child prints, caught in a file both sides see.
std::string printedby(void (*run)()) {
  const fs::path out = fs::current_path() / "stdout.txt";
  EXPECT_EXIT(
      {
        std::freopen(out.c_str(), "w", stdout);
        run();
      },
      ::testing::ExitedWithCode(0), "");
  return read_file(out);
}

TEST_F(SettingsFile, MissingFileEndsThroughTheFatalStop) {
  EXPECT_EQ(printedby(READINI),
            "Could not open kosmini.dat\nProgram Aborted kosmini.dat.\nReturning to mode 3...");
}

TEST_F(SettingsFile, SaveReportsSuccessAndTheModeItReturnedTo) {
  g.origmode = 3;
  EXPECT_EQ(printedby(SAVEINI),
            "Current parameters have been saved as defaults\nReturned to video mode 3\n");
  EXPECT_TRUE(fs::exists(kSettingsFile));
}

TEST_F(SettingsFile, FailedWriteWarnsAndLeavesTheOldFileAsItWas) {
  // A write-protected file is one the user wants kept, even where the
  // folder would let a new file replace it (and for root).
  write_file(kSettingsFile, "old settings");
  fs::permissions(kSettingsFile, fs::perms::owner_read | fs::perms::group_read);
  setdistinctvalues();
  EXPECT_FALSE(writesettings());
  EXPECT_EQ(read_file(kSettingsFile), "old settings");
  EXPECT_EQ(printedby(SAVEINI),
            "WARNING: Could not save current parameters!!\nReturned to video mode 3\n");
  EXPECT_EQ(read_file(kSettingsFile), "old settings");
  EXPECT_EQ(fs::status(kSettingsFile).permissions(), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_FALSE(fs::exists("kosmini.dat.new"));

  fs::remove(kSettingsFile);
  fs::create_directory(kSettingsFile);
  EXPECT_FALSE(writesettings());
  EXPECT_TRUE(fs::is_directory(kSettingsFile));
  EXPECT_FALSE(fs::exists("kosmini.dat.new"));
}

// Where no new file can be made beside the old one (a read-only folder; for
// root, a directory in the new file's place), the old file is written in
// place, and a longer old text does not leave its tail behind.
TEST_F(SettingsFile, OldFileIsWrittenInPlaceWhenNoNewFileCanBeMadeBesideIt) {
  write_file(kSettingsFile, std::string(400, '7'));
  fs::permissions(kSettingsFile, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_directory("kosmini.dat.new");
  setdistinctvalues();
  EXPECT_TRUE(writesettings());
  EXPECT_EQ(read_file(kSettingsFile), kDistinctText);
  EXPECT_EQ(fs::status(kSettingsFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsFile, NewFileTakesThePermissionsOfTheOld) {
  write_file(kSettingsFile, "old settings");
  fs::permissions(kSettingsFile, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  setdistinctvalues();
  EXPECT_TRUE(writesettings());
  EXPECT_EQ(read_file(kSettingsFile), kDistinctText);
  EXPECT_EQ(fs::status(kSettingsFile).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
}

// A settings file kept elsewhere through a link stays there: the link is
// kept and the file it points to gets the values.
TEST_F(SettingsFile, SymbolicLinkIsSavedThroughToTheFileItPointsTo) {
  fs::create_directory("kept");
  write_file("kept/mine.dat", "old settings");
  fs::create_symlink("kept/mine.dat", kSettingsFile);
  setdistinctvalues();
  EXPECT_TRUE(writesettings());
  EXPECT_TRUE(fs::is_symlink(kSettingsFile));
  EXPECT_EQ(read_file("kept/mine.dat"), kDistinctText);
  EXPECT_FALSE(fs::exists("kosmini.dat.new"));
  EXPECT_FALSE(fs::exists("kept/mine.dat.new"));
}

// A link to a file that does not read as settings (a copy of a system
// file, say) is left as it is at the quit; a link to a settings file gets
// the values.
TEST_F(SettingsFile, LinkToAFileThatIsNoSettingsFileIsLeftAlone) {
  const std::string passwd = "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/usr/sbin:/usr/sbin/nologin\n";
  struct Case {
    std::string pointed_at;
    bool saved;
  };
  const Case cases[] = {{passwd, false}, {"", false}, {kDistinctText, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointed_at);
    fs::remove(kSettingsFile);
    write_file("elsewhere", c.pointed_at);
    fs::create_symlink("elsewhere", kSettingsFile);
    g = ProgramState{};
    g.origmode = 3;
    READINI();
    g.year = 1999;
    const std::string said = printedby(SAVEINI);
    EXPECT_TRUE(fs::is_symlink(kSettingsFile));
    if (c.saved) {
      EXPECT_EQ(said, "Current parameters have been saved as defaults\nReturned to video mode 3\n");
      EXPECT_NE(read_file("elsewhere").find(" 1999.000000 "), std::string::npos);
    } else {
      EXPECT_EQ(said, "WARNING: Could not save current parameters!!\nReturned to video mode 3\n");
      EXPECT_EQ(read_file("elsewhere"), c.pointed_at);
    }
  }
}

// Fault injection: a file-size limit makes the write fail part-way, after
// `limit_bytes` bytes (0: at the first), both for the new file beside the
// old one and for the write in place. Runs in a child process of its own.
bool writeswithlimit(rlim_t limit_bytes) {
  const pid_t pid = fork();
  if (pid == 0) {
    const rlimit limit{limit_bytes, limit_bytes};
    std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    _exit(writesettings() ? 1 : 0);
  }
  const int status = exit_status(pid);
  EXPECT_TRUE(status == 0 || status == 1) << "child status " << status;
  return status == 1;
}

TEST_F(SettingsFile, WriteThatFailsPartWayLeavesTheOldContents) {
  const std::string old(200, '5');  // longer than the limits, shorter than the new text
  const std::size_t length = std::string(kDistinctText).size();
  setdistinctvalues();
  for (bool inplace : {false, true}) {
    if (inplace) fs::create_directory("kosmini.dat.new");
    for (rlim_t limit : {rlim_t{0}, rlim_t{1}, rlim_t{100}, rlim_t{length - 1}}) {
      SCOPED_TRACE((inplace ? "in place, limit " : "beside, limit ") + std::to_string(limit));
      write_file(kSettingsFile, old);
      EXPECT_FALSE(writeswithlimit(limit));
      EXPECT_EQ(read_file(kSettingsFile), old);
      EXPECT_EQ(fs::is_directory("kosmini.dat.new"), inplace) << "a cut-off new file was left";
    }
  }
  write_file(kSettingsFile, old);
  EXPECT_TRUE(writeswithlimit(length)) << "a limit the text fits in";
  EXPECT_EQ(read_file(kSettingsFile), kDistinctText);
}

TEST_F(SettingsFile, FatalStopPrintsTextDetailAndModeLine) {
  g.origmode = 3;
  EXPECT_EQ(printedby([] { fatalstop("Program Aborted\nNo memory for ", "starname"); }),
            "Program Aborted\nNo memory for  starname.\nReturning to mode 3...");
}

// The close button reaches the program at its next look at the keyboard.
void closeatnextpoll() {
  pc::request_close();
  pc::kbhit();
}

TEST_F(SettingsFile, ClosingTheWindowBeforeThePictureWritesNothing) {
  setdistinctvalues();
  EXPECT_EQ(printedby([] {
              installclosehandler();
              closeatnextpoll();
            }),
            "");
  EXPECT_FALSE(fs::exists(kSettingsFile));
}

TEST_F(SettingsFile, ClosingTheWindowOnThePictureQuitsWithTheSettingsSaved) {
  setdistinctvalues();
  EXPECT_EQ(printedby([] {
              installclosehandler();
              enterpicturephase();
              closeatnextpoll();
            }),
            "Current parameters have been saved as defaults\nReturned to video mode 3\n");
  g = ProgramState{};
  READINI();
  expectdistinctvalues();
}

}  // namespace
