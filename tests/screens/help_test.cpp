// The help pages: their texts and colours on text pages 1 to 3, the copy
// to the visible page, and the keys that turn and leave them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/help.h"
#include "tests/screens/keyfeed.h"

namespace {

using namespace keyfeed;

constexpr uint16_t kPageBytes = 4096;

uint16_t celloffset(int page, int row, int col) { return static_cast<uint16_t>(page * kPageBytes + 2 * (row * 80 + col)); }

// Row `row` of a page as text, trailing blanks dropped.
std::string rowtext(int page, int row) {
  std::string text;
  for (int col = 0; col < 80; ++col) text += static_cast<char>(pc::text_read(celloffset(page, row, col)));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

uint8_t attribute(int page, int row, int col) { return pc::text_read(static_cast<uint16_t>(celloffset(page, row, col) + 1)); }

void buildpages() {
  keyfeed::feed();
  setvideomode(3);
  HELPBUILD();
}

// Every row of each page as it reads on the screen (row 0 and column 0
// stay empty; keys green, descriptions three cells after the key).
const std::vector<std::string> kPageRows[kHelpPages] = {
    {"",
     "    COMMAND KEYS",
     "",
     " Q or q or ESC   Quit the program (or the automation)",
     "",
     " 1 ... 9   Toggle a box around the visible planet (retain default)",
     " A (a); \x1A (\x1B)     Rotate azimuth by +15 (-15) degrees",
     " Ctrl a    Start \"automatic\" mode",
     " B         Toggle default for boxes around planets",
     " b         Toggle boxes around all visible planets (retain default)",
     " Alt b     Enable boxing of all visible planets",
     " C         Toggle default for constellation plotting",
     " c         Toggle constellation plots (retain default)",
     " Alt c     Enable plotting of all visible constellations",
     "               (not just the one selected by 'find')",
     " D (d)     Change time by +1 (-1) day",
     " E (e); \x18 (\x19)     Rotate elevation by +10 (-10) degrees",
     " F or f    Find a Star, Constellation, Planet, Sun or Moon",
     "               (places the object near the center of the screen)",
     " H (h)     Change time by +1 (-1) hour",
     "",
     "",
     "     Hit SPACE or PgDn for the next Command Help List (PgUp for last page)",
     "     Hit ENTER for the Variable Menu",
     "     Hit F2 to execute the program     (ESC to exit)"},
    {"",
     "     COMMAND KEYS (CONTINUED)",
     "",
     " L        Toggle default constellation labeling",
     " l        Toggle constellation labels (retain default)",
     " M (m)    Change time by +1 (-1) month",
     " p        Capture the screen to a printable file",
     " R        Toggle default for showing the RA/DEC grid",
     " r        Toggle the RA/DEC grid (retain default)",
     " S        Toggle default for showing the status",
     " s        Toggle show-status display (retain default)",
     " Alt t    Change time by -1000 years",
     " Ctrl t   Change time by +1000 years",
     " V or v   Go to the Variable List menu",
     " Y (y)    Change year by +1 (-1) year",
     " Alt y    Change year by -100 years",
     " Ctrl y   Change year by +100 years",
     " Z (z)    Zoom in (out) by x1.25",
     " Alt z    Default Magnification (75 x 56 deg)",
     " Ctrl z   Maximum Magnification (14 x 10 deg)",
     " F1       Return to these screens from the main program",
     "",
     "     Hit SPACE or PgDn for the next Command Help List (PgUp for first page)",
     "     Hit ENTER for the Variable Menu",
     "     Hit F2 to execute the program     (ESC to exit)"},
    {"",
     "     MOUSE FUNCTIONS",
     " R Button   Hide Cursor",
     " L Button   Show Cursor",
     "             If Pointing at Object, Show Name",
     "             If Pointing at Name, Show Position",
     "             If Pointing at Azimuth Bar, Change Azimuth",
     "             If Pointing at Elevation Bar, Change Elevation",
     "     GRAPHICS CURSOR KEYS",
     " G or g     Toggle the Graphics Cursor on and off",
     " \x1B (\x1A)      Move the cursor left (right)",
     " F5 (F7)    Quickly move the cursor left (right)",
     " \x19 (\x18)      Move the cursor down (up)",
     " F6 (F8)    Quickly move the cursor down (up)",
     " End        Jump close to the lower left corner",
     " Home       Jump close to the center of the star map",
     " PgUp (PgDn)   Jump close to the top (bottom) of the screen",
     " Enter      Execute:",
     "             If on an object, display the name",
     "             If on a name, display position information",
     "             If on the azimuth bar, change the azimuth",
     "             If on the elevation bar, change the elevation",
     "     Hit SPACE or PgDn for the first Command Help list (PgUp for previous page)",
     "     Hit ENTER for the Variable Menu",
     "     Hit F2 to execute the program     (ESC to exit)"},
};

TEST(HelpPages, EachRowReadsAsThePageGivesIt) {
  buildpages();
  for (int page = 1; page <= kHelpPages; ++page)
    for (int row = 0; row < 25; ++row)
      EXPECT_EQ(rowtext(page, row), kPageRows[page - 1][row]) << "page " << page << " row " << row;
}

struct ColourCase {
  int page, row, col;
  uint8_t attribute;
};

const ColourCase kColours[] = {
    {1, 1, 4, 14},   // title in yellow
    {1, 3, 1, 15},   // the quit keys in white
    {1, 3, 17, 4},   // and their description in red
    {1, 5, 1, 2},    // a key in green
    {1, 5, 11, 9},   // its description in light blue
    {1, 22, 5, 7},   // closing lines in light grey
    {2, 24, 51, 7},  //
    {3, 8, 5, 14},   // the second title of page 3
    {3, 4, 1, 2},    // a blank key is written in green too
    {3, 16, 15, 9},  //
    {2, 0, 0, 7},    // untouched cells keep the mode's blank
};

TEST(HelpPages, KeysDescriptionsTitlesAndClosingLinesHaveTheirColours) {
  buildpages();
  for (const ColourCase& c : kColours)
    EXPECT_EQ(attribute(c.page, c.row, c.col), c.attribute) << "page " << c.page << " row " << c.row << " col " << c.col;
}

TEST(HelpPages, ShowCopiesOnePageOverThePageOnScreenAndNothingElse) {
  buildpages();
  pc::text_write(4000, 'X');  // beyond the 4000 bytes of page 0's cells
  HELPSHOW(2);
  for (uint16_t offset = 0; offset < 4000; ++offset)
    ASSERT_EQ(pc::text_read(offset), pc::text_read(static_cast<uint16_t>(2 * kPageBytes + offset))) << offset;
  EXPECT_EQ(pc::text_read(4000), 'X');
  EXPECT_EQ(rowtext(0, 1), "     COMMAND KEYS (CONTINUED)");
}

TEST(HelpPages, TextRunningPastThePageIsCutAtItsEnd) {
  buildpages();
  const uint8_t nextpage = pc::text_read(celloffset(2, 0, 0));
  HELPTEXT(24, 78, "overflow", 12, 1);
  EXPECT_EQ(rowtext(1, 24).substr(78), "ov");
  EXPECT_EQ(pc::text_read(celloffset(2, 0, 0)), nextpage);
}

// The page on the screen: the one of pages 1..3 that page 0 holds.
int shownpage() {
  for (int page = 1; page <= kHelpPages; ++page) {
    bool same = true;
    for (uint16_t offset = 0; offset < 4000 && same; ++offset)
      same = pc::text_read(offset) == pc::text_read(static_cast<uint16_t>(page * kPageBytes + offset));
    if (same) return page;
  }
  return 0;
}

struct BrowseCase {
  const char* what;
  std::vector<uint16_t> keys;
  int shown;      // the page on the screen when the keys have run out
  char quitflag;  // after the closing ESC, or after the last key if it left
  bool menuopened = false;
};

const BrowseCase kBrowseCases[] = {
    {"the first page opens", {}, 1, 'q'},
    {"Space turns to the next page", {kSpace}, 2, 'q'},
    {"PgDn turns to the next page", {kPgDn, kPgDn}, 3, 'q'},
    {"Space on page 3 shows page 1", {kSpace, kSpace, kSpace}, 1, 'q'},
    {"PgUp on page 1 shows page 3", {kPgUp}, 3, 'q'},
    {"PgUp on page 3 shows page 2", {kPgUp, kPgUp}, 2, 'q'},
    {"other keys are ignored", {'x', kF9, kUp, '1'}, 1, 'q'},
    {"after the variable menu the same page is shown again", {kSpace, kEnter, kEnter}, 2, 'q', true},
    {"F2 returns to run the map", {kSpace, kF2}, 0, 'n'},
    {"q leaves", {'q'}, 0, 'q'},
    {"Q leaves", {kSpace, 'Q'}, 0, 'q'},
    {"ESC leaves", {kEsc}, 0, 'q'},
};

class HelpBrowse : public ::testing::TestWithParam<BrowseCase> {};

TEST_P(HelpBrowse, ShowsThePageTheKeysAskFor) {
  const BrowseCase& c = GetParam();
  graphicsmode(18);  // the mode the variable menu opens in
  buildpages();
  KeyFeed& host = start({c.keys});
  int shown = 0;
  host.ondry = [&] { shown = shownpage(); };
  g.quitflag = 'n';
  g.datechanged = 0;  // the variable menu sets it
  // The key that ended the title screen is waiting: it must not turn the page.
  pc::push_key(kSpace);
  HELPBROWSE(1);
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(g.quitflag, c.quitflag);
  EXPECT_EQ(g.datechanged == 1, c.menuopened);
  EXPECT_EQ(host.randry, c.shown != 0) << "the pages went on waiting after the way out";
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpBrowse, ::testing::ValuesIn(kBrowseCases));

}  // namespace
