// The constants reader: layout, number forms, units, and the shipped file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "astro/constants.h"
#include "control/state.h"
#include "tests/astro/tables.h"
#include "tests/test_directory.h"

namespace {

constexpr double kElementDegToRad = 0.017453278;
constexpr double kRad = 3.14159265358979323846 / 180;

// A file in the reader's layout whose n-th number is n (1..480), written in
// every form the reader must take: exponents, signs, numbers split over
// lines and tabs, labels of any text.
std::string numberedfile() {
  std::ostringstream out;
  int n = 0;
  auto numbers = [&](int count) {
    for (int k = 0; k < count; k++) {
      ++n;
      if (n % 3 == 0) out << n * 10 << "e-1";
      else if (n % 5 == 0) out << "+" << n << ".000";
      else out << n;
      out << (n % 7 == 0 ? "\n\n" : n % 2 ? "\t" : " ");
    }
  };
  out << "Planets-etc\n";
  numbers(63);
  out << "\nMOON\n";
  numbers(45);
  for (const char* label : {"a", "b", "c"}) out << label << "\n", numbers(30);
  for (const char* label : {"d", "e", "f"}) out << label << " ", numbers(10);
  out << "\nfour label words here\n";
  numbers(240);
  return out.str();
}

// READCONSTANTS run in `folder` ends through the fatal stop naming the file.
void expectfatalstopin(const std::filesystem::path& folder) {
  const auto back = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  g.origmode = 3;
  EXPECT_EXIT(
      {
        std::fflush(stdout);
        dup2(2, 1);  // the console copies text-mode output to standard output
        READCONSTANTS();
        std::exit(1);
      },
      testing::ExitedWithCode(0), "Could not open kosmcons\\.dat\nProgram Aborted kosmcons\\.dat\\.\nReturning to mode 3");
  std::filesystem::current_path(back);
}

TEST(ReadConstants, TakesEveryNumberFormInTheFixedLayout) {
  ConstantTables t;
  readconstantstext(numberedfile().c_str(), t);
  for (int r = 0; r < 9; r++)
    for (int c = 0; c < 7; c++) {
      const bool angle = c != 2 && c != 3;
      EXPECT_DOUBLE_EQ(t.plan[r][c], (7 * r + c + 1) * (angle ? kElementDegToRad : 1.0)) << r << " " << c;
    }
  for (int k = 0; k < 45; k++) EXPECT_EQ(t.mooncof[k], 64 + k) << k;
  EXPECT_EQ(t.mooncof[45], 0) << "the 46th is never read";
  for (int r = 0; r < 30; r++)
    for (int c = 0; c < 3; c++) EXPECT_EQ(t.obl[r][c], 109 + 30 * c + r) << r << " " << c;
  for (int r = 0; r < 10; r++)
    for (int c = 0; c < 3; c++) EXPECT_EQ(t.pre[r][c], 199 + 10 * c + r) << r << " " << c;
  for (int b = 0; b < 8; b++)
    for (int k = 0; k < 30; k++) EXPECT_EQ(t.meanplan[b][k], 229 + 30 * b + k) << b << " " << k;
  for (int k = 0; k < 30; k++) EXPECT_EQ(t.meanplan[8][k], 0) << "row 8 is never filled";
}

// The numbered file with its first row of elements replaced.
std::string withfirstrow(const std::string& row) {
  std::istringstream in(numberedfile());
  std::string text = "x " + row, word;
  for (int skipped = 0; skipped < 8 && in >> word; ++skipped) {
  }
  while (in >> word) text += " " + word;
  return text;
}

TEST(ReadConstants, ConvertsTheElementTableWithItsOwnDegreeFactor) {
  ConstantTables t;
  readconstantstext(withfirstrow("180 -90 1.5e1 0.25 180 3.6E2 1e-2").c_str(), t);
  EXPECT_DOUBLE_EQ(t.plan[0][0], 180 * 0.017453278);
  EXPECT_NEAR(t.plan[0][0], 3.14159004, 1e-8);
  EXPECT_DOUBLE_EQ(t.plan[0][1], -90 * 0.017453278);
  EXPECT_EQ(t.plan[0][2], 15);
  EXPECT_EQ(t.plan[0][3], 0.25);
  EXPECT_DOUBLE_EQ(t.plan[0][5], 360 * 0.017453278);
  EXPECT_DOUBLE_EQ(t.plan[0][6], 0.01 * 0.017453278);
}

// Tables left partly at zero give positions that are no numbers at all, so
// a file without every value, or one that is no file of text at all, ends
// the program as a missing one does.
TEST(ReadConstants, ShortDamagedEndlessOrDirectoryFileIsAFatalStopNamingIt) {
  loadshippedconstants();
  const std::string full = numberedfile();
  const std::string cut = full.substr(0, full.size() / 2);
  std::string worded = withfirstrow("1 2 3 4 5 6 7");
  worded.replace(worded.find(" 11 "), 4, " eleven ");
  enum class Form { text, directory, endless };
  struct {
    const char* what;
    Form form;
    std::string text;
  } cases[] = {
      {"empty", Form::text, ""},
      {"cut in the middle", Form::text, cut},
      {"a word where a number belongs", Form::text, worded},
      {"a directory", Form::directory, ""},
      {"a file that never ends", Form::endless, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path folder = test_directory();
    const auto file = folder / "kosmcons.dat";
    if (c.form == Form::text) std::ofstream(file) << c.text;
    if (c.form == Form::directory) std::filesystem::create_directory(file);
    if (c.form == Form::endless) std::filesystem::create_symlink("/dev/zero", file);
    expectfatalstopin(folder);
  }
}

TEST(ReadConstants, ShippedFileGivesThePublishedFigures) {
  std::ifstream in(KOSMIRAN_SHARE "/kosmcons.dat");
  ASSERT_TRUE(in);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ConstantTables t;
  readconstantstext(text.c_str(), t);

  // Bretagnon 1982 (VSOP82): first and last coefficients of the table.
  EXPECT_EQ(t.meanplan[0][0], 0.38709830982);
  EXPECT_EQ(t.meanplan[0][6], 26087.90314157420);
  EXPECT_EQ(t.meanplan[2][5], 1.75347031435);
  EXPECT_EQ(t.meanplan[5][9], 0.00000000217);
  EXPECT_EQ(t.meanplan[7][28], 0.00000001331);
  // Berger 1978: obliquity terms in arcseconds per century, epoch J2000.0.
  EXPECT_EQ(t.obl[0][0], -2462.2214466);
  EXPECT_NEAR(t.obl[0][1], 3160.9974, 1e-9);
  EXPECT_NEAR(t.obl[0][2], 251.9025 + 31.609974 * 50 / 3600, 1e-9);
  EXPECT_EQ(t.obl[29][0], -2.5717867);
  // Berger 1978: precession terms as published (per year, from 1950.0).
  EXPECT_EQ(t.pre[0][0], 7391.0225890);
  EXPECT_EQ(t.pre[3][1], 0.636717);
  EXPECT_EQ(t.pre[9][2], 40.8226);
  // Astronomical Almanac Moon in radians; mean longitude on the J2000 equinox.
  EXPECT_NEAR(t.mooncof[0], 218.32 * kRad, 1e-12);
  EXPECT_NEAR(t.mooncof[1], (481267.881 - 1.396971) * kRad, 1e-9);
  EXPECT_NEAR(t.mooncof[2], 6.29 * kRad, 1e-12);
  EXPECT_NEAR(t.mooncof[5], -1.27 * kRad, 1e-12);
  EXPECT_NEAR(t.mooncof[7], -413335.36 * kRad, 1e-9);
  EXPECT_NEAR(t.mooncof[32], 0.9508 * kRad, 1e-12);
  EXPECT_NEAR(t.mooncof[44], 954397.74 * kRad, 1e-9);
  // Pluto's fitted ellipse: the well-known shape of its orbit.
  EXPECT_NEAR(t.plan[8][2], 39.5, 0.2);
  EXPECT_NEAR(t.plan[8][3], 0.249, 0.003);
  EXPECT_NEAR(t.plan[8][0] / kElementDegToRad, 17.14, 0.05);
  EXPECT_NEAR(360 / (t.plan[8][6] / kElementDegToRad) / 365.25, 248, 1.5) << "period in years";
}

TEST(ReadConstants, MissingFileIsAFatalStopNamingIt) {
  loadshippedconstants();
  expectfatalstopin(test_directory());
}

}  // namespace
