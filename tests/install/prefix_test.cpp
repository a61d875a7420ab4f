// An install into a temporary prefix: where every file goes, the kosmiran
// command with its per-user folder run headless from an empty folder,
// kosmiran-shot on the installed data, the man pages and the menu entry as
// the system's own tools check them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "frontend/frame.h"
#include "frontend/png_file.h"
#include "tests/frontend/settings_words.h"
#include "tests/install/installed.h"

namespace {

namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A fresh folder with the build installed in its prefix/.
std::string installed(const std::string& name) {
  const std::string dir = test_directory(name);
  const std::string failure = install_build(dir);
  EXPECT_EQ(failure, "");
  return dir;
}

std::vector<std::string> shipped_data_names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(KOSMIRAN_SHARE))
    if (entry.path().extension() == ".dat") names.push_back(entry.path().filename().string());
  return names;
}

const int kIconSizes[] = {16, 32, 48, 64, 128, 256};

TEST(Install, PutsProgramsDataNotesPagesAndMenuEntryInTheirPlacesUnderThePrefix) {
  const std::string prefix = installed("install_layout") + "/prefix";
  std::vector<std::string> expected = {
      "bin/kosmiran", "bin/kosmiran-shot", "bin/pixvault", "bin/capture2png", "libexec/kosmiran/kosmiran", "libexec/kosmiran/pixvault",
      "libexec/kosmiran/kosmiran-settings",
      "share/doc/kosmiran/README.md", "share/doc/kosmiran/LICENSE", "share/doc/kosmiran/NOTES.md",
      "share/doc/kosmiran/notes/constants.md", "share/man/man1/kosmiran.1.gz", "share/man/man1/pixvault.1.gz",
      "share/man/man1/capture2png.1.gz", "share/man/man1/kosmiran-shot.1.gz", "share/applications/kosmiran.desktop"};
  for (int size : kIconSizes)
    expected.push_back("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/kosmiran.png");
  for (const std::string& path : expected) EXPECT_TRUE(fs::exists(prefix + "/" + path)) << path;
  // pixvault on the path is the one beside the program.
  EXPECT_TRUE(fs::equivalent(prefix + "/bin/pixvault", prefix + "/libexec/kosmiran/pixvault"));

  std::set<std::string> installed_data;
  for (const auto& entry : fs::directory_iterator(prefix + "/share/kosmiran"))
    installed_data.insert(entry.path().filename().string());
  std::vector<std::string> shipped = shipped_data_names();
  shipped.push_back("places.txt");
  EXPECT_EQ(installed_data, std::set<std::string>(shipped.begin(), shipped.end()));
  for (const std::string& name : shipped)
    EXPECT_EQ(read_file(prefix + "/share/kosmiran/" + name), read_file(std::string(KOSMIRAN_SHARE) + "/" + name))
        << name;
}

TEST(InstalledCommand, WhereNamesTheFolderUnderXdgDataHomeWhenAbsoluteElseUnderHomeAndHelpListsIt) {
  const std::string dir = installed("install_where");
  const std::string home = dir + "/home", command = dir + "/prefix/bin/kosmiran";
  struct Case {
    std::vector<std::string> environment;
    std::string folder;
  };
  const Case cases[] = {
      {{}, home + "/.local/share/kosmiran"},
      {{"XDG_DATA_HOME=" + dir + "/data"}, dir + "/data/kosmiran"},
      {{"XDG_DATA_HOME="}, home + "/.local/share/kosmiran"},
      {{"XDG_DATA_HOME=relative/data"}, home + "/.local/share/kosmiran"},
  };
  for (const Case& c : cases) {
    const RunResult r = run_with_home(command, home, {"--where"}, dir, c.environment);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.folder + "\n");
  }
  const RunResult help = run_with_home(command, home, {"--help"}, dir);
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(contains(help.out, "--headless")) << help.out;
  EXPECT_TRUE(contains(help.out, "--where ")) << help.out;
  // Asking is not using: neither makes the folder.
  EXPECT_FALSE(fs::exists(home + "/.local/share/kosmiran"));

  const RunResult homeless = run_program("/usr/bin/env", {"-i", "PATH=/usr/bin:/bin", command, "--headless"}, dir);
  EXPECT_EQ(homeless.status, 2);
  EXPECT_TRUE(contains(homeless.err, "neither XDG_DATA_HOME nor HOME is set")) << homeless.err;
}

