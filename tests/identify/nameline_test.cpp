// Screen tests of the name line: an object named by the graphics cursor or
// a click stays to the left of the visible-planets line on the same row.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "astro/mapplan.h"
#include "control/identify.h"
#include "graphics/text.h"
#include "tests/identify/celltext.h"
#include "tests/skymap/sky.h"

namespace {

constexpr int kPlanetsColumn = 47;
const char* const kPlanetsLine = "Visible Planets: 1 2 4 5 6 7 8 9";  // the longest

std::vector<ConRecord> constellations;
std::vector<char> pool;
std::vector<uint16_t> offsets;

// One catalogue star at (x, y) in constellation 0, with these names; no body
// on the map; the planets line drawn as MAPPLAN draws it.
void sky_with_star(const std::string& star, const std::string& constellation, int x, int y) {
  sky::fresh(100, 1);
  constellations.assign(kConstellations, ConRecord{});
  std::strncpy(constellations[0].name, constellation.c_str(), sizeof constellations[0].name - 1);
  condata = constellations.data();
  pool.assign(star.begin(), star.end());
  pool.push_back('\0');
  offsets = {0, static_cast<uint16_t>(pool.size())};
  starname = pool.data();
  starnameind = offsets.data();
  stardata[0].connum = 0;
  vistar[0] = {static_cast<int16_t>(x), static_cast<int16_t>(y), 0};
  for (PlanXY& body : planxy) body = {1000, 0};
  puttext(kPlanetsColumn, g.textrows - 1, kPlanetsLine, 2);
}

std::string row(int col, int count) {
  auto lit = [](int x, int y) { return sky::colour(x, y) != 0; };
  return celltext::read(lit, col, g.textrows - 1, count);
}

TEST(NameLine, NamesStayLeftOfTheVisiblePlanetsLine) {
  struct Case {
    const char* what;
    std::string star, constellation;
    std::string shown;  // the 47 columns of the name line afterwards
  };
  const std::string longest = "Epsilon Trianguli Australis Triangulum Australe";  // 47 columns
  const Case cases[] = {
      {"a short name, padded", "Vega", "Lyra", "Vega Lyra" + std::string(38, ' ')},
      {"the longest name of the shipped data", "Epsilon Trianguli Australis", "Triangulum Australe", longest},
      {"a longer one, cut", "A star name of forty two characters, long", "Camelopardalis",
       "A star name of forty two characters, long Camel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sky_with_star(c.star, c.constellation, 300, 200);
    EXPECT_EQ(identify(300, 200, 1), 0);
    EXPECT_EQ(row(0, kPlanetsColumn), c.shown);
    EXPECT_EQ(row(kPlanetsColumn, 32), kPlanetsLine);
  }
  // A body named after the longest star name takes the whole name line too.
  sky_with_star("Epsilon Trianguli Australis", "Triangulum Australe", 300, 200);
  identify(300, 200, 1);
  planxy[3] = {500, 100};
  EXPECT_EQ(identify(500, 100, 1), -4);
  EXPECT_EQ(row(0, kPlanetsColumn), "Mars" + std::string(43, ' '));
  EXPECT_EQ(row(kPlanetsColumn, 32), kPlanetsLine);
}

// The pointer names what lies within a city-block distance of 4 pixels: the
// nearest body there, else the nearest star; beyond, nothing.
TEST(Identify, NamesTheNearestObjectWithinFourPixels) {
  struct Case {
    const char* what;
    int starx, stary;  // the star, from the pointer at (300, 200)
    int bodyx, bodyy;  // Mars, likewise (kOffMap: none)
    int named;         // what identify returns
  };
  const Case cases[] = {
      {"a star under the pointer", 0, 0, kOffMap, 0, 0},
      {"a star 4 pixels across", 4, 0, kOffMap, 0, 0},
      {"a star 4 pixels off a diagonal", -2, 2, kOffMap, 0, 0},
      {"a star 5 pixels across", 5, 0, kOffMap, 0, kNoObject},
      {"a star 5 pixels off a diagonal", 3, -2, kOffMap, 0, kNoObject},
      {"Mars 4 pixels up", 50, 50, 0, -4, -4},
      {"Mars 5 pixels up", 50, 50, 0, -5, kNoObject},
      {"a body before a star as near", 0, 3, 3, 0, -4},
      {"a body within reach before a nearer star", 0, 1, 3, 0, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sky_with_star("Vega", "Lyra", 300 + c.starx, 200 + c.stary);
    if (c.bodyx != kOffMap) planxy[3] = {static_cast<int16_t>(300 + c.bodyx), static_cast<int16_t>(200 + c.bodyy)};
    EXPECT_EQ(identify(300, 200, 1), c.named);
  }
}

}  // namespace
