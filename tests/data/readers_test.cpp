// READSTARS on hand-made catalogue files: limits, classes, conversions, and
// staying inside every array whatever the files hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "pc/adapter.h"
#include "tests/data/catalogue_fixture.h"

namespace {

using catalogue::Catalogue;
using catalogue::constellation;
using catalogue::name;
using catalogue::star;
using catalogue::writefile;

// Checks how READSTARS turns the five catalogue files into the working arrays. Most tests write
// the files with writecatalogue, size the arrays with allocate and then read, in that order,
// because the star count set by allocate limits what is taken from the files and how large the
// name pool is. The expected values cover display classes, renumbered constellations, names packed
// one after another in the pool, and figure ranges cut to the stars present. The last test feeds
// random bytes and checks only bounds and consistency.
struct ClassCase {
  int position;
  float magnitude;
  int16_t expected;
};

TEST(DisplayClass, IsTwiceTheMagnitudeCutTowardZeroExceptAtTheMarkedPositions) {
  // Doubling and then cutting toward zero gives 3.7 → 7.4 → 7 and -1.46 → -2.92 → -2. Marked
  // positions ignore the magnitude, and their neighbours 943 and 1486 show that the match is
  // exact. A huge magnitude saturates at the int16_t maximum, and NaN becomes 0.
  const ClassCase cases[] = {
      {942, 1.0f, 41},  {943, 1.0f, 2},     {0, 0.49f, 0},   {0, -0.7f, -1},   {0, -1.46f, -2},
      {0, 3.7f, 7},     {346, 6.0f, 41},    {2208, -1.f, 41}, {1487, 0.45f, 40}, {1879, 1.06f, 40},
      {1486, 0.45f, 0}, {5, 1e30f, 32767},  {5, NAN, 0},
  };
  for (const ClassCase& c : cases)
    EXPECT_EQ(displayclass(c.position, c.magnitude), c.expected) << c.position << " " << c.magnitude;
}

TEST_F(Catalogue, AReadRecordAtPosition942GetsClass41AndAt943TwiceItsMagnitude) {
  // 944 records make index 943 exist, so both neighbours of the marked star can be checked. The
  // position is the zero-based array index.
  std::vector<StarRecord> stars(944, star(1.0f, 1));
  writecatalogue(stars);
  allocate(944);
  READSTARS();
  EXPECT_EQ(starintmag[941], 2);
  EXPECT_EQ(starintmag[942], 41);
  EXPECT_EQ(starintmag[943], 2);
}

TEST_F(Catalogue, UsesOnlyTheFirstNstarsRecordsOfLongerFiles) {
  std::vector<StarRecord> stars;
  // Star 400 gets magnitude 4.00, hence class 8, and constellation 2 in the file is stored as 1.
  for (int k = 0; k < 450; ++k) stars.push_back(star(static_cast<float>(k) / 100, 2));
  writecatalogue(stars);
  allocate(401);  // arrays of exactly 401: a store past them shows under ASan
  READSTARS();
  EXPECT_FLOAT_EQ(float{stardata[400].magnitude}, 4.0f);  // copied: packed records
  EXPECT_EQ(stardata[400].connum, 1);
  EXPECT_EQ(starintmag[400], 8);
  EXPECT_EQ(name(400), "S400");
}

TEST_F(Catalogue, ShortFilesLeaveTheRemainingStarsZeroInConstellationZeroAndClassZero) {
  // Three records for six stars: 4.9 doubled is 9.8, cut to class 9, and constellation 7 is stored
  // as 6. The fixture writes x as 1 for the stars present, so a zero x shows that nothing was read
  // for that star.
  writecatalogue({star(2.2f, 5), star(3.1f, 6), star(4.9f, 7)}, "A\nB\nC\n");
  allocate(6);
  READSTARS();
  EXPECT_EQ(stardata[2].connum, 6);
  EXPECT_EQ(starintmag[2], 9);
  for (int k = 3; k < 6; ++k) {
    EXPECT_EQ(float{stardata[k].magnitude}, 0.0f);
    EXPECT_EQ(stardata[k].connum, 0);
    EXPECT_EQ(starintmag[k], 0);
    EXPECT_EQ(starxy[k].x, 0.0f);
    EXPECT_EQ(name(k), "");
  }
  EXPECT_EQ(condata[1].abbr[0], '\0');  // one constellation in the file, 87 left empty
}

TEST_F(Catalogue, ConstellationNumbersCountFromZeroAndOutOfRangeOnesBecomeZero) {
  // The file counts constellations 1 to 88 and the array 0 to 87; 0, 89 and -5 fall outside and
  // must not become an index.
  writecatalogue({star(1, 1), star(1, 88), star(1, 0), star(1, 89), star(1, -5)});
  allocate(5);
  READSTARS();
  const int16_t expected[] = {0, 87, 0, 0, 0};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(stardata[k].connum, expected[k]) << k;
}

TEST_F(Catalogue, DistanceTextsStayAsWrittenAndEndInsideTheirSixBytes) {
  StarRecord unterminated = star(1, 1);
  // The copy fills all six bytes and leaves no room for the ending zero, which star() would have
  // kept. The reader has to give up the last character to end the text.
  std::memcpy(unterminated.dist, "123456", 6);
  writecatalogue({star(1, 1, "2.64"), star(1, 1, ""), unterminated});
  allocate(3);
  READSTARS();
  EXPECT_STREQ(stardata[0].dist, "2.64");
  EXPECT_STREQ(stardata[1].dist, "");
  EXPECT_STREQ(stardata[2].dist, "12345");
}

TEST_F(Catalogue, NamesTurnUnderscoresIntoBlanksAndCutOverLongWordsAt42) {
  const std::string long_word(50, 'x');
  // A run of mixed white space counts as one separator, so the two tabs and the blank make no
  // empty name.
  writecatalogue(std::vector<StarRecord>(5, star(1, 1)), "Rigil_Kentaurus\t\t Vega\r\n" + long_word + "\n\nLast\n");
  allocate(5);
  READSTARS();
  EXPECT_EQ(name(0), "Rigil Kentaurus");
  EXPECT_EQ(name(1), "Vega");
  EXPECT_EQ(name(2), std::string(42, 'x'));
  EXPECT_EQ(name(3), std::string(8, 'x'));  // the rest of the word is the next name
  EXPECT_EQ(name(4), "Last");
  EXPECT_EQ(starnameind[0], 0);
  EXPECT_EQ(starnameind[1], 16);
  // Each name takes its length plus an ending zero, 78 bytes in all here. The entry after the last
  // star marks the end of the used pool.
  EXPECT_EQ(starnameind[5], 16 + 5 + 43 + 9 + 5);
}

// Names are split at space, tab, line feed, vertical tab, form feed and
// carriage return only; the bytes next to them in the code table, and bytes
// of 128 and over, belong to the name. Long runs of either kind (more than
// the eight bytes looked at in one step) end where they end.
TEST_F(Catalogue, NamesEndAtWhiteSpaceAndAtNoOtherByte) {
  const std::string padding(19, ' ');
  // The bytes 08, 0E, 1F and 21 hex lie just outside the separators. 89, 8D and A0 are tab,
  // carriage return and space with the top bit set, so a test that ignored that bit would split
  // there. The 24-character name spans several eight-byte steps.
  const std::vector<std::string> names = {
      "a\x08z",  "b\x0Ez", "c\x1Fz", "d!z",  "e\x7Fz", "f\x80z", "g\x85z", "h\xA0z", "i\xFFz",
      "j\x89z",  "k\x8Dz", "l\xA9z", "m",    "nopqrstuvwxyz_ABCDEFGHIJ", "K",
  };
  // The separators are used in turn; the 19 blanks follow the eighth name and make a white-space
  // run longer than two steps.
  const std::string separators[] = {" ", "\t", "\n", "\v", "\f", "\r", "\t\n\v\f\r ", padding};
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k) text += names[k] + separators[k % std::size(separators)];
  writecatalogue(std::vector<StarRecord>(names.size(), star(1, 1)), text);
  allocate(static_cast<int>(names.size()));
  READSTARS();
  for (std::size_t k = 0; k < names.size(); ++k) {
    std::string expected = names[k];
    std::replace(expected.begin(), expected.end(), '_', ' ');
    EXPECT_EQ(name(static_cast<int>(k)), expected) << "name " << k;
  }
}

