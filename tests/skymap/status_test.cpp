// Screen tests of the status panel: its texts and its taking down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/calendar.h"
#include "control/status.h"
#include "graphics/text.h"
#include "tests/astro/tables.h"
#include "tests/skymap/observe.h"
#include "tests/skymap/sky.h"

namespace {

// The pixels of text row `row` from column 2 to the panel's right edge.
std::vector<uint8_t> panelrow(int row) {
  // Pixels are taken line by line, 168 to a line (21 cells of 8), so two results are equal only
  // when every pixel of the row matches.
  std::vector<uint8_t> pixels;
  for (int y = row * g.cellheight; y < (row + 1) * g.cellheight; ++y)
    for (int x = 16; x <= 183; ++x) pixels.push_back(sky::colour(x, y));
  return pixels;
}

// The view behind the expected texts. One o'clock local time with ltminusut 2 gives UT = 1 - 2 =
// -1.00, and longitude -4.366 shows as -4.37. The day number is computed from the date fields, so
// it has to follow them.
void state() {
  g.year = 2000;
  g.month = 3;
  g.day = 21;
  g.hour = 1;
  g.minute = 0;
  g.second = 0;
  g.ltminusut = 2;
  g.latitude = 52.0;
  g.longitude = -4.366;
  g.azimuth = -15;
  g.elevation = 30;
  g.hfield = 0.6425;
  g.vfield = 0.481875;
  g.julday = DAYNUMBER(g.year, g.month, g.day);
  picturetime();
}

TEST(StatusPanel, ShowsDateUniversalTimePlaceViewAndField) {
  // The text at index i belongs on row i + 3. UT stays negative here instead of wrapping to 23.00.
  const char* lines[] = {
      "Year = 2000",      "Month = 3",          "Day = 21",          "UT = -1.00",
      "Latitude = 52.00", "Longitude = -4.37",  "Azimuth = -15.00",  "Elevation = 30.00",
      "Vert FOV = 54.05", "Horiz FOV = 75.01",
  };
  for (int rowbytes : {80, 100}) {
    sky::fresh(rowbytes);
    state();
    statuspanel(kStatusShow);
    // Copied while the panel is up, because the second sky::fresh and the reference texts reuse
    // the same screen.
    std::vector<std::vector<uint8_t>> shown;
    for (int row = 3; row <= 12; ++row) shown.push_back(panelrow(row));
    statuspanel(kStatusTakeDown);
    screen::expectdefaultgc();

    sky::fresh(rowbytes);
    for (int row = 3; row <= 12; ++row) {
      puttext(2, row, lines[row - 3], 5);
      // Two dark rows would compare equal too, so the row must first show something.
      EXPECT_TRUE(sky::anylit(shown[static_cast<size_t>(row - 3)])) << lines[row - 3];
      EXPECT_TRUE(shown[static_cast<size_t>(row - 3)] == panelrow(row)) << lines[row - 3];
    }
  }
}

TEST(StatusPanel, FieldZoomedOutPastOneShowsTheWidestAngle) {
  sky::fresh(100);
  state();
  // Both fields keep the 4:3 ratio of state(), but only the horizontal one is past 1 and only its
  // row is compared.
  g.hfield = 1.25;
  g.vfield = 0.9375;
  statuspanel(kStatusShow);
  const std::vector<uint8_t> shown = panelrow(12);
  statuspanel(kStatusTakeDown);
  sky::fresh(100);
  puttext(2, 12, "Horiz FOV = 168.86", 5);
  EXPECT_TRUE(shown == panelrow(12));
}

TEST(StatusPanel, TakingItDownRestoresTheMapBeneath) {
  sky::fresh(100);
  state();
  // Over a blank screen, restoring the map could not be told from merely clearing the panel.
  screen::fillpattern();
  const std::vector<uint8_t> before = screen::planes();
  statuspanel(kStatusShow);
  // Without this, a panel that drew nothing would pass the comparison after the take-down.
  EXPECT_FALSE(before == screen::planes());
  statuspanel(kStatusTakeDown);
  EXPECT_TRUE(before == screen::planes());
  statuspanel(kStatusNothing);
  statuspanel(kStatusTakeDown);  // nothing saved: nothing happens
  EXPECT_TRUE(before == screen::planes());
}

TEST(StatusPanel, WithThePreciseModelNamesItTheTheoryOfThePlanetsAndTheBodiesTheSimpleOnePlaces) {
  loadshippedconstants();
  struct Case {
    int year;
    const char* model;
    const char* planets;   // the row below the model
    const char* standins;  // the row below that; empty: the row stays dark
  };
  const Case cases[] = {
      {2000, "Model = precise", "Planets: VSOP87", ""},
      {1850, "Model = precise", "Planets: VSOP87", "Simple: Pluto"},  // before Pluto's series
      {3500, "Model = simple", "Precise 1000..3000", ""},
  };
  for (const Case& c : cases) {
    sky::fresh(100);
    state();
    // Asked for in every case, so the year 3500 shows what the panel says when the simple model is
    // used all the same.
    g.precise = 1;
    // Only the year differs between cases; the other arguments are read from g, so state() must
    // have run.
    sky::instant(c.year, g.month, g.day, g.hour, g.latitude, g.longitude);
    const std::vector<uint8_t> dark = panelrow(15);
    statuspanel(kStatusShow);
    const std::vector<uint8_t> model = panelrow(13), planets = panelrow(14), standins = panelrow(15);
    statuspanel(kStatusTakeDown);
    screen::fillpattern();
    const std::vector<uint8_t> before = screen::planes();
    statuspanel(kStatusShow);
    statuspanel(kStatusTakeDown);
    EXPECT_TRUE(before == screen::planes()) << c.model << ": the rows more come down with the rest";

    sky::fresh(100);
    puttext(2, 13, c.model, 5);
    puttext(2, 14, c.planets, 5);
    if (*c.standins) puttext(2, 15, c.standins, 5);
    EXPECT_TRUE(model == panelrow(13)) << c.model;
    EXPECT_TRUE(planets == panelrow(14)) << c.planets;
    EXPECT_TRUE(standins == panelrow(15)) << c.standins;
    // Holds in both directions: an empty text needs an untouched row 15, and a named body needs a
    // changed one.
    EXPECT_EQ(*c.standins == 0, standins == dark) << c.standins;
  }
  // g is shared by the tests of this program. Failed EXPECTs do not return, so this line is still
  // reached after them.
  g.precise = 0;
}

}  // namespace
