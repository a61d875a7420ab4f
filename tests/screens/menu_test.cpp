// The menu engine: key sequences over a small menu, the codes, the typed
// value and the highlighted item they leave, and the screen outside the
// frame left as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screens/menu.h"
#include "tests/screens/keyfeed.h"

namespace {

using namespace keyfeed;

// Nine labels: items 2..8; points are typed from item 7 on, and the last
// item, 8, takes digits only.
constexpr int kItems = 9;
// The index of a label is also its item number. Labels 0 and 1 are title lines without a value, so
// item i has its text in values[i - 2] and the value array holds kItems - 2 entries.
const char* const kLabels[kItems] = {"Small Menu", "to test", "  One: ", "  Two: ",  "  Three: ",
                                     "  Four: ",   "  Five: ", "  Six: ", "  Seven: "};
constexpr int kCol = 20, kRow = 4;

// One editing session. The number of entries in `codes` also sets how often MENUEDIT is called, so
// a case whose keys commit one field and go on needs an entry for each return.
struct EditCase {
  const char* what;
  int16_t from;  // editcursor before the first call
  std::vector<uint16_t> keys;
  // -1 means finished with nothing typed, and 98 is F2 with nothing typed. After typing, the code
  // carries the item: for item 4, an arrow gives 4, Enter, ESC or a blank gives 24, and F2 gives
  // 104.
  std::vector<int> codes;  // of the successive calls
  const char* typed;       // editbuf after them
  int16_t to;              // editcursor after them
};

std::vector<uint16_t> operator+(std::vector<uint16_t> a, const std::vector<uint16_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Gives a braced key list a vector type, since a bare list cannot stand as an operand of the +
// above.
std::vector<uint16_t> k(std::initializer_list<uint16_t> keys) { return keys; }

// Two rows traced: "-05.5" keeps the minus and the 0, drops the 5 after that 0, then takes the
// point and the last 5, leaving "-0.5". Of "1234567890123", the twelfth character commits item 2
// and returns 2; the remaining "3" lands in item 3, and Enter returns 23.
const EditCase kEditCases[] = {
    {"Enter with nothing typed finishes", 2, k({kEnter}), {-1}, "", 2},
    {"ESC with nothing typed finishes", 5, k({kEsc}), {-1}, "", 5},
    {"digits and Enter commit and finish", 2, typed("12") + k({kEnter}), {22}, "12", 2},
    {"ESC after typing commits like Enter", 3, typed("5") + k({kEsc}), {23}, "5", 3},
    {"a blank after typing commits and finishes", 2, typed("3") + k({kSpace}), {22}, "3", 2},
    {"a blank with nothing typed moves down", 2, k({kSpace, kEnter}), {-1}, "", 3},
    {"Up on the first item wraps to the last", 2, k({kUp, kEnter}), {-1}, "", 8},
    {"Down on the last item wraps to the first", 8, k({kDown, kEnter}), {-1}, "", 2},
    {"Up after typing commits and moves up", 4, typed("9") + k({kUp, kEnter}), {4, -1}, "9", 3},
    {"Down after typing commits and moves down", 8, typed("77") + k({kDown, kEnter}), {8, -1}, "77", 2},
    {"F2 with nothing typed", 4, k({kF2}), {98}, "", 4},
    {"F2 after typing commits and finishes", 4, typed("45") + k({kF2}), {104}, "45", 4},
    {"0 then 5 leaves 0", 7, typed("05") + k({kEnter}), {27}, "0", 7},
    {"0, point and 5 give 0.5", 7, typed("0.5") + k({kEnter}), {27}, "0.5", 7},
    {"-0 then a digit leaves -0", 7, typed("-05.5") + k({kEnter}), {27}, "-0.5", 7},
    {"a minus after a digit is ignored", 2, typed("1-2") + k({kEnter}), {22}, "12", 2},
    {"a point before item 7 is ignored", 6, typed("1.5") + k({kEnter}), {26}, "15", 6},
    {"a second point is ignored", 7, typed("1.2.3") + k({kEnter}), {27}, "1.23", 7},
    {"the last item takes digits only", 8, typed("-1.5") + k({kEnter}), {28}, "15", 8},
    {"letters are ignored", 2, typed("a1bx") + k({kEnter}), {22}, "1", 2},
    {"Backspace with nothing typed does nothing", 3, k({kBackspace}) + typed("7") + k({kEnter}), {23}, "7", 3},
    {"Backspace takes back a character and its point", 7, typed("1.") + k({kBackspace}) + typed(".5") + k({kEnter}),
     {27}, "1.5", 7},
    {"Backspace to nothing and Enter finishes", 2, typed("4") + k({kBackspace, kEnter}), {-1}, "", 2},
    {"another extended key drops what was typed", 2, typed("1") + k({kF9}) + typed("2") + k({kEnter}), {22}, "2", 2},
    {"a twelfth character commits and moves on", 2, typed("1234567890123") + k({kEnter}), {2, 23}, "3", 3},
    {"twelve characters fill the buffer exactly", 7, typed("-0.123456789"), {7}, "-0.123456789", 8},
};

class MenuEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(MenuEdit, LeavesTheCodesTheTypedValueAndTheHighlight) {
  const EditCase& c = GetParam();
  graphicsmode(18);
  ValueText values[kItems - 2] = {"1", "2", "3", "4", "5", "6", "7"};
  MENUDRAW(kLabels, values, kItems, kCol, kRow, 13);
  KeyFeed& host = start({c.keys});
  // The buffer and the cursor are globals that outlive a test, so both are set here; otherwise a
  // case that types nothing would find the text of an earlier one.
  std::memset(editbuf, 0, sizeof editbuf);
  editcursor = c.from;
  std::vector<int> codes;
  for (std::size_t call = 0; call < c.codes.size(); ++call) codes.push_back(MENUEDIT(kRow, kItems, values));
  EXPECT_EQ(codes, c.codes);
  EXPECT_STREQ(editbuf, c.typed);
  EXPECT_EQ(editcursor, c.to);
  // The two checks bound the key use from both sides: keys left over mean the editor returned too
  // early, and a dry feed means it asked for more than the case lists.
  EXPECT_TRUE(host.keys.empty()) << "keys left over";
  EXPECT_FALSE(host.randry) << "the editor waited for more keys";
}

// Test names may hold only letters, digits and underscores, and must be unique in the suite. "0,
// point and 5 give 0.5" becomes "0__point_and_5_give_0_5", so descriptions must differ in more
// than punctuation.
INSTANTIATE_TEST_SUITE_P(Keys, MenuEdit, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

struct PickCase {
  const char* what;
  int16_t from;
  std::vector<uint16_t> keys;
  int chosen;
};

// Seventeen labels as the automation menu has them: choices 3..16.
const PickCase kPickCases[] = {
    {"Enter takes the highlighted choice", 5, k({kEnter}), 5},
    {"Up from the first choice wraps to the last", 3, k({kUp, kEnter}), 16},
    {"Down from the last choice wraps to the first", 16, k({kDown, kEnter}), 3},
    {"the title lines and the blank line are skipped", 2, k({kEnter}), 16},
    {"a cursor beyond the menu starts at the first choice", 40, k({kEnter}), 3},
    {"other keys are ignored", 3, k({'x', kF9, kSpace, kDown, kEnter}), 4},
    {"q leaves", 4, k({'q'}), -1},
    {"Q leaves", 4, k({'Q'}), -1},
    {"ESC leaves", 4, k({kEsc}), -1},
};

class MenuPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(MenuPick, ReturnsTheChoiceOrMinusOne) {
  const PickCase& c = GetParam();
  graphicsmode(18);
  // All labels read the same, so only the position of the highlight can decide the result.
  std::vector<const char*> labels(17, "Choice  ");
  KeyFeed& host = start({c.keys});
  pickcursor = c.from;
  EXPECT_EQ(MENUPICK(10, 5, 17, labels.data()), c.chosen);
  EXPECT_TRUE(host.keys.empty());
  EXPECT_FALSE(host.randry);
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuPick, ::testing::ValuesIn(kPickCases));

// The box covers the cells from (col - 1, row - 1) to (valuecol + 13, row + n + 1).
TEST(Menu, TypingInEveryFieldDrawsNothingOutsideTheFrame) {
  graphicsmode(18);
  // Every bit set in all four planes makes each pixel colour 15, so a pixel drawn in another
  // colour shows up in the count below.
  pc::machine().vram.fill(~0u);  // all white
  ValueText values[kItems - 2] = {"1", "2", "3", "4", "5", "6", "7"};
  MENUDRAW(kLabels, values, kItems, kCol, kRow, 13);
  std::vector<uint16_t> keys;
  // The text has seventeen characters, more than the twelve that commit a field. The rest
  // therefore runs on into the next field, where Down commits it.
  for (int item = 2; item < kItems; ++item) keys = keys + typed("-9.87654321099999") + k({kDown});
  start({keys, k({kEnter})});
  // Each commit returns a code other than -1; only the closing Enter, with nothing typed, ends the
  // loop.
  while (MENUEDIT(kRow, kItems, values) != -1) {
  }
  // Cells are 8 by 16 pixels here: left is 152, top 48 and bottom 224. The edges themselves count
  // as inside. valuecol is read only after the menu has been drawn.
  const int left = 8 * (kCol - 1), right = 8 * (valuecol + 13), top = 16 * (kRow - 1), bottom = 16 * (kRow + kItems + 1);
  int changed = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if ((x < left || x > right || y < top || y > bottom) && pc::pixel_colour(x, y, 80) != 0x0F)
        ++changed;
  EXPECT_EQ(changed, 0);
}

}  // namespace