TEST(InstalledCommand, KeepsSettingsAndCapturesInTheUsersFolderAndRefreshesOnlyDataANewerInstallChanged) {
  const std::string dir = installed("install_user_folder");
  const std::string home = dir + "/home", start = dir + "/start", command = dir + "/prefix/bin/kosmiran";
  const std::string shipped = dir + "/prefix/share/kosmiran", folder = home + "/.local/share/kosmiran";
  fs::create_directories(start);

  // First run, from an empty folder: a day forward, a capture, quit.
  write_file(start + "/tour", map_script({"D", "p"}));
  RunResult first = run_with_home(command, home, {"--headless", "--script", "tour", "--screenshot", "end.png"}, start);
  ASSERT_EQ(first.status, 0) << first.err;
  for (const std::string& name : shipped_data_names()) {
    if (name != "kosmini.dat") {
      EXPECT_EQ(read_file(folder + "/" + name), read_file(shipped + "/" + name)) << name;
    }
    EXPECT_FALSE(fs::exists(start + "/" + name)) << name;
  }
  const std::string settings = read_file(folder + "/kosmini.dat");
  EXPECT_NE(settings, read_file(shipped + "/kosmini.dat"));  // the day step was saved
  EXPECT_TRUE(contains(settings, " 1 16 21.0")) << settings;
  std::set<std::string> kept;
  for (const auto& entry : fs::directory_iterator(folder)) kept.insert(entry.path().filename().string());
  std::set<std::string> expected = {".shipped", "map1"};
  for (const std::string& name : shipped_data_names()) expected.insert(name);
  EXPECT_EQ(kept, expected);  // nothing half-copied left behind
  const std::string capture = read_file(folder + "/map1");
  EXPECT_EQ(capture.size(), 10u + 4 * 100 * 600);
  // Files named on the command line belong to the folder it was started in.
  EXPECT_TRUE(fs::exists(start + "/end.png"));
  EXPECT_FALSE(fs::exists(start + "/map1"));

  // Second run: it starts from the saved settings and saves them again.
  write_file(start + "/again", map_script({}));
  RunResult second = run_with_home(command, home, {"--headless", "--script", "again"}, start);
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(read_file(folder + "/kosmini.dat"), settings);

  // A newer install ships a changed find list and new first settings; the
  // user has edited a data file of their own that the install left alone.
  std::string findlist = read_file(shipped + "/kosmfind.dat");
  findlist.replace(findlist.find("Acamar"), 6, "Akamar");
  write_file(shipped + "/kosmfind.dat", findlist);
  write_file(shipped + "/kosmini.dat", read_file(shipped + "/kosmini.dat").replace(0, 2, "18"));
  std::string own_names = read_file(folder + "/bsn2000.dat") + "\n";
  write_file(folder + "/bsn2000.dat", own_names);
  RunResult third = run_with_home(command, home, {"--headless"}, start);  // ends at the title: no script
  EXPECT_EQ(third.status, 3) << third.err;
  EXPECT_EQ(read_file(folder + "/kosmfind.dat"), findlist);
  EXPECT_EQ(read_file(folder + "/kosmini.dat"), settings);
  EXPECT_EQ(read_file(folder + "/bsn2000.dat"), own_names);
  EXPECT_EQ(read_file(folder + "/map1"), capture);
}

// The places of the values that differ between two settings texts.
std::vector<int> differing(const std::string& before, const std::string& after) {
  const std::vector<double> a = setting_values(before), b = setting_values(after);
  EXPECT_EQ(a.size(), 24u);
  EXPECT_EQ(b.size(), 24u);
  std::vector<int> places;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) places.push_back(static_cast<int>(i));
  return places;
}

