// kosmiran end to end, headless, with the shipped data: names typed at the
// find prompt and where they leave the view (read back from kosmini.dat
// after quitting) or the exact message; pointing at the star found and its
// information box; clicks on the two bars.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/frame.h"
#include "tests/frontend/run_program.h"
#include "tests/frontend/settings_words.h"
#include "tests/frontend/shots.h"
#include "tests/identify/frame_text.h"

namespace {

constexpr double kDegrees = 0.017453292519943295;

// Cape Town at 2000-01-01 12:00 UT (JD 2451545.0, a row of the ephemeris
// fixture), local time = UT, looking south; figures and labels on.
const std::string kCapeTown =
    "12 17 0.640000 0.480000 2000 1 1 12 0 0 -33.93 18.42 180 28 0 1 0 0 0.640000 2507 0 0 1 0\n";
constexpr double kStartAzimuth = 180, kStartElevation = 28;
constexpr double kFixtureDay = 2451545.0;
constexpr int kCapeTownPlace = 1;

// The 800 x 600 map of those settings: text rows of the messages and the
// cell of the map centre.
constexpr int kMessageRow = 35, kPromptRow = 36, kCentreCol = 405 / 8, kCentreRow = 295 / 16;

struct KosmiranRun {
  RunResult result;
  double azimuth = 0, elevation = 0;  // from kosmini.dat after the quit
  std::vector<frontend::Frame> shots;
};

// Past the title and the help pages to the map; the script then follows,
// and q ends the run with the settings written.
KosmiranRun runkosmiran(const std::string& name, const std::string& script, const std::vector<std::string>& args = {}) {
  const std::string dir = data_directory(name);
  write_file(dir + "/kosmini.dat", kCapeTown);
  const std::string full = "key Space\nwait 1\nkey F2\nwait 1\n" + script + "key q\n";
  KosmiranRun run;
  run.result = run_headless(dir, full, args);
  const std::vector<double> fields = setting_values(read_file(dir + "/kosmini.dat"));
  if (fields.size() == 24) {
    run.azimuth = fields[setting::azimuth];
    run.elevation = fields[setting::elevation];
  }
  run.shots = script_shots(dir, full);
  return run;
}

// Azimuth and elevation of body `body` at Cape Town in the ephemeris fixture.
bool fixturedirection(int body, double& azimuth, double& elevation) {
  std::ifstream in(KOSMIRAN_SOURCE "/tests/astro/ephemeris.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    double jd, x, y, z, distance, azel[6];
    int index;
    fields >> jd >> index >> x >> y >> z >> distance;
    for (double& v : azel) fields >> v;
    if (std::fabs(jd - kFixtureDay) > 1e-6 || index != body) continue;
    azimuth = azel[2 * kCapeTownPlace];
    elevation = azel[2 * kCapeTownPlace + 1];
    return true;
  }
  return false;
}

double angle_deg(double az1, double el1, double az2, double el2) {
  auto unit = [](double az, double el, double v[3]) {
    v[0] = std::sin(az * kDegrees) * std::cos(el * kDegrees);
    v[1] = std::cos(az * kDegrees) * std::cos(el * kDegrees);
    v[2] = std::sin(el * kDegrees);
  };
  double a[3], b[3];
  unit(az1, el1, a);
  unit(az2, el2, b);
  const double c = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  return std::acos(std::min(1.0, c)) / kDegrees;
}

constexpr int kNoBody = -1;

struct FindCase {
  const char* what;
  std::string entry;    // script lines typed at the prompt
  std::string message;  // the message row, or empty when the view turns
  int body;             // fixture body the view must point at, or kNoBody
  double tolerance_deg;  // the ephemeris bound of that body for 1800..2200
  const char* centrelabel;  // label at the map centre afterwards, or null
};

TEST(FindRun, TypedNamesTurnTheViewOrSayWhy) {
  const std::string sixty = "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij";
  const FindCase cases[] = {
      {"a planet", "type mars\nkey Enter\n", "", 3, 0.058, nullptr},
      {"the Sun", "type sun\nkey Enter\n", "", 2, 0.031, nullptr},
      {"the Moon", "type Moon\nkey Enter\n", "", 9, 0.36, nullptr},
      {"a full constellation name", "type Sagittarius\nkey Enter\n", "", kNoBody, 0, "Sgr"},
      {"an abbreviation", "type tra\nkey Enter\n", "", kNoBody, 0, "TrA"},
      {"blanks and backspaces", "keys Space m Space a r x Backspace s Enter\n", "", 3, 0.058, nullptr},
      {"an unknown word", "type xyzzy\nkey Enter\n", "xyzzy is not recognized", kNoBody, 0, nullptr},
      {"one letter", "type m\nkey Enter\n", "More than one character is needed", kNoBody, 0, nullptr},
      {"Enter at once", "key Enter\n", "More than one character is needed", kNoBody, 0, nullptr},
      {"a body below the horizon", "type jupiter\nkey Enter\n", "Jupiter cannot be seen now", kNoBody, 0, nullptr},
      {"a constellation below the horizon", "type orion\nkey Enter\n", "Orion cannot be seen now", kNoBody, 0,
       nullptr},
      {"60 characters", "type " + sixty + "\nkey Enter\n", sixty.substr(0, 50) + " is not recognized", kNoBody, 0,
       nullptr},
  };
  int n = 0;
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.what);
    const bool found = c.message.empty();
    std::string script = "key f\nwait 1\n" + c.entry + "wait 1\nshot find.png\n";
    if (!found) script = "shot before.png\n" + script + "key Enter\nwait 1\nshot after.png\n";
    const KosmiranRun run = runkosmiran("find" + std::to_string(n++), script);
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    ASSERT_EQ(run.shots.size(), found ? 1u : 3u);
    if (!found) {
      const frontend::Frame &before = run.shots[0], &message = run.shots[1], &after = run.shots[2];
      EXPECT_EQ(text_at(message, 0, kMessageRow, static_cast<int>(c.message.size())), c.message);
      EXPECT_EQ(text_at(message, 0, kPromptRow, 56), "Hit ENTER or f to continue" + std::string(30, ' '))
          << "nothing of the entry is left beside it";
      EXPECT_TRUE(after.pixels == before.pixels) << "Enter puts back all that the prompt and the message wrote";
      EXPECT_EQ(run.azimuth, kStartAzimuth);
      EXPECT_EQ(run.elevation, kStartElevation);
      continue;
    }
    EXPECT_GT(run.elevation, 0);
    EXPECT_LE(run.elevation, 90);
    if (c.body != kNoBody) {
      double azimuth = 0, elevation = 0;
      ASSERT_TRUE(fixturedirection(c.body, azimuth, elevation));
      EXPECT_LE(angle_deg(run.azimuth, run.elevation, azimuth, elevation), c.tolerance_deg)
          << run.azimuth << " " << run.elevation << " against " << azimuth << " " << elevation;
    }
    if (c.centrelabel) {
      EXPECT_EQ(text_at(run.shots[0], kCentreCol, kCentreRow, 3), c.centrelabel) << "the constellation found is drawn";
    }
  }
}

