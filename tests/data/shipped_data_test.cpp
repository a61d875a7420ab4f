// The shipped sky data read back through the real readers: the limits the
// program relies on, and published facts about a few well-known stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "data/findlist.h"
#include "data/settings.h"
#include "tests/data/catalogue_fixture.h"

namespace {

using catalogue::name;

// J2000 position and Hipparcos (2007) proper motion of Sirius.
constexpr double kSiriusRaDeg = 101.287155;
constexpr double kSiriusDecDeg = -16.716116;
// This is motion along the sky, with the cosine of the declination already in it: the Sirius test
// multiplies it by a unit east vector without a further factor.
constexpr double kSiriusPmRaMasPerYear = -546.01;
constexpr double kSiriusPmDecMasPerYear = -1223.07;
// One ten-thousandth of a degree is about 1.7e-6 radian, so this allows nearly six times the
// rounding of the source.
constexpr double kPositionToleranceRad = 1e-5;  // the source gives 0.0001 degree
constexpr double kMotionTolerance = 0.01;       // relative
constexpr double kDegToRad = 0.017453292519943295;

// The suite reads the data once into the program's own globals, and every test here looks at that
// one copy. A test that changed g, stardata or condata would change what later tests see, so tests
// must only read.
class ShippedData : public ::testing::Test {
 protected:
  // The readers are called without a path, so the working directory has to be share before the
  // first of them runs. The old directory is kept in home_ for TearDownTestSuite to restore.
  static void SetUpTestSuite() {
    share_ = std::filesystem::path(KOSMIRAN_SOURCE) / "share";
    home_ = std::filesystem::current_path();
    std::filesystem::current_path(share_);
    g.scrwidth = 640;
    READINI();
    ALLOCDATA();
    READFIND();
    ALLOCVIEW();
    READSTARS();
  }
  static void TearDownTestSuite() {
    catalogue::freearrays();
    std::filesystem::current_path(home_);
  }
  // Returns the first entry with this name. For an unknown name it records a failure and returns
  // 0, which is a valid index, so the caller carries on with star 0 and may report further
  // mismatches that only follow from the missing name.
  static int indexof(const std::string& star) {
    for (int k = 0; k < g.nstars; ++k)
      if (name(k) == star) return k;
    ADD_FAILURE() << star << " is not in the catalogue";
    return 0;
  }
  static int constellationnamed(const std::string& full) {
    for (int c = 0; c < kConstellations; ++c)
      if (full == condata[c].name) return c;
    ADD_FAILURE() << full << " is not a constellation";
    return 0;
  }
  // The lines drawfigure draws: a star joins the one before it when its line
  // code is not 0, inside the constellation's range.
  static std::set<std::pair<std::string, std::string>> figurelines(int c) {
    // Each pair is stored smaller name first, so a line is found whichever way it is drawn,
    // provided the lookup also goes through std::minmax.
    std::set<std::pair<std::string, std::string>> lines;
    // A figure covers nfigure + 1 stars, both ends included. With firststar 100 and nfigure 6 the
    // stars are 100 to 106, and the loop starts at 101 because star 100 has no predecessor inside
    // the range.
    const int first = condata[c].firststar, last = first + condata[c].nfigure;
    for (int i = first + 1; i <= last; ++i)
      if (stardata[i].linecode != 0) lines.insert(std::minmax(name(i - 1), name(i)));
    return lines;
  }
  static std::filesystem::path share_, home_;
};
std::filesystem::path ShippedData::share_, ShippedData::home_;

TEST_F(ShippedData, FilesHoldExactlyTheStarsTheSettingsAskForWithinTheNamePool) {
  const auto n = static_cast<std::uintmax_t>(g.nstars);
  EXPECT_GT(g.nstars, 2400);
  // The equalities below catch a file with records left over as well as one that is too short:
  // 2500 stars need exactly 35000 bytes of star records and 30000 bytes each of positions and
  // motions.
  EXPECT_LE(g.nstars, kMaxStars);
  // (Each test runs in a directory of its own, not where the suite read the files.)
  EXPECT_EQ(std::filesystem::file_size(share_ / kStarFile), 14 * n);
  EXPECT_EQ(std::filesystem::file_size(share_ / kPositionFile), 12 * n);
  EXPECT_EQ(std::filesystem::file_size(share_ / kMotionFile), 12 * n);
  EXPECT_EQ(std::filesystem::file_size(share_ / kConstellationFile), 40u * kConstellations);
  std::ifstream names(share_ / kNameFile);
  std::string word;
  std::uintmax_t count = 0;
  // Extraction stops at white space, so each name has to be a single word in the file. A blank
  // inside a name would split it and make count exceed n.
  while (names >> word) {
    ++count;
    EXPECT_LE(word.size(), 42u) << word;
    // Bytes above 127 fail whether char is signed or not: they are either negative, and so not
    // above the blank, or not below 127.
    EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char ch) { return ch > ' ' && ch < 127; })) << word;
  }
  EXPECT_EQ(count, n);
  EXPECT_LT(starnameind[g.nstars], starnamebytes);  // no name was cut
}