// White space before the names puts them across the 64 KiB blocks the names
// file is read in: the first name before, at and after the seam.
class NamesAcrossBlocks : public Catalogue, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(NamesAcrossBlocks, ReadTheSameWhereTheyCrossFromOneFileBlockToTheNext) {
  const std::string long_word(50, 'x');
  writecatalogue(std::vector<StarRecord>(4, star(1, 1)),
                 std::string(GetParam(), ' ') + "Rigil_Kentaurus " + long_word + "\nLast");
  allocate(4);
  READSTARS();
  EXPECT_EQ(name(0), "Rigil Kentaurus");
  EXPECT_EQ(name(1), std::string(42, 'x'));
  EXPECT_EQ(name(2), std::string(8, 'x'));
  EXPECT_EQ(name(3), "Last");
}
// With 65530 blanks the first six bytes of the name lie in the first block and the rest in the
// second; 65536 starts it exactly on the seam. 131070 puts two bytes before the second seam, at
// 131072.
INSTANTIATE_TEST_SUITE_P(Paddings, NamesAcrossBlocks, ::testing::Values(65530, 65535, 65536, 65537, 131070));

TEST_F(Catalogue, NamesThatOverflowThePoolAreCutAtItsEndAndLaterStarsGetTheEmptyName) {
  const std::string n42(42, 'n');
  writecatalogue(std::vector<StarRecord>(3, star(1, 1)), n42 + " " + n42 + " " + n42 + "\n");
  allocate(3);  // pool of 78 bytes
  READSTARS();
  // The first name takes 42 + 1 of the 78 bytes, leaving 35 for the second: 34 letters and the
  // ending zero. The third star then points at that last zero byte, 77, and so reads as empty.
  EXPECT_EQ(name(0), n42);
  EXPECT_EQ(name(1), std::string(34, 'n'));
  EXPECT_EQ(name(2), "");
  EXPECT_EQ(starnameind[2], 77);
  EXPECT_EQ(starnameind[3], 78);
}