TEST(FindRun, RetryWithFShowsThePromptAgain) {
  const KosmiranRun run = runkosmiran("retry", "key f\nwait 1\ntype xyzzy\nkey Enter\nwait 1\nkey f\nwait 1\nshot again.png\n"
                                       "type mars\nkey Enter\nwait 1\n");
  ASSERT_EQ(run.shots.size(), 1u);
  EXPECT_EQ(text_at(run.shots[0], 0, kPromptRow, 6), "FIND: ");
  EXPECT_NE(text_at(run.shots[0], 0, kMessageRow, 23), "xyzzy is not recognized") << "the message area is restored";
  double azimuth = 0, elevation = 0;
  ASSERT_TRUE(fixturedirection(3, azimuth, elevation));
  EXPECT_LE(angle_deg(run.azimuth, run.elevation, azimuth, elevation), 0.058);
}

// Catalogue record of star s: magnitude and distance text.
struct CatalogueStar {
  float magnitude;
  std::string dist;
};
CatalogueStar cataloguestar(int s) {
  std::ifstream in(KOSMIRAN_SHARE "/bs2000.dat", std::ios::binary);
  in.seekg(14L * s);
  char record[14] = {};
  in.read(record, sizeof record);
  CatalogueStar star;
  std::memcpy(&star.magnitude, record, 4);
  star.dist = std::string(record + 8, strnlen(record + 8, 6));
  return star;
}

struct PointCase {
  const char* typed;
  int star;             // catalogue position (kosmfind.dat)
  const char* named;    // the message line after Enter at the cross
  double ra_h, dec_deg;  // published J2000 position (Hipparcos, ESA 1997)
};

