// The planetarium end to end, headless with scripts: the variable menu's
// values in the settings file written at the quit, the automatic mode's
// steps, the ways out of the help pages, and F1 and F2 back to the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/frame.h"
#include "tests/frontend/run_program.h"
#include "tests/frontend/settings_words.h"
#include "tests/frontend/shots.h"

namespace {

namespace fs = std::filesystem;

// The values the run in `dir` saved.
std::vector<double> settings(const std::string& dir) { return setting_values(read_file(dir + "/kosmini.dat")); }

// Hands the whole text of the settings file to with_values and writes the result back over it, so
// the file must already be in `dir` and the change must be made before the run that is to use it.
void setsetting(const std::string& dir, setting::Field place, const std::string& value) {
  write_file(dir + "/kosmini.dat", with_values(read_file(dir + "/kosmini.dat"), {{place, value}}));
}

// Past the title and the help pages to the map, and the quit key.
const std::string kToTheMap = "key Space\nwait 50\nkey F2\nwait 50\n";
// Added last to a script that ends on the map. Each piece of script ends in a newline, so that
// pieces joined with + keep one command to a line.
const std::string kQuit = "key q\nwait 50\n";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The entries follow the menu's order from the year to the extra delay, with Down between them and
// Enter to finish. Eleven of the twelve lie in their ranges and must be saved as typed; the
// longitude does not.
TEST(VariableMenuRun, EveryValueTypedReachesTheSettingsFileAtTheQuit) {
  const std::string dir = data_directory("varmenu_values");
  const RunResult r = run_headless(dir, kToTheMap +
                                            "key v\nwait 50\n"
                                            "type 1969\nkey Down\ntype 7\nkey Down\ntype 20\nkey Down\n"
                                            "type 20\nkey Down\ntype 17\nkey Down\ntype 40.5\nkey Down\n"
                                            "type -23.25\nkey Down\ntype 725.5\nkey Down\ntype 90.25\nkey Down\n"
                                            "type 12.5\nkey Down\ntype -5.5\nkey Down\ntype 250\nkey Enter\nwait 50\n" +
                                            kQuit);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_TRUE(contains(r.out, "Current parameters have been saved as defaults")) << r.out;
  const std::vector<double> s = settings(dir);
  // Stops the test here if a value is missing, since the indexing below checks no bounds.
  ASSERT_EQ(s.size(), 24u);
  EXPECT_EQ(s[setting::year], 1969);
  EXPECT_EQ(s[setting::month], 7);
  EXPECT_EQ(s[setting::day], 20);
  EXPECT_EQ(s[setting::hour], 20);
  EXPECT_EQ(s[setting::minute], 17);
  // Halves and quarters are exact in a double, so the fractions typed can be compared without a
  // tolerance.
  EXPECT_EQ(s[setting::second], 40.5);
  EXPECT_EQ(s[setting::latitude], -23.25);
  // Two whole turns are taken off: 725.5 - 2 * 360 = 5.5.
  EXPECT_EQ(s[setting::longitude], 5.5);
  EXPECT_EQ(s[setting::azimuth], 90.25);
  EXPECT_EQ(s[setting::elevation], 12.5);
  EXPECT_EQ(s[setting::ltminusut], -5.5);
  EXPECT_EQ(s[setting::extradelay], 250);
}

// From the help pages (Enter), then back to them and on to the map.
TEST(VariableMenuRun, OutOfRangeAndNonNumericEntriesNeverReachTheState) {
  const std::string dir = data_directory("varmenu_refused");
  // Leaving the menu with Esc does not undo what was typed: even the extra delay, still being
  // entered when Esc comes, is expected in the file.
  const RunResult r = run_headless(dir,
                                   "key Space\nwait 50\nkey Enter\nwait 50\n"
                                   "type -\nkey Down\ntype 13\nkey Down\ntype 32\nkey Down\n"
                                   "type 25\nkey Down\ntype 75\nkey Down\ntype x\nkey Down\n"
                                   "type 100\nkey Down\ntype -360\nkey Down\ntype abc\nkey Down\n"
                                   "type 95\nkey Down\ntype 30\nkey Down\ntype -1x2.5\nkey Esc\nwait 50\n"
                                   "key F2\nwait 50\n" +
                                       kQuit);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<double> s = settings(dir);
  ASSERT_EQ(s.size(), 24u);
  EXPECT_EQ(s[setting::year], 1) << "a year without digits reads as 0, which becomes 1";
  EXPECT_EQ(s[setting::month], 12);
  // 32 is a day in no month and becomes 1, whereas a 31 typed in a shorter month is cut to that
  // month's last day.
  EXPECT_EQ(s[setting::day], 1);
  EXPECT_EQ(s[setting::hour], 0);
  EXPECT_EQ(s[setting::minute], 0);
  EXPECT_EQ(s[setting::second], 0) << "letters are not typed: the second stays as it was";
  // The latitude comes into range by steps of 90: 100 - 90 = 10.
  EXPECT_EQ(s[setting::latitude], 10);
  EXPECT_EQ(s[setting::longitude], 0);
  EXPECT_EQ(s[setting::azimuth], 180) << "letters are not typed: the azimuth stays as it was";
  EXPECT_EQ(s[setting::elevation], 90);
  EXPECT_EQ(s[setting::ltminusut], 23.9999);
  // The minus, the x and the point of "-1x2.5" are dropped, which leaves 125.
  EXPECT_EQ(s[setting::extradelay], 125) << "the extra delay takes digits only";
}

// Each automatic step is one pause of the extra delay (1000 ms), during
// which the keyboard is looked at, and the redraws take no machine time.
// Enter starts the mode; A arrives 1500 ms later, in the second pause, and
// is thrown away; Esc arrives 2000 ms after that, in the fourth pause,
// which it cuts short, and that fourth step is still done.
TEST(AutomaticModeRun, TheDateMovesByOneDayForEveryStepTaken) {
  const std::string dir = data_directory("automatic");
  // The waits in the script are reckoned from this value. The pauses begin 0, 1000, 2000 and 3000
  // ms after Enter, so A at 1500 and Esc at 3500 each fall in the middle of one, 500 ms from
  // either edge.
  setsetting(dir, setting::extradelay, "1000");
  const RunResult r = run_headless(dir, kToTheMap +
                                            "key Ctrl-A\nwait 50\n"
                                            "keys Down Down Down Down\nkey Enter\n"
                                            "wait 1500\nkey A\nwait 2000\nkey Esc\nwait 50\n" +
                                            kQuit);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<double> s = settings(dir);
  ASSERT_EQ(s.size(), 24u);
  EXPECT_EQ(s[setting::year], 2026);
  EXPECT_EQ(s[setting::month], 1);
  // The settings begin on day 15; three full pauses and the one cut short add a day each.
  EXPECT_EQ(s[setting::day], 15 + 4);
  EXPECT_EQ(s[setting::azimuth], 180) << "keys other than ESC, q and Q are thrown away";
}

// Esc closes the menu only. The program is back at the map, where kQuit still saves, so a day
// still at 15 shows that no step was made.
TEST(AutomaticModeRun, LeavingTheMenuWithEscStartsNothing) {
  const std::string dir = data_directory("automatic_esc");
  const RunResult r = run_headless(dir, kToTheMap + "key Ctrl-A\nwait 50\nkey Esc\nwait 50\n" + kQuit);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(settings(dir)[setting::day], 15);
}

// The parameter is the key's name as the script spells it.
class LeavingTheFirstHelpPages : public ::testing::TestWithParam<const char*> {};

TEST_P(LeavingTheFirstHelpPages, EndsWithoutTouchingTheSettingsFile) {
  const std::string dir = data_directory(std::string("help_leave_") + (GetParam()[0] == 'E' ? "esc" : GetParam()));
  // Kept as text, so that the comparison after the run also notices a file rewritten with the same
  // values in another form.
  const std::string before = read_file(dir + "/kosmini.dat");
  // The first Space passes the title and the second is pressed within the help pages. Without an
  // F2 the map is never reached.
  const RunResult r =
      run_headless(dir, std::string("key Space\nwait 50\nkey Space\nwait 50\nkey ") + GetParam() + "\nwait 50\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.out, "saved")) << r.out;
  EXPECT_FALSE(contains(r.out, "Reading Star Data")) << "the catalogue is read only for the map";
  EXPECT_EQ(read_file(dir + "/kosmini.dat"), before);
  int files = 0;
  // The iterator does not go into folders and leaves out . and .., but it does count other names
  // that begin with a dot.
  for ([[maybe_unused]] const auto& file : fs::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 8 + 1 + 2) << "data files, the script and the run's output, nothing else";
}

INSTANTIATE_TEST_SUITE_P(Keys, LeavingTheFirstHelpPages, ::testing::Values("Esc", "q", "Q"));

TEST(HelpFromTheMap, LeavingWithQWritesTheSettings) {
  const std::string dir = data_directory("help_from_map");
  // D moves the day from 15 to 16 first, so that the file must show the state at the quit and not
  // the values it began with. No kQuit follows, because the q pressed in the help is itself the
  // quit.
  const RunResult r =
      run_headless(dir, kToTheMap + "key D\nwait 50\nkey F1\nwait 50\nkey PgDn\nwait 50\nkey q\nwait 50\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(contains(r.out, "Current parameters have been saved as defaults")) << r.out;
  EXPECT_EQ(settings(dir)[setting::day], 16);
}

// Two equal pictures of the map would also come from an F1 that did nothing, so the picture taken
// between them is checked too.
TEST(HelpFromTheMap, F1ThenF2ReturnsToTheSamePicture) {
  const std::string dir = data_directory("help_and_back");
  const RunResult r = run_headless(dir, kToTheMap +
                                            "shot before.png\nkey F1\nwait 50\nshot help.png\nkey F2\nwait 50\n"
                                            "shot after.png\n" +
                                            kQuit);
  ASSERT_EQ(r.status, 0) << r.err;
  const frontend::Frame before = read_frame(dir + "/before.png"), help = read_frame(dir + "/help.png"),
                        after = read_frame(dir + "/after.png");
  EXPECT_EQ(help.width_px, 640) << "the help pages are in the text mode";
  // The pixels are one flat list, row after row, so equal lists mean the same picture only when
  // the widths agree.
  EXPECT_EQ(before.width_px, after.width_px);
  EXPECT_TRUE(before.pixels == after.pixels);
}

}  // namespace
