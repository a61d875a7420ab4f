// The variable menu: every typed value brought into its item's range, the
// value texts, and the menu run in process from opening to its last check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "screens/varmenu.h"
#include "tests/screens/keyfeed.h"

namespace {

using namespace keyfeed;

// The numbers VARCOMMIT and editcursor take, in the menu's order, so that Down goes from one to
// the next. They begin at 2, and the text of an item is valuetexts[item - 2]: the year's is at 0,
// the extra delay's (item 13) at 11.
enum Item { kYear = 2, kMonth, kDay, kHour, kMinute, kSecond, kLatitude, kLongitude, kAzimuth,
            kElevation, kLtMinusUt, kExtraDelay };

// The date before the entry, the item and the text typed, and the variable
// read back afterwards.
struct RuleCase {
  // Also becomes the test's name, so it must stay unique after its punctuation is replaced.
  const char* what;
  // The date matters even where another item is typed into: the longest day of the month and the
  // gap of October 1582 depend on it.
  double year;
  int month, day;
  int item;
  const char* text;
  double expected;
};

// Gives integer and fractional items alike as a double, so that one expected value type serves
// them all. The extra delay is the default branch.
double valueof(int item) {
  switch (item) {
    case kYear: return g.year;
    case kMonth: return g.month;
    case kDay: return g.day;
    case kHour: return g.hour;
    case kMinute: return g.minute;
    case kSecond: return g.second;
    case kLatitude: return g.latitude;
    case kLongitude: return g.longitude;
    case kAzimuth: return g.azimuth;
    case kElevation: return g.elevation;
    case kLtMinusUt: return g.ltminusut;
    default: return g.extradelay;
  }
}

// Latitudes step by 90 until within -90 to 90: 180 - 90 = 90, and 999999999999 leaves 9.
// Longitudes and azimuths step by 360: 725 - 720 = 5. In October 1582 the 4th is followed by the
// 15th, so an entry that would make the date the 10th gives way itself: the year goes to 1581, the
// month to 9, the day to 4. The century rule for leap years holds before 1582 as well, so 1500 has
// no 29 February.
const RuleCase kRules[] = {
    {"year 0 becomes 1", 2000, 6, 1, kYear, "0", 1},
    {"a year without digits becomes 1", 2000, 6, 1, kYear, "-", 1},
    {"a negative year is kept", 2000, 6, 1, kYear, "-44", -44},
    {"a year is taken whole", 2000, 6, 1, kYear, "1999.9", 1999},
    {"9999999 is held at 5800000", 2000, 6, 1, kYear, "9999999", 5800000},
    {"-9999999 is held at -5800000", 2000, 6, 1, kYear, "-9999999", -5800000},
    {"year 1582 for 10 October becomes 1581", 2000, 10, 10, kYear, "1582", 1581},
    {"year 1582 for 4 October stays", 2000, 10, 4, kYear, "1582", 1582},
    {"month 10 on the 10th of 1582 becomes 9", 1582, 6, 10, kMonth, "10", 9},
    {"month 13 becomes 12", 2000, 6, 1, kMonth, "13", 12},
    {"month 0 becomes 1", 2000, 6, 1, kMonth, "0", 1},
    {"twelve digits of month become 12", 2000, 6, 1, kMonth, "999999999999", 12},
    {"day 10 in October 1582 becomes 4", 1582, 10, 1, kDay, "10", 4},
    {"day 15 in October 1582 stays", 1582, 10, 1, kDay, "15", 15},
    {"day 31 in June becomes 30", 2000, 6, 1, kDay, "31", 30},
    {"day 30 in February 2001 becomes 28", 2001, 2, 1, kDay, "30", 28},
    {"day 30 in February 2000 becomes 29", 2000, 2, 1, kDay, "30", 29},
    {"29 February 1900 becomes 28", 1900, 2, 1, kDay, "29", 28},
    {"29 February 1800 becomes 28", 1800, 2, 1, kDay, "29", 28},
    {"29 February 2200 becomes 28", 2200, 2, 1, kDay, "29", 28},
    {"29 February 1600 stays", 1600, 2, 1, kDay, "29", 29},
    {"29 February 1500 becomes 28", 1500, 2, 1, kDay, "29", 28},
    {"29 February 2000 stays", 2000, 2, 1, kDay, "29", 29},
    {"29 February of year -1 becomes 28", -1, 2, 1, kDay, "29", 28},
    {"29 February of year -4 stays", -4, 2, 1, kDay, "29", 29},
    {"day 0 becomes 1", 2000, 6, 5, kDay, "0", 1},
    {"day 32 becomes 1", 2000, 6, 5, kDay, "32", 1},
    {"hour 24 becomes 0", 2000, 6, 1, kHour, "24", 0},
    {"hour -1 becomes 0", 2000, 6, 1, kHour, "-1", 0},
    {"hour 23.5 stays", 2000, 6, 1, kHour, "23.5", 23.5},
    {"minute 60 becomes 0", 2000, 6, 1, kMinute, "60", 0},
    {"second 59.75 stays", 2000, 6, 1, kSecond, "59.75", 59.75},
    {"second 60 becomes 0", 2000, 6, 1, kSecond, "60", 0},
    {"latitude 100 becomes 10", 2000, 6, 1, kLatitude, "100", 10},
    {"latitude -200 becomes -20", 2000, 6, 1, kLatitude, "-200", -20},
    {"latitude 180 becomes 90", 2000, 6, 1, kLatitude, "180", 90},
    {"latitude 90 stays", 2000, 6, 1, kLatitude, "90", 90},
    {"latitude -90 stays", 2000, 6, 1, kLatitude, "-90", -90},
    {"latitude of twelve digits steps to 9", 2000, 6, 1, kLatitude, "999999999999", 9},
    {"latitude of twelve digits below steps to -9", 2000, 6, 1, kLatitude, "-99999999999", -9},
    {"longitude 725 becomes 5", 2000, 6, 1, kLongitude, "725", 5},
    {"longitude -360 becomes 0", 2000, 6, 1, kLongitude, "-360", 0},
    {"longitude -359.5 stays", 2000, 6, 1, kLongitude, "-359.5", -359.5},
    {"longitude of twelve digits steps to 279", 2000, 6, 1, kLongitude, "999999999999", 279},
    {"azimuth 370 becomes 10", 2000, 6, 1, kAzimuth, "370", 10},
    {"azimuth -725 becomes -5", 2000, 6, 1, kAzimuth, "-725", -5},
    {"elevation 95 becomes 90", 2000, 6, 1, kElevation, "95", 90},
    {"elevation -5 becomes 0", 2000, 6, 1, kElevation, "-5", 0},
    {"LT - UT 30 becomes 23.9999", 2000, 6, 1, kLtMinusUt, "30", 23.9999},
    {"LT - UT -24 becomes -23.9999", 2000, 6, 1, kLtMinusUt, "-24", -23.9999},
    {"LT - UT -23.5 stays", 2000, 6, 1, kLtMinusUt, "-23.5", -23.5},
    {"extra delay 250", 2000, 6, 1, kExtraDelay, "250", 250},
    {"an extra delay beyond 32 bits is held at the longest", 2000, 6, 1, kExtraDelay, "999999999999", 2147483647},
};

class VarRules : public ::testing::TestWithParam<RuleCase> {};

// Calls VARCOMMIT directly, with no menu open and no keys fed. The date is set first because the
// rules read it from the shared state `g`, which otherwise holds what an earlier test left.
TEST_P(VarRules, BringTheTypedValueIntoRange) {
  const RuleCase& c = GetParam();
  g.year = c.year;
  g.month = static_cast<int16_t>(c.month);
  g.day = static_cast<int16_t>(c.day);
  VARCOMMIT(c.item, c.text);
  EXPECT_EQ(valueof(c.item), c.expected);
  // -0.0 equals 0, so the comparison above cannot tell them apart. A longitude of -360 brought to
  // 0 is a case where the sign could survive.
  EXPECT_FALSE(std::signbit(valueof(c.item)) && valueof(c.item) == 0) << "shown as -0";
}

// gtest takes only letters, digits and underscores in a name: "hour 23.5 stays" becomes
// hour_23_5_stays.
INSTANTIATE_TEST_SUITE_P(Items, VarRules, ::testing::ValuesIn(kRules), [](const auto& info) {
  std::string name;
  // The cast is needed because isalnum is undefined for a negative char.
  for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

// Puts all twelve variables at known values, since `g` is shared by the tests of this program. The
// date is a leap day, which stops being valid as soon as the year becomes 2001.
void setstate() {
  g.year = 2000;
  g.month = 2;
  g.day = 29;
  g.hour = 21.5;
  g.minute = 7;
  g.second = 12.25;
  g.latitude = 48.2317;
  g.longitude = -16.3383;
  g.azimuth = 180;
  g.elevation = 0.00004;
  g.ltminusut = 1.23456789012;
  g.extradelay = 500;
}

TEST(VarMenu, OpensWithTheValueTextsOfTheState) {
  graphicsmode(18);
  setstate();
  g.elevation = 0.00004;
  // Cleared so that the 1 expected below can only come from the menu, although nothing is typed.
  g.datechanged = 0;
  start({{kEnter}});
  VARMENU(30, 6);
  // In the order of Item. Trailing zeros are not shown, 0.00004 rounds to 0, and LT - UT has nine
  // significant digits when the menu opens.
  const std::vector<std::string> expected = {"2000", "2", "29", "21.5", "7", "12.25", "48.2317",
                                             "-16.3383", "180", "0", "1.23456789", "500"};
  for (int i = 0; i < kVarItems - 2; ++i) EXPECT_EQ(valuetexts[i], expected[i]) << "item " << i + 2;
  EXPECT_EQ(g.elevation, 0) << "the rounded elevation is kept";
  EXPECT_EQ(g.datechanged, 1);
  EXPECT_EQ(valuecol, 47);
}

struct FinishCase {
  const char* what;
  std::vector<uint16_t> keys;
  int day;
};

// The year is still being typed when the first of `keys` arrives, so that key must also take the
// entry over.
std::vector<uint16_t> yearthen(std::initializer_list<uint16_t> keys) {
  std::vector<uint16_t> all = typed("2001");
  all.insert(all.end(), keys);
  return all;
}

// 29 February 2000, the year changed to 2001.
const FinishCase kFinishCases[] = {
    {"Enter after the year ends in the final date check", yearthen({kEnter}), 28},
    {"ESC after the year ends in the final date check", yearthen({kEsc}), 28},
    {"F2 after the year takes the date as it stands", yearthen({kF2}), 29},
    {"Enter on a later item ends in the final date check", yearthen({kDown, kEnter}), 28},
    {"F2 on a later item takes the date as it stands", yearthen({kDown, kF2}), 29},
};

class VarMenuFinish : public ::testing::TestWithParam<FinishCase> {};

TEST_P(VarMenuFinish, LeavesTheDayAsTheWayOfFinishingSays) {
  graphicsmode(18);
  setstate();
  // Puts the entry on the year, where the digits of 2001 are meant to go.
  editcursor = 2;
  KeyFeed& host = start({GetParam().keys});
  VARMENU(30, 6);
  EXPECT_EQ(g.year, 2001);
  EXPECT_EQ(g.day, GetParam().day);
  // When the keys run out an ESC is fed, which would close the menu and hide that the last key of
  // the case had not done so.
  EXPECT_FALSE(host.randry) << "the menu waited for more keys";
}

INSTANTIATE_TEST_SUITE_P(Ways, VarMenuFinish, ::testing::ValuesIn(kFinishCases));

TEST(VarMenu, WhileOpenTheDayStays29AfterTheYearChanges) {
  graphicsmode(18);
  setstate();
  editcursor = 2;
  KeyFeed& host = start({typed("2001"), {kDown}});
  std::string shown;
  int16_t day = 0;
  // Called when the listed keys are used up and the menu is still open, the one moment at which
  // the day can be seen before the final check. The locals are captured by reference and read
  // after VARMENU returns.
  host.ondry = [&] {
    shown = valuetexts[kDay - 2];
    day = g.day;
  };
  VARMENU(30, 6);  // the ESC after the list ends the menu
  EXPECT_EQ(shown, "29");
  EXPECT_EQ(day, 29);
  // The ESC brings the final date check, which cuts 29 February 2001 to the 28th.
  EXPECT_EQ(g.day, 28);
}

// After an entry the text has seven significant digits, two fewer than on opening, while the
// variable keeps the full value typed.
TEST(VarMenu, LtMinusUtShowsSevenDigitsAfterAnEntry) {
  graphicsmode(18);
  setstate();
  editcursor = kLtMinusUt;
  start({typed("1.23456789"), {kEnter}});
  VARMENU(30, 6);
  EXPECT_EQ(g.ltminusut, 1.23456789);
  EXPECT_STREQ(valuetexts[kLtMinusUt - 2], "1.234568");
}

}  // namespace