TEST(InstalledCommand, PlaceAndNowSetOnlyThoseSettingsResetBringsBackTheShippedOnesKeepingTheOld) {
  const std::string dir = installed("install_place_now");
  const std::string home = dir + "/home", command = dir + "/prefix/bin/kosmiran";
  const std::string shipped = dir + "/prefix/share/kosmiran", folder = home + "/.local/share/kosmiran";
  write_file(dir + "/quit", map_script({}));
  write_file(dir + "/turn", map_script({"Right", "G"}));
  // A session of the user's own first: the view turned, the grid on, saved.
  ASSERT_EQ(run_with_home(command, home, {"--headless", "--script", "turn"}, dir).status, 0);
  const std::string own = read_file(folder + "/kosmini.dat");
  ASSERT_NE(own, read_file(shipped + "/kosmini.dat"));

  // Under a clock the test sets (faketime, in UT; the sanitizers' runtime
  // lets its library load first), the place and now, then a quit.
  const RunResult set = run_with_home("/usr/bin/faketime",
                                      home, {"-f", "2021-07-01 12:00:00", command, "--place", "Sydney", "--now",
                                             "--headless", "--script", "quit"},
                                      dir, {"TZ=UTC", "ASAN_OPTIONS=verify_asan_link_order=0"});
  ASSERT_EQ(set.status, 0) << set.err;
  EXPECT_EQ(set.out.substr(0, set.out.find('\n') + 1),
            "kosmiran: Sydney, New South Wales, Australia (4,627,345 people, the largest of 2 so named) "
            "33.8678S 151.2073E; Australia/Sydney; 2021-07-01 22:00:00; LT - UT +10 (AEST)\n");
  const std::string after = read_file(folder + "/kosmini.dat");
  const std::set<int> set_ones = {setting::year, setting::month, setting::day, setting::hour, setting::minute, setting::second, setting::latitude, setting::longitude, setting::ltminusut};
  for (int place : differing(own, after)) EXPECT_TRUE(set_ones.count(place)) << "value " << place + 1 << " changed";
  const std::vector<double> values = setting_values(after);
  ASSERT_EQ(values.size(), 24u);
  EXPECT_EQ(std::vector<double>(values.begin() + setting::year, values.begin() + setting::latitude),
            std::vector<double>({2021, 7, 1, 22, 0, 0}));
  EXPECT_EQ(values[setting::latitude], -33.8678);
  EXPECT_EQ(values[setting::longitude], 151.2073);
  EXPECT_EQ(values[setting::ltminusut], 10);

  // A refusal leaves the settings and starts nothing.
  const RunResult refused = run_with_home(command, home, {"--place", "Xyzzyville", "--headless", "--script", "quit"}, dir);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err.substr(0, 42), "kosmiran: no place \"Xyzzyville\" (nearest: ");
  EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(read_file(folder + "/kosmini.dat"), after);

  // --reset: the shipped settings, the old ones beside them; the program
  // then ends at the title without saving.
  const RunResult reset = run_with_home(command, home, {"--reset", "--headless"}, dir);
  EXPECT_EQ(reset.status, 3) << reset.err;
  EXPECT_EQ(reset.out.substr(0, reset.out.find('\n') + 1),
            "kosmiran: the shipped settings are back; the old ones are in " + folder + "/kosmini.dat.old\n");
  EXPECT_EQ(read_file(folder + "/kosmini.dat"), read_file(shipped + "/kosmini.dat"));
  EXPECT_EQ(read_file(folder + "/kosmini.dat.old"), after);
}

TEST(InstalledShot, DrawsFromTheInstalledDataWhereverItIsStarted) {
  const std::string dir = installed("install_shot");
  const std::string shipped = dir + "/prefix/share/kosmiran";
  // The install's own first settings say the 16th, the source tree's the
  // 15th: the installed command draws the 16th with no date given.
  std::string settings = read_file(shipped + "/kosmini.dat");
  settings.replace(settings.find(" 1 15 "), 6, " 1 16 ");
  write_file(shipped + "/kosmini.dat", settings);
  const RunResult installed_run = run_with_home(dir + "/prefix/bin/kosmiran-shot", dir + "/home", {"-o", "installed.png"}, dir);
  ASSERT_EQ(installed_run.status, 0) << installed_run.err;
  const RunResult built_run =
      run_program(std::string(KOSMIRAN_BIN) + "/kosmiran-shot", {"--date", "2026-01-16", "-o", "built.png"}, dir);
  ASSERT_EQ(built_run.status, 0) << built_run.err;
  EXPECT_EQ(read_file(dir + "/installed.png"), read_file(dir + "/built.png"));
  EXPECT_FALSE(fs::exists(dir + "/home"));  // nothing of the user's folder
}

TEST(InstalledShot, ReadsOnlyItsInstallAndNamesAFileMissingThere) {
  const std::string dir = installed("install_shot_missing");
  const std::string shipped = dir + "/prefix/share/kosmiran", shot = dir + "/prefix/bin/kosmiran-shot";
  struct Case {
    const char* removed;
    std::string line;
  };
  const Case cases[] = {
      {"kosmfind.dat", shipped + ": cannot read kosmfind.dat: No such file or directory"},
      {"kosmini.dat", shipped + "/kosmini.dat: cannot read the shipped settings: No such file or directory"},
  };
  for (const Case& c : cases) {
    fs::remove(shipped + "/" + c.removed);
    const RunResult run = run_with_home(shot, dir + "/home", {"-o", "sky.png"}, dir);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "kosmiran-shot: " + c.line + "\n");
    EXPECT_FALSE(fs::exists(dir + "/sky.png")) << "drawn from the build's data";
  }
}