TEST_F(Catalogue, NoStarsReadsNothingButTheConstellations) {
  writecatalogue({star(1, 1)});
  allocate(0);
  READSTARS();
  EXPECT_EQ(starnameind[0], 0);
  EXPECT_STREQ(condata[0].abbr, "And");
  EXPECT_EQ(condata[0].nfigure, -1);  // its figure names a star that was not read
}

TEST_F(Catalogue, FigureRangesAreKeptInsideTheStarsRead) {
  writecatalogue(std::vector<StarRecord>(5, star(1, 1)));
  // This replaces the constellation file written just before. The last number counts the stars
  // after the first, so with indices 0 to 4 a figure from 2 can have two more, and one from 1 with
  // three more just fits. A first star outside the range gives -1, no figure.
  writefile(kConstellationFile, std::vector<ConRecord>{constellation("A", "Aaa", 2, 10), constellation("B", "Bbb", 7, 0),
                                                       constellation("C", "Ccc", -1, 2), constellation("D", "Ddd", 1, 3)});
  allocate(5);
  READSTARS();
  EXPECT_EQ(condata[0].firststar, 2);
  EXPECT_EQ(condata[0].nfigure, 2);
  EXPECT_EQ(condata[1].nfigure, -1);
  EXPECT_EQ(condata[2].nfigure, -1);
  EXPECT_EQ(condata[3].nfigure, 3);
}

TEST_F(Catalogue, WritesBothProgressMessagesOnTheBottomRow) {
  writecatalogue({star(1, 1)});
  allocate(1);
  READSTARS();
  std::string row;
  // Row 24 is the last of 25, and each cell takes two bytes, so column 0 is at offset 3840. Both
  // messages must still stand there after the reading.
  for (int col = 0; col < 80; ++col) row += static_cast<char>(pc::text_read(static_cast<uint16_t>((24 * 80 + col) * 2)));
  EXPECT_EQ(row.substr(0, 30), "Reading Constellation Data ...");
  EXPECT_EQ(row.substr(30, 22), std::string(22, ' '));
  EXPECT_EQ(row.substr(52, 22), "Reading Star Data ....");
}

TEST_F(Catalogue, FilesOfRandomBytesLeaveEveryArrayConsistentAndInBounds) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    // Fixed seeds make a failing round repeatable.
    std::mt19937 random(seed);
    auto noise = [&](const char* file, std::size_t size) {
      std::string bytes(size, '\0');
      for (char& b : bytes) b = static_cast<char>(random());
      writefile(file, bytes);
    };
    // For 300 stars the files hold 250 star records, 260 positions and 100 motions, so each runs
    // out at a different star. The 9000 bytes of names exceed the pool of 7800.
    noise(kStarFile, 14 * 250);
    noise(kPositionFile, 12 * 260);
    noise(kMotionFile, 12 * 100);
    noise(kConstellationFile, 40 * 88);
    noise(kNameFile, 9000);
    allocate(300);
    READSTARS();
    for (int k = 0; k < 300; ++k) {
      ASSERT_GE(stardata[k].connum, 0);
      ASSERT_LT(stardata[k].connum, kConstellations);
      ASSERT_LT(std::strlen(stardata[k].dist), 6u);
      // Random bits can form NaN or infinity, which must not reach the arrays.
      ASSERT_TRUE(std::isfinite(starxy[k].x) && std::isfinite(starxy[k].y) && std::isfinite(starxy[k].z));
      ASSERT_TRUE(std::isfinite(starvel[k].x) && std::isfinite(starvel[k].y) && std::isfinite(starvel[k].z));
      ASSERT_LT(starnameind[k], starnamebytes);
      // There is one offset more than there are stars, so k + 1 is valid for the last star too.
      ASSERT_LE(starnameind[k], starnameind[k + 1]);
    }
    ASSERT_LE(starnameind[300], starnamebytes);
    for (int c = 0; c < kConstellations; ++c) {
      const ConRecord& r = condata[c];
      ASSERT_LT(std::strlen(r.name), sizeof r.name);
      ASSERT_LT(std::strlen(r.abbr), sizeof r.abbr);
      // A negative count means no figure, and then the first star is not checked.
      if (r.nfigure >= 0) {
        ASSERT_GE(r.firststar, 0);
        ASSERT_LT(r.firststar + r.nfigure, 300);
      }
    }
    // The next round allocates anew and would overwrite the pointers, losing the blocks. The
    // pointers are also cleared, so TearDown does not free them a second time.
    catalogue::freearrays();
  }
}

}  // namespace
