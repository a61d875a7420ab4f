// READFIND on hand-made find lists: the record format, bounds and short files.
#include <gtest/gtest.h>

#include <string>

#include "data/findlist.h"
#include "tests/data/catalogue_fixture.h"

namespace {

using catalogue::Catalogue;
using catalogue::writefile;

// Writes a find list as text, lets READFIND parse it and checks the slots of strnmlst in file
// order. The read helper fixes the order of steps: the arrays must be allocated before the reader
// fills them, and the star count passed in bounds the indices it accepts.
class FindList : public Catalogue {
 protected:
  void read(const std::string& text, int nstars = 100) {
    writefile(kFindFile, text);
    allocate(nstars);
    READFIND();
  }
};

TEST_F(FindList, ReadsIndexAndNameRecordsSeparatedByAnyWhiteSpace) {
  read("12 Sirius\n  7\tVega 3\r\nRigilKentaurus 0 Achernar");
  EXPECT_EQ(strnmlst[0].star, 12);
  EXPECT_STREQ(strnmlst[0].name, "Sirius");
  EXPECT_EQ(strnmlst[1].star, 7);
  EXPECT_STREQ(strnmlst[1].name, "Vega");
  EXPECT_STREQ(strnmlst[2].name, "RigilKentaurus");
  EXPECT_EQ(strnmlst[3].star, 0);
  EXPECT_STREQ(strnmlst[3].name, "Achernar");
  EXPECT_STREQ(strnmlst[4].name, "");  // a short file leaves the rest empty
  EXPECT_STREQ(strnmlst[kFindEntries - 1].name, "");
}

TEST_F(FindList, CutsANameAt43AndKeepsTheFollowingRecordsInStep) {
  // The 17 letters left over from the 60 must be skipped; taken as the next index, they would end
  // the reading there. A name of exactly 43 fits whole.
  read("1 " + std::string(60, 'a') + "\n2 " + std::string(43, 'b') + "\n3 Deneb\n");
  EXPECT_EQ(std::string(strnmlst[0].name), std::string(43, 'a'));
  EXPECT_EQ(std::string(strnmlst[1].name), std::string(43, 'b'));
  EXPECT_EQ(strnmlst[2].star, 3);
  EXPECT_STREQ(strnmlst[2].name, "Deneb");
}

TEST_F(FindList, LeavesRecordsWhoseIndexIsOutsideTheCatalogueEmpty) {
  // Ten stars allow indices 0 to 9. A refused record still uses up its slot, so Nine lands in slot
  // 2, not 0.
  read("-1 Minus\n10 Ten\n9 Nine\n99999999999999999999 Huge\n", 10);
  EXPECT_STREQ(strnmlst[0].name, "");
  EXPECT_STREQ(strnmlst[1].name, "");
  EXPECT_EQ(strnmlst[2].star, 9);
  EXPECT_STREQ(strnmlst[2].name, "Nine");
  EXPECT_STREQ(strnmlst[3].name, "");
}

TEST_F(FindList, StopsWhereAWordStandsInPlaceOfANumber) {
  read("4 Polaris\nVega 5\n6 Altair\n");
  EXPECT_STREQ(strnmlst[0].name, "Polaris");
  EXPECT_STREQ(strnmlst[1].name, "");
  EXPECT_STREQ(strnmlst[2].name, "");
}

TEST_F(FindList, ReadsNoMoreThan415Records) {
  std::string text;
  // The modulo keeps each index below the 100 stars allocated, so only the slot limit can stop the
  // reading.
  for (int k = 0; k < kFindEntries + 20; ++k) text += std::to_string(k % 50) + " N" + std::to_string(k) + "\n";
  read(text);
  EXPECT_STREQ(strnmlst[kFindEntries - 1].name, ("N" + std::to_string(kFindEntries - 1)).c_str());
}

}  // namespace