TEST(IdentifyRun, StarFoundByNameIsNamedAndItsBoxShowsTheCatalogueValues) {
  const PointCase cases[] = {
      {"Achernar", 346, "Achernar Eridanus", 1 + 37 / 60.0 + 42.85 / 3600, -(57 + 14 / 60.0 + 12.3 / 3600)},
      {"antar", 1879, "Antares Scorpius", 16 + 29 / 60.0 + 24.46 / 3600, -(26 + 25 / 60.0 + 55.2 / 3600)},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // Find the star, put the cross on the map centre and execute there, then
    // on the name below the map.
    const KosmiranRun run = runkosmiran(std::string("point-") + c.typed,
                                "key f\nwait 1\ntype " + std::string(c.typed) +
                                    "\nkey Enter\nwait 1\nkey G\nwait 1\nkey Home\nwait 1\nkey Enter\nwait 1\n"
                                    "shot named.png\nkey End\nwait 1\nkey Enter\nwait 1\nshot box.png\n");
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    ASSERT_EQ(run.shots.size(), 2u);
    const std::string named = c.named;
    EXPECT_EQ(text_at(run.shots[0], 0, kPromptRow, static_cast<int>(named.size()) + 1), named + " ");
    EXPECT_EQ(text_at(run.shots[0], 47, kPromptRow, 16), "Visible Planets:") << "the name stops short of it";

    const frontend::Frame& box = run.shots[1];
    int h = 0, m = 0, d = 0, dm = 0, ds = 0;
    double s = 0;
    char sign = 0;
    const std::string ra = text_at(box, 2, 30, 19), dec = text_at(box, 2, 31, 17);
    ASSERT_EQ(std::sscanf(ra.c_str(), "RA = %dh %dm %lfs", &h, &m, &s), 3) << ra;
    ASSERT_EQ(std::sscanf(dec.c_str(), "DEC = %c%d\xF8 %d' %d\"", &sign, &d, &dm, &ds), 4) << dec;
    EXPECT_NEAR(h + m / 60.0 + s / 3600, c.ra_h, 0.1 / 3600) << ra;  // a tenth of a second shown
    EXPECT_NEAR(d + dm / 60.0 + ds / 3600.0, -c.dec_deg, 1.0 / 3600) << dec;
    EXPECT_EQ(sign, '-');
    const CatalogueStar star = cataloguestar(c.star);
    char mag[32];
    std::snprintf(mag, sizeof mag, "MAG = %5.2f", static_cast<double>(star.magnitude));
    EXPECT_EQ(text_at(box, 2, 32, static_cast<int>(std::strlen(mag))), mag);
    ASSERT_FALSE(star.dist.empty());
    const std::string dist = "DIST = " + star.dist + " PC";
    EXPECT_EQ(text_at(box, 2, 33, static_cast<int>(dist.size())), dist);
  }
}

TEST(IdentifyRun, PlanetBoxShowsItsDistanceInAstronomicalUnits) {
  const KosmiranRun run = runkosmiran("mars-box", "key f\nwait 1\ntype mars\nkey Enter\nwait 1\nkey G\nwait 1\nkey Home\n"
                                         "wait 1\nkey Enter\nwait 1\nshot named.png\nkey End\nwait 1\nkey Enter\n"
                                         "wait 1\nshot box.png\n");
  ASSERT_EQ(run.shots.size(), 2u);
  EXPECT_EQ(text_at(run.shots[0], 0, kPromptRow, 5), "Mars ");
  EXPECT_EQ(text_at(run.shots[1], 2, 32, 15), "DIST =  1.85 AU");  // 1.8497 AU in the fixture
}

TEST(IdentifyRun, ClickAfterAFindNamesTheStarUnderThePointer) {
  // The find leaves the mouse pointer on the map centre, where the star is.
  const KosmiranRun run = runkosmiran("click-star", "key f\nwait 1\ntype Achernar\nkey Enter\nwait 1\nclick left\n"
                                                   "wait 1\nshot named.png\n");
  ASSERT_EQ(run.shots.size(), 1u);
  EXPECT_EQ(text_at(run.shots[0], 0, kPromptRow, 18), "Achernar Eridanus ");
}

TEST(LayerKeys, EveryLayerKeyDrawsAndErasesInPlace) {
  // Each key pressed twice gives back the picture it started from.
  const char* pairs[] = {"c", "l", "R", "r", "C", "L", "G"};
  std::string script = "shot start.png\n";
  for (const char* key : pairs) {
    script += std::string("key ") + key + "\nwait 1\nshot " + key + "1.png\nkey " + key + "\nwait 1\nshot " + key +
              "2.png\n";
  }
  const KosmiranRun run = runkosmiran("layers", script);
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  ASSERT_EQ(run.shots.size(), 1 + 2 * std::size(pairs));
  for (size_t k = 0; k < std::size(pairs); ++k) {
    EXPECT_NE(run.shots[1 + 2 * k].pixels, run.shots[0].pixels) << pairs[k] << " changes the picture";
    EXPECT_EQ(run.shots[2 + 2 * k].pixels, run.shots[0].pixels) << pairs[k] << " twice restores it";
  }
}

struct ClickCase {
  std::vector<std::string> args;
  int x, y;
  double azimuth, elevation;
};

TEST(IdentifyRun, ClickOnABarTurnsTheViewToTheValueUnderIt) {
  const ClickCase cases[] = {
      {{}, 80 + 200, 5, 200, kStartElevation},        // 800 x 600: one degree per pixel
      {{}, 3, 390 - 40, kStartAzimuth, 20},           // half a degree per pixel
      {{"18"}, 80 + 162, 5, 180, kStartElevation},    // 640 x 480: 1.11 degrees per pixel
      {{"18"}, 3, 286 - 45, kStartAzimuth, 45},
  };
  int n = 0;
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(n);
    const KosmiranRun run = runkosmiran("click" + std::to_string(n++),
                                "mouse " + std::to_string(c.x) + " " + std::to_string(c.y) + "\nclick left\nwait 1\n",
                                c.args);
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    EXPECT_NEAR(run.azimuth, c.azimuth, 1e-6);
    EXPECT_NEAR(run.elevation, c.elevation, 1e-6);
  }
}

}  // namespace
