// HELPBUILD: the texts of the three help pages, a key column and a
// description column each, and their layout on text pages 1 to 3.
#include <cstring>
#include <iterator>
#include <span>

#include "screens/help.h"

namespace {

// Text-mode attribute bytes: the low four bits pick the character colour, and since none of these
// values exceeds 15 the background stays black.
constexpr uint8_t kGreen = 2, kRed = 4, kGrey = 7, kBlue = 9, kYellow = 14, kWhite = 15;

// A title (no description) or a key with its description, which starts
// three cells after the key; keys carry blanks so that descriptions line up.
struct HelpLine {
  // Counted from 0 on the 25-row screen. Rows 22 to 24 hold the closing lines, so 21 is the last
  // row free for an entry.
  int row;
  const char* key;
  // Null marks a title, for which HELPBUILD writes the key alone.
  const char* text;
  // An entry that names no colours gets this pair; the quit line of the first page overrides both.
  uint8_t keyattr = kGreen, textattr = kBlue;
};

// The title travels in the key field, so it starts in the key column; the 0 for textattr is never
// used.
constexpr HelpLine title(int row, const char* text) { return {row, text, nullptr, kYellow, 0}; }

// The arrow glyphs of the text mode: 18h up, 19h down, 1Ah right, 1Bh left.
constexpr HelpLine kPage1[] = {
    title(1, "   COMMAND KEYS "),
    {3, "Q or q or ESC", "Quit the program (or the automation)", kWhite, kRed},
    {5, "1 ... 9", "Toggle a box around the visible planet (retain default)"},
    {6, "A (a); \x1A (\x1B)  ", "Rotate azimuth by +15 (-15) degrees"},
    {7, "Ctrl a ", "Start \"automatic\" mode"},
    {8, "B      ", "Toggle default for boxes around planets"},
    {9, "b      ", "Toggle boxes around all visible planets (retain default)"},
    {10, "Alt b  ", "Enable boxing of all visible planets"},
    {11, "C      ", "Toggle default for constellation plotting"},
    {12, "c      ", "Toggle constellation plots (retain default)"},
    {13, "Alt c  ", "Enable plotting of all visible constellations"},
    {14, "       ", "    (not just the one selected by 'find')"},
    {15, "D (d)  ", "Change time by +1 (-1) day"},
    {16, "E (e); \x18 (\x19)  ", "Rotate elevation by +10 (-10) degrees"},
    {17, "F or f ", "Find a Star, Constellation, Planet, Sun or Moon"},
    {18, "       ", "    (places the object near the center of the screen)"},
    {19, "H (h)  ", "Change time by +1 (-1) hour"},
};

// Where a key is short, leading blanks in its description make up the difference: "R " puts the
// text at column 1 + 2 + 3 = 6 and four blanks bring the first word to 10, the same column as
// after the six characters of "Ctrl t".
constexpr HelpLine kPage2[] = {
    title(1, "    COMMAND KEYS (CONTINUED)"),
    {3, "L     ", "Toggle default constellation labeling"},
    {4, "l     ", "Toggle constellation labels (retain default)"},
    {5, "M (m) ", "Change time by +1 (-1) month"},
    {6, "p     ", "Capture the screen to a printable file"},
    {7, "R ", "    Toggle default for showing the RA/DEC grid"},
    {8, "r ", "    Toggle the RA/DEC grid (retain default)"},
    {9, "S     ", "Toggle default for showing the status"},
    {10, "s", "     Toggle show-status display (retain default)"},
    {11, "Alt t", " Change time by -1000 years"},
    {12, "Ctrl t", "Change time by +1000 years"},
    {13, "V or v", "Go to the Variable List menu"},
    {14, "Y (y)", " Change year by +1 (-1) year"},
    {15, "Alt y", " Change year by -100 years"},
    {16, "Ctrl y", "Change year by +100 years"},
    {17, "Z (z)", " Zoom in (out) by x1.25"},
    {18, "Alt z ", "Default Magnification (75 x 56 deg)"},
    {19, "Ctrl z", "Maximum Magnification (14 x 10 deg)"},
    {20, "F1", "    Return to these screens from the main program"},
};

// Continuation lines have a one-blank key, so their text starts at column 5 and its eight blanks
// indent it to 13, one past the descriptions at 12. A second title may stand among the entries
// because each line is tested for a null text by itself.
constexpr HelpLine kPage3[] = {
    title(1, "    MOUSE FUNCTIONS"),
    {2, "R Button", "Hide Cursor"},
    {3, "L Button", "Show Cursor"},
    {4, " ", "        If Pointing at Object, Show Name"},
    {5, " ", "        If Pointing at Name, Show Position"},
    {6, " ", "        If Pointing at Azimuth Bar, Change Azimuth"},
    {7, " ", "        If Pointing at Elevation Bar, Change Elevation"},
    title(8, "    GRAPHICS CURSOR KEYS"),
    {9, "G or g  ", "Toggle the Graphics Cursor on and off"},
    {10, "\x1B (\x1A)   ", "Move the cursor left (right)"},
    {11, "F5 (F7) ", "Quickly move the cursor left (right)"},
    {12, "\x19 (\x18)   ", "Move the cursor down (up)"},
    {13, "F6 (F8) ", "Quickly move the cursor down (up)"},
    {14, "End     ", "Jump close to the lower left corner"},
    {15, "Home    ", "Jump close to the center of the star map"},
    {16, "PgUp (PgDn)", "Jump close to the top (bottom) of the screen"},
    {17, "Enter   ", "Execute:"},
    {18, " ", "        If on an object, display the name"},
    {19, " ", "        If on a name, display position information"},
    {20, " ", "        If on the azimuth bar, change the azimuth"},
    {21, " ", "        If on the elevation bar, change the elevation"},
};

struct HelpPage {
  std::span<const HelpLine> lines;
  const char* nextpage;  // the first of the three closing lines
};

// Entry 0 is text page 1. The hints must agree with the wrap-around in HELPBROWSE, where PgUp on
// page 1 leads to page 3. If kHelpPages grows without a new entry here, nextpage is null and
// HELPTEXT would read through it.
const HelpPage kPages[kHelpPages] = {
    {kPage1, "Hit SPACE or PgDn for the next Command Help List (PgUp for last page)"},
    {kPage2, "Hit SPACE or PgDn for the next Command Help List (PgUp for first page)"},
    {kPage3, "Hit SPACE or PgDn for the first Command Help list (PgUp for previous page)"},
};

constexpr int kFirstColumn = 1, kKeyGap = 3;
// HELPTEXT does not stop at the right edge but runs on into the next row, so a closing line may
// have at most 75 characters from column 5; the longest has 74.
constexpr int kClosingRow = 22, kClosingColumn = 5;

}  // namespace

// Writes only the cells its texts cover, so it counts on pages that the switch into text mode has
// just cleared. Page 0 is not written; HELPSHOW copies a finished page there.
void HELPBUILD() {
  for (int page = 1; page <= kHelpPages; ++page) {
    const HelpPage& p = kPages[page - 1];
    for (const HelpLine& line : p.lines) {
      HELPTEXT(line.row, kFirstColumn, line.key, line.keyattr, page);
      if (line.text == nullptr) continue;
      // Trailing blanks in the key count towards its length: "B" with six blanks gives 1 + 7 + 3 =
      // 11.
      const int textcol = kFirstColumn + static_cast<int>(std::strlen(line.key)) + kKeyGap;
      HELPTEXT(line.row, textcol, line.text, line.textattr, page);
    }
    HELPTEXT(kClosingRow, kClosingColumn, p.nextpage, kGrey, page);
    HELPTEXT(kClosingRow + 1, kClosingColumn, "Hit ENTER for the Variable Menu", kGrey, page);
    // This is row 24, the last of the screen; HELPTEXT drops whatever would lie below it.
    HELPTEXT(kClosingRow + 2, kClosingColumn, "Hit F2 to execute the program     (ESC to exit)", kGrey, page);
  }
}