TEST_F(ShippedData, EveryStarHasAUnitDirectionAModestMotionADistanceTextAndAConstellation) {
  std::set<int> constellations;
  for (int k = 0; k < g.nstars; ++k) {
    const Vec3f& p = starxy[k];
    const Vec3f& v = starvel[k];
    // The checks in this loop are fatal, so a wrongly read file stops at its first bad star
    // instead of reporting thousands.
    ASSERT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 1.0, 1e-6) << k;
    ASSERT_LT(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 0.01) << k;  // under 20 arcmin per century
    ASSERT_NEAR(p.x * v.x + p.y * v.y + p.z * v.z, 0.0, 1e-9) << k;     // across the line of sight
    const std::string dist = stardata[k].dist;
    // An empty text is accepted. In any other, atof gives 0 when it finds no number, so the
    // comparison also refuses text that is not numeric.
    if (!dist.empty()) {
      ASSERT_GT(std::atof(dist.c_str()), 0.0) << k;
    }
    ASSERT_FALSE(name(k).empty()) << k;
    constellations.insert(stardata[k].connum);
  }
  // A constellation number that no star carries would leave the set one short.
  EXPECT_EQ(constellations.size(), static_cast<std::size_t>(kConstellations));
}

TEST_F(ShippedData, ConstellationsHaveNamesAbbreviationsAndFiguresOfConsecutiveStars) {
  std::set<std::string> abbreviations;
  // Maps each star to the constellation whose figure holds it, with -1 for none. It shows
  // overlapping ranges and, at the end, the stars outside every figure.
  std::vector<int> owner(g.nstars, -1);
  for (int c = 0; c < kConstellations; ++c) {
    const ConRecord& r = condata[c];
    EXPECT_GE(std::strlen(r.name), 3u);
    EXPECT_EQ(std::strlen(r.abbr), 3u);
    abbreviations.insert(r.abbr);
    EXPECT_GE(r.ra, 0.0f);
    EXPECT_LT(r.ra, 6.2832f);
    EXPECT_LE(std::fabs(r.dec), 1.5708f);
    ASSERT_GE(r.nfigure, 1) << r.name;
    EXPECT_LE(r.nfigure + 1, 35) << r.name;  // every star of the range is a figure point
    // A code other than 0 joins a star to the one before it, and the one before firststar lies
    // outside this figure.
    EXPECT_EQ(stardata[r.firststar].linecode, 0) << r.name;
    for (int i = r.firststar; i <= r.firststar + r.nfigure; ++i) {
      EXPECT_EQ(owner[i], -1) << "star " << i << " in two figures";
      owner[i] = c;
      // The end of the range is tested first, so the code of a star beyond the figure is not
      // consulted. Codes 0 1 1 0 1 make a stroke of three stars and one of two; in 0 0 1 the first
      // star has no line on either side and is reported.
      const bool ends_stroke = i == r.firststar + r.nfigure || stardata[i + 1].linecode == 0;
      EXPECT_FALSE(stardata[i].linecode == 0 && ends_stroke) << r.name << ": lone star " << i;
    }
  }
  EXPECT_EQ(abbreviations.size(), static_cast<std::size_t>(kConstellations));
  // A star outside the figures must not ask for a line to its predecessor.
  for (int k = 0; k < g.nstars; ++k)
    if (owner[k] < 0) {
      EXPECT_EQ(stardata[k].linecode, 0) << k;
    }
}