TEST(InstalledManPages, RenderWithoutWarningsHoldTheirSectionsAndKeepQuotesAsTyped) {
  const std::string dir = installed("install_man");
  struct Page {
    const char* name;
    std::vector<std::string> sections;
  };
  const Page pages[] = {
      {"kosmiran", {"SYNOPSIS", "OPTIONS", "KEYS", "SCRIPTS", "FILES", "ENVIRONMENT", "EXIT STATUS"}},
      {"kosmiran-shot", {"SYNOPSIS", "OPTIONS", "FILES", "EXIT STATUS"}},
      {"pixvault", {"SYNOPSIS", "FILES", "EXIT STATUS"}},
      {"capture2png", {"SYNOPSIS", "EXIT STATUS"}},
  };
  for (const Page& page : pages) {
    const std::string path = dir + "/prefix/share/man/man1/" + page.name + ".1.gz";
    const RunResult r = run_with_home("/usr/bin/man", dir, {"--warnings", "-l", path}, dir,
                                      {"LC_ALL=C.UTF-8", "MANWIDTH=80", "MAN_KEEP_FORMATTING="});
    EXPECT_EQ(r.status, 0) << page.name;
    EXPECT_EQ(r.err, "") << page.name;
    for (const std::string& section : page.sections) EXPECT_TRUE(contains(r.out, "\n" + section + "\n")) << page.name << " " << section;
    // A command copied from a page must run: no typographic quotes or dashes.
    for (const char* typographic : {"\u201c", "\u201d", "\u2018", "\u2019", "\u2013", "\u2014"})
      EXPECT_FALSE(contains(r.out, typographic)) << page.name << " " << typographic;
  }
}

TEST(InstalledMenuEntry, ValidatesAndShowsAStarMarkWhenSmallAndTheProgramsOwnSkyWhenLarge) {
  const std::string prefix = installed("install_menu") + "/prefix";
  const std::string entry = prefix + "/share/applications/kosmiran.desktop";
  const RunResult check = run_program("/usr/bin/desktop-file-validate", {entry}, prefix);
  EXPECT_EQ(check.status, 0);
  EXPECT_EQ(check.out + check.err, "");
  const std::string text = read_file(entry);
  EXPECT_TRUE(contains(text, "\nExec=kosmiran\n"));
  EXPECT_TRUE(contains(text, "\nIcon=kosmiran\n"));

  for (int size : kIconSizes) {
    const std::string side = std::to_string(size);
    frontend::Frame icon;
    std::string error;
    ASSERT_TRUE(frontend::read_png(prefix + "/share/icons/hicolor/" + side + "x" + side + "/apps/kosmiran.png", icon,
                                   error))
        << error;
    EXPECT_EQ(icon.width_px, size);
    EXPECT_EQ(icon.height_px, size);
    // Every size in the program's sixteen colours.
    for (uint32_t p : icon.pixels)
      ASSERT_NE(std::find(frontend::kEgaPalette.begin(), frontend::kEgaPalette.end(), p), frontend::kEgaPalette.end())
          << size;
    const auto count = [&](uint32_t colour) {
      return static_cast<std::size_t>(std::count(icon.pixels.begin(), icon.pixels.end(), colour));
    };
    const auto at = [&](int x, int y) { return icon.pixels[static_cast<std::size_t>(y) * size + x]; };
    if (size < 64) {
      // The drawn mark: a yellow star in the blue sky over green ground.
      EXPECT_EQ(at(0, 0), frontend::kEgaPalette[1]) << size;
      EXPECT_EQ(at(size / 2, size * 3 / 8), frontend::kEgaPalette[14]) << size;
      EXPECT_EQ(at(size / 2, size - 1), frontend::kEgaPalette[2]) << size;
      EXPECT_GT(count(frontend::kEgaPalette[14]), icon.pixels.size() / 20) << size;
    } else {
      // A night sky: mostly black, with lines and stars drawn across it.
      const std::size_t black = count(0);
      EXPECT_GT(black, icon.pixels.size() / 2) << size;
      EXPECT_GT(icon.pixels.size() - black, icon.pixels.size() / 100) << size;
    }
  }
}

}  // namespace