TEST_F(ShippedData, SiriusHasItsPublishedMagnitudeDistanceDirectionAndMotion) {
  const int k = indexof("Sirius");
  EXPECT_NEAR(stardata[k].magnitude, -1.46, 0.03);
  EXPECT_NEAR(std::atof(stardata[k].dist), 2.64, 0.02);
  EXPECT_EQ(stardata[k].connum, constellationnamed("Canis Major"));
  const double a = kSiriusRaDeg * kDegToRad, d = kSiriusDecDeg * kDegToRad;
  // The axes are equatorial: x points to right ascension 0 on the equator, y to 90 degrees, and z
  // to the north pole.
  EXPECT_NEAR(starxy[k].x, std::cos(d) * std::cos(a), kPositionToleranceRad);
  EXPECT_NEAR(starxy[k].y, std::cos(d) * std::sin(a), kPositionToleranceRad);
  EXPECT_NEAR(starxy[k].z, std::sin(d), kPositionToleranceRad);
  // East and north unit vectors times the motion per century in radians.
  const double per_century = 100 * kDegToRad / 3.6e6;
  const double east[] = {-std::sin(a), std::cos(a), 0};
  const double north[] = {-std::sin(d) * std::cos(a), -std::sin(d) * std::sin(a), std::cos(d)};
  const float got[] = {starvel[k].x, starvel[k].y, starvel[k].z};
  for (int i = 0; i < 3; ++i) {
    const double want = per_century * (kSiriusPmRaMasPerYear * east[i] + kSiriusPmDecMasPerYear * north[i]);
    // Sirius moves about 1339 mas per year in all, or 6.5e-4 radian per century. The tolerance is
    // a hundredth of roughly that total, 6e-6, and is the same for the three components whatever
    // their own size.
    EXPECT_NEAR(got[i], want, kMotionTolerance * 6e-4) << i;
  }
}

TEST_F(ShippedData, TheBigDippersSevenStarsAreJoinedInTheirPublishedOrder) {
  const int uma = constellationnamed("Ursa Major");
  const auto lines = figurelines(uma);
  const char* dipper[] = {"Dubhe", "Merak", "Phecda", "Megrez", "Alioth", "Mizar", "Alkaid"};
  // Seven stars give six neighbouring pairs. The std::string conversions are needed: std::minmax
  // on bare const char pointers would order addresses, not text.
  for (int i = 0; i + 1 < 7; ++i)
    EXPECT_TRUE(lines.count(std::minmax(std::string(dipper[i]), std::string(dipper[i + 1]))))
        << dipper[i] << " - " << dipper[i + 1];
  EXPECT_TRUE(lines.count(std::minmax(std::string("Dubhe"), std::string("Megrez"))));  // the bowl is closed
}

TEST_F(ShippedData, StarsBelongToTheConstellationWhoseBoundaryHoldsThem) {
  struct Case {
    const char* star;
    const char* constellation;
  };
  // Elnath is gamma Aurigae and Alpheratz delta Pegasi by designation; the
  // boundaries put them in Taurus and Andromeda.
  const Case cases[] = {{"Elnath", "Taurus"}, {"Alpheratz", "Andromeda"}, {"Polaris", "Ursa Minor"},
                        {"Betelgeuse", "Orion"}, {"Acrux", "Crux"},        {"Albireo", "Cygnus"}};
  for (const Case& c : cases) EXPECT_EQ(stardata[indexof(c.star)].connum, constellationnamed(c.constellation)) << c.star;
}

TEST_F(ShippedData, NoTwoStarsShareANameAndCopiesOfAStarKeepItsName) {
  // A figure copy stands exactly where its star does; any other entry under
  // the same name is a second star.
  std::map<std::string, int> first;
  for (int k = 0; k < g.nstars; ++k) {
    // emplace keeps the first index seen, so every later copy is compared with the first entry.
    const auto [it, fresh] = first.emplace(name(k), k);
    if (fresh) continue;
    const Vec3f& a = starxy[it->second];
    const Vec3f& b = starxy[k];
    // Exact equality is intended, since a copy carries the same stored numbers as its star.
    EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << name(k) << " at " << it->second << " and " << k;
  }
}

TEST_F(ShippedData, NamesUseTheLatinGenitivesAndNameStarsNotClusters) {
  // indexof is called only for the failure it records when a name is absent.
  for (const char* present : {"Zeta Crucis", "Mu1 Crucis", "Gamma Coronae Australis", "Theta1 Orionis C"})
    indexof(present);
  constellationnamed("Corona Australis");
  for (int k = 0; k < g.nstars; ++k) {
    const std::string n = name(k);
    // The leading blank limits the match to Crux as a later word, as in "Zeta Crux".
    EXPECT_EQ(n.find(" Crux"), std::string::npos) << n;
    EXPECT_EQ(n.find("Coronae Austrini"), std::string::npos) << n;
    EXPECT_NE(n, "Trapezium");
    EXPECT_NE(n, "Becklin's Star");
  }
}

TEST_F(ShippedData, FiguresTakeTheBrighterStarOfACloseDouble) {
  struct Case {
    const char* constellation;
    const char* brighter;  // in the figure
    const char* fainter;   // seconds of arc away, not in it
  };
  const Case cases[] = {{"Centaurus", "Rigil Kentaurus", "Toliman"},
                        {"Canes Venatici", "Cor Caroli", "Alpha1 Canum Venaticorum"}};
  for (const Case& c : cases) {
    const ConRecord& r = condata[constellationnamed(c.constellation)];
    std::set<std::string> figure;
    for (int i = r.firststar; i <= r.firststar + r.nfigure; ++i) figure.insert(name(i));
    EXPECT_TRUE(figure.count(c.brighter)) << c.constellation;
    EXPECT_FALSE(figure.count(c.fainter)) << c.constellation;
  }
}

TEST_F(ShippedData, TheMarkedClassesSitOnTheStarsTheNotesName) {
  struct Case {
    int position;
    const char* star;
    int16_t cls;
  };
  const Case cases[] = {{346, "Achernar", 41},   {490, "Spica", 41},   {711, "Acrux", 41},    {712, "Mimosa", 41},
                        {721, "Hadar", 41},      {892, "Regulus", 41}, {942, "Adhara", 41},   {1164, "Alnair", 41},
                        {1479, "Rigel", 41},     {1722, "Alkaid", 41}, {2208, "Peacock", 41}, {1487, "Betelgeuse", 40},
                        {1879, "Antares", 40}};
  for (const Case& c : cases) {
    // The positions are catalogue indices. One star inserted before 711 would move Acrux to 712
    // and fail this check for Acrux, Mimosa and every later case, so the table must move with the
    // data.
    EXPECT_EQ(name(c.position), c.star);
    EXPECT_EQ(starintmag[c.position], c.cls) << c.star;
    // The last copy of a star is drawn last and is the one seen.
    for (int k = c.position + 1; k < g.nstars; ++k) EXPECT_NE(name(k), c.star) << "later copy at " << k;
  }
}

TEST_F(ShippedData, TheFindListHas415DistinctReachableOneWordNamesOfCatalogueStars) {
  std::set<std::string> seen;
  const char* bodies[] = {"mer", "ven", "sun", "mar", "jup", "sat", "ura", "nep", "plu", "moo"};
  auto lower = [](std::string s) {
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
  };
  for (int k = 0; k < kFindEntries; ++k) {
    const FindEntry& e = strnmlst[k];
    const std::string word = e.name;
    ASSERT_GE(word.size(), 2u) << k;
    ASSERT_LE(word.size(), 43u);
    EXPECT_EQ(word.find(' '), std::string::npos);
    ASSERT_GE(e.star, 0);
    // Fatal, because e.star is used as an index next.
    ASSERT_LT(e.star, g.nstars);
    std::string star = name(e.star);
    // Removes the blanks, so "Rigil Kentaurus" is compared as "RigilKentaurus".
    star.erase(std::remove(star.begin(), star.end(), ' '), star.end());
    EXPECT_EQ(star, word);
    const std::string key = lower(word);
    EXPECT_TRUE(seen.insert(key).second) << word << " twice";
    // Three letters are enough to name a body: a star called Marfik would fail on "mar".
    for (const char* b : bodies) EXPECT_NE(key.substr(0, 3), b) << word << " finds a body";
    // rfind with position 0 returns 0 only when the text starts with key. A star word "Leo" would
    // fail, being the start of "Leo Minor".
    for (int c = 0; c < kConstellations; ++c) EXPECT_NE(lower(condata[c].name).rfind(key, 0), 0u) << word;
    // Only earlier entries can hide a word. "Mira" listed after "Mirach" would be hidden, because
    // "mirach" starts with "mira"; listed before it, both can be reached.
    for (int j = 0; j < k; ++j)
      EXPECT_NE(lower(strnmlst[j].name).rfind(key, 0), 0u) << word << " is hidden by " << strnmlst[j].name;
  }
  for (const char* famous : {"Sirius", "Vega", "Polaris", "Betelgeuse", "Aldebaran", "Mizar", "Alcor", "Albireo",
                             "Algol", "Mira", "Thuban", "Fomalhaut", "RigilKentaurus", "CorCaroli", "Alcyone"})
    EXPECT_TRUE(seen.count(lower(famous))) << famous;
}

}  // namespace
