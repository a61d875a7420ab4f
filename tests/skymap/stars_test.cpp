// Screen tests of the star field: symbols and their clipping, the edge of
// the field, the fast pass against the full pass, and the 1400-star store.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "astro/frames.h"
#include "skymap/stars.h"
#include "skymap/symbols.h"
#include "tests/skymap/sky.h"

namespace {

// Lies outside the colour numbers, so a case with no arms stays distinct from one with arms in a
// colour.
constexpr int kNone = -1;  // no arm pixels

// The class is the value looked up in starintmag for a star, or passed straight to plotsymbol for
// an object; arms and centre are the colours expected on screen.
struct SymbolCase {
  int symbolclass;
  int arms, centre;
};

// Centre and the four arm pixels of the symbol at (x, y): N, S, W, E.
void expectsymbol(int x, int y, int arms, int centre, const char* what) {
  // A symbol without arms must leave its four neighbours at colour 0, so kNone turns into a check
  // for dark pixels, not a skipped check.
  const int armcolour = arms == kNone ? 0 : arms;
  EXPECT_EQ(sky::colour(x, y), centre) << what << " centre";
  EXPECT_EQ(sky::colour(x, y - 1), armcolour) << what << " north";
  EXPECT_EQ(sky::colour(x, y + 1), armcolour) << what << " south";
  EXPECT_EQ(sky::colour(x - 1, y), armcolour) << what << " west";
  EXPECT_EQ(sky::colour(x + 1, y), armcolour) << what << " east";
  EXPECT_EQ(sky::colour(x + 1, y + 1), 0) << what << " diagonal stays dark";
}

TEST(StarField, EachClassDrawsItsArmsAndCentreColours) {
  // The classes include both sides of the steps in the colour table: -2 looks like 0, 10 and 39
  // share one look, and 40, 41 and 42 each have their own.
  const SymbolCase cases[] = {
      {-2, 15, 15}, {0, 15, 15},  {1, 7, 15},    {2, 8, 15},    {3, 3, 15},   {4, 7, 8},
      {5, kNone, 15}, {6, 1, 8},  {7, kNone, 6}, {8, kNone, 2}, {9, kNone, 7}, {10, kNone, 8},
      {39, kNone, 8}, {40, 4, 15}, {41, 15, 9},  {42, 15, 15},
  };
  for (const SymbolCase& c : cases) {
    // A new screen for each class, so arms of the previous symbol cannot remain where this one
    // must be dark.
    sky::fresh(100, 1);
    starintmag[0] = static_cast<int16_t>(c.symbolclass);
    // The last field is the catalogue index; plotstars finds the class through it in
    // starintmag[0], set just above.
    const VisStar star{g.mapcx, g.mapcy, 0};
    plotstars(&star, 1);
    expectsymbol(g.mapcx, g.mapcy, c.arms, c.centre, ("class " + std::to_string(c.symbolclass)).c_str());
    screen::expectdefaultgc();
  }
}

TEST(StarField, ObjectSymbolsDifferFromStarsInThreeRows) {
  // The first row holds the types that part from the stars: 6 has a centre of 15 where a star has
  // 8, and 39 has white arms where a star has none. The second row repeats classes that look the
  // same in both tests.
  const SymbolCase cases[] = {
      {6, 1, 15}, {10, kNone, 8}, {11, kNone, 8}, {12, 15, 15}, {39, 15, 15},
      {0, 15, 15}, {1, 7, 15},    {4, 7, 8},      {9, kNone, 7}, {40, 4, 15},
  };
  for (const SymbolCase& c : cases) {
    sky::fresh(80);
    plotsymbol(g.mapcx, g.mapcy, c.symbolclass);
    expectsymbol(g.mapcx, g.mapcy, c.arms, c.centre, ("type " + std::to_string(c.symbolclass)).c_str());
    screen::expectdefaultgc();
  }
}

struct ClipCase {
  const char* what;
  int dx, dy;                    // star position relative to the map's left top
  // A border value is the last row still above the horizon in that column: offset 0 keeps the
  // star's own row and cuts the south arm, offset -1 hides the row of the star itself.
  int border, borderwest, bordereast;  // horizbrdr at x, x - 1, x + 1 relative to y; 99 = mapbottom
  bool north, south, west, east, centre;
};

TEST(StarField, ArmsAreClippedAtTheMapEdgeAndTheHorizon) {
  // Each arm is judged by the border of its own column. With the west border at y - 1 only the
  // west arm goes, while the centre and the other arms stay.
  const ClipCase cases[] = {
      {"left edge", 0, 100, 99, 99, 99, true, true, false, true, true},
      {"top edge", 100, 0, 99, 99, 99, false, true, true, true, true},
      {"on the horizon border", 100, 100, 0, 99, 99, true, false, true, true, true},
      {"one row above the border", 100, 100, 1, 99, 99, true, true, true, true, true},
      {"horizon higher to the west", 100, 100, 99, -1, 99, true, true, false, true, true},
      {"horizon higher to the east", 100, 100, 99, 99, -1, true, true, true, false, true},
      {"below the horizon", 100, 100, -1, 99, 99, false, false, false, false, false},
  };
  for (const ClipCase& c : cases) {
    sky::fresh(100, 1);
    const int x = g.mapleft + c.dx, y = g.maptop + c.dy;
    // Offset 99 stands for a horizon at the map's bottom edge, which cuts nothing near the star;
    // other offsets count rows down from y.
    auto border = [&](int offset) { return static_cast<int16_t>(offset == 99 ? g.mapbottom : y + offset); };
    horizbrdr[x] = border(c.border);
    if (x > 0) horizbrdr[x - 1] = border(c.borderwest);
    horizbrdr[x + 1] = border(c.bordereast);
    const VisStar star{static_cast<int16_t>(x), static_cast<int16_t>(y), 0};
    plotstars(&star, 1);
    // Catalogue stars start with class 0, whose arms and centre are both 15, so one colour serves
    // for all five pixels. Comparing truth values also fails a pixel that is lit when it should be
    // dark.
    EXPECT_EQ(sky::colour(x, y - 1) == 15, c.north) << c.what;
    EXPECT_EQ(sky::colour(x, y + 1) == 15, c.south) << c.what;
    EXPECT_EQ(sky::colour(x - 1, y) == 15, c.west) << c.what;
    EXPECT_EQ(sky::colour(x + 1, y) == 15, c.east) << c.what;
    EXPECT_EQ(sky::colour(x, y) == 15, c.centre) << c.what;
  }
  // The right and bottom edges: no east arm at mapright, no south arm on mapbottom.
  sky::fresh(100, 1);
  // The new screen puts the horizon at mapbottom in every column, so here the map's own edges do
  // the clipping.
  const VisStar corner{g.mapright, g.mapbottom, 0};
  plotstars(&corner, 1);
  EXPECT_EQ(sky::colour(g.mapright, g.mapbottom), 15);
  EXPECT_EQ(sky::colour(g.mapright + 1, g.mapbottom), 0);
  EXPECT_EQ(sky::colour(g.mapright, g.mapbottom + 1), 0);
  EXPECT_EQ(sky::colour(g.mapright - 1, g.mapbottom), 15);
}

// A star's field coordinate as the pass computes it from the stored vector.
TEST(StarField, StarExactlyOnTheFieldEdgeIsNotDrawn) {
  struct EdgeCase {
    double u, v;
    bool horizontal;
  };
  const EdgeCase cases[] = {{0.3, 0.1, true}, {-0.3, 0.1, true}, {0.1, 0.2, false}, {0.1, -0.2, false}};
  // The first pass, with the wide default field, gives the star's stored coordinate. That exact
  // number then becomes the field limit, and the star must go; the next larger double must bring
  // it back.
  for (const EdgeCase& c : cases) {
    sky::fresh(100, 1);
    sky::axisview();
    starxy[0] = {static_cast<float>(c.u), static_cast<float>(c.v),
                 static_cast<float>(std::sqrt(1 - c.u * c.u - c.v * c.v))};
    drawstars();
    ASSERT_EQ(nvisstars, 1);
    // Taken from tempstar and not from u or v, because rounding to float and normalising can shift
    // the last digits, and the test needs exact equality. The view matrix is the identity, so the
    // stored x and y are also the field coordinates.
    const double edge = std::fabs(c.horizontal ? double{tempstar[0].x} : double{tempstar[0].y});
    // A reference, so the assignments below change the global field that drawstars reads.
    double& field = c.horizontal ? g.hfield : g.vfield;
    field = edge;
    drawstars();
    EXPECT_EQ(nvisstars, 0) << "on the edge, u " << c.u << " v " << c.v;
    field = std::nextafter(edge, 1.0);
    drawstars();
    EXPECT_EQ(nvisstars, 1) << "just inside, u " << c.u << " v " << c.v;
  }
}

TEST(StarField, StarOnTheLineOfSightLandsOnTheMapCentre) {
  sky::fresh(80, 2);
  sky::axisview();
  // Star 0 keeps the catalogue's default (0, 0, 1), which is the line of sight itself.
  starxy[1] = {1.0f, 0.0f, 0.0f};  // 90 degrees from the line of sight: f = 0
  drawstars();
  ASSERT_EQ(nvisstars, 1);
  EXPECT_EQ(vistar[0].x, g.mapcx);
  EXPECT_EQ(vistar[0].y, g.mapcy);
  EXPECT_EQ(vistar[0].star, 0);
}

// A random catalogue of n stars over the whole sky, with magnitudes from -1
// to 6, some proper motion and constellations by region.
void randomcatalogue(int n, unsigned seed) {
  sky::catalogue(n);
  // The seed is fixed by the caller, so a failing catalogue comes back the same on the next run.
  std::mt19937 random(seed);
  std::normal_distribution<double> normal;
  std::uniform_real_distribution<double> magnitude(-1.0, 6.0);
  for (int i = 0; i < n; ++i) {
    // Three independent normal values scaled to length 1 give directions spread evenly over the
    // sphere, without crowding at the poles.
    double p[3] = {normal(random), normal(random), normal(random)};
    const double length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    starxy[i] = {static_cast<float>(p[0] / length), static_cast<float>(p[1] / length),
                 static_cast<float>(p[2] / length)};
    starvel[i] = {static_cast<float>(normal(random) * 1e-5), static_cast<float>(normal(random) * 1e-5), 0};
    stardata[i].magnitude = static_cast<float>(magnitude(random));
    // One number from 0 to 7 per octant: x > 0, y < 0, z > 0 gives 1 + 0 + 4 = 5.
    stardata[i].connum = static_cast<int16_t>((p[0] > 0) + 2 * (p[1] > 0) + 4 * (p[2] > 0));
    // The cast cuts toward zero: magnitude 5.7 gives 11, and -0.3 gives 0.
    starintmag[i] = static_cast<int16_t>(2 * stardata[i].magnitude);
  }
}

// Leaves datechanged alone, so a drawstars after it is a fast pass unless the test sets the flag.
// Latitude and sidereal time must be set before the call, as the matrices are computed here.
void view(double azimuth, double elevation, double hfield) {
  g.azimuth = azimuth;
  g.elevation = elevation;
  g.hfield = hfield;
  g.vfield = 0.75 * hfield;
  SKYMATRICES();
}

// Three numbers per star in drawing order, so comparing two lists checks positions, indices and
// order at once.
std::vector<int> vistarlist() {
  std::vector<int> list;
  for (int n = 0; n < nvisstars; ++n) list.insert(list.end(), {vistar[n].x, vistar[n].y, vistar[n].star});
  return list;
}

TEST(StarField, TurningTheViewDrawsExactlyTheStarsOfAFullPass) {
  struct Turn {
    double azimuth, elevation, hfield;
  };
  const Turn turns[] = {{75, 40, 0.64}, {-15, 0, 0.8}, {200, 90, 0.128}, {359.6, 10, 0.5}};
  // About half of an even sky is up, so roughly 1250 and 2000 stars: one count fits the store, the
  // other overflows it.
  for (int stars : {2500, 4000}) {  // under and over the 1400 stars above the horizon
    for (const Turn& t : turns) {
      sky::fresh(100);
      randomcatalogue(stars, 7);
      g.tcent = 0.25;
      g.latitude = 48;
      g.lsthours = 5.5;
      view(30, 20, 0.64);
      drawstars();  // the full pass of the date step
      ASSERT_EQ(g.datechanged, 0);
      // The planes are cleared between passes, otherwise stars of the earlier view would remain
      // and the screens could not be compared.
      pc::machine().vram.fill(0);
      view(t.azimuth, t.elevation, t.hfield);
      drawstars();  // the fast pass of the turn
      // List, planes and constellations are copied now because the full pass below writes over the
      // same arrays.
      const std::vector<int> fast = vistarlist();
      const std::vector<uint8_t> fastscreen = screen::planes();
      std::vector<int16_t> fastcons(viscon, viscon + kConstellations);

      pc::machine().vram.fill(0);
      // Forces a full pass for the unchanged view and date, the reference for the fast one.
      g.datechanged = 1;
      drawstars();
      EXPECT_FALSE(fast.empty());
      EXPECT_EQ(fast, vistarlist()) << stars << " stars, azimuth " << t.azimuth;
      EXPECT_TRUE(fastscreen == screen::planes()) << stars << " stars, azimuth " << t.azimuth;
      EXPECT_EQ(fastcons, std::vector<int16_t>(viscon, viscon + kConstellations));
    }
  }
}

TEST(StarField, FastPassKeepsThePositionsOfTheLastFullPass) {
  sky::fresh(100, 1);
  sky::axisview();
  starxy[0] = {0, 0, 1};
  starvel[0] = {0.1f, 0, 0};  // 0.1 of a radian per century to the right
  drawstars();
  ASSERT_EQ(nvisstars, 1);
  const int16_t x0 = vistar[0].x;
  // The date moves by a century but datechanged stays 0 after the full pass, so the proper motion
  // must not show yet.
  g.tcent = 1;
  drawstars();  // the view changed only: the star stays where the date put it
  EXPECT_EQ(vistar[0].x, x0);
  g.datechanged = 1;
  drawstars();
  // The star is now at (0.1, 0, 1), about 0.0995 after normalising; 0.0995 / 0.64 of the half
  // width 391 is some 61 pixels.
  EXPECT_GT(vistar[0].x, x0 + 50);
}

TEST(StarField, ConstellationsInFrontAreListedOnceInOrderOfFirstStar) {
  sky::fresh(100, 6);
  sky::axisview();
  const double up[3] = {0, -0.6, 0.8};  // the zenith tilted away from the line of sight
  // Replaces the third row of horizmatrix, whose product with a position gives the height: for (0,
  // -1, 0) it is 0.6, so that star is up although it lies at a right angle to the view.
  std::copy(up, up + 3, horizmatrix + 6);
  const struct {
    Vec3f position;
    int16_t constellation;
  } stars[] = {
      {{0.9f, 0.0f, 0.43589f}, 12},   // in front, outside the field (u = 0.9)
      {{0.0f, 0.0f, 1.0f}, 5},        // in the field
      {{0.1f, 0.0f, 0.99499f}, 12},   // second star of 12
      {{0.0f, -1.0f, 0.0f}, 30},      // above the horizon, 90 degrees from the line of sight
      {{0.0f, 0.0f, -1.0f}, 31},      // below the horizon
      {{0.0f, 0.1f, 0.99499f}, 5},
  };
  for (int i = 0; i < 6; ++i) {
    starxy[i] = stars[i].position;
    stardata[i].connum = stars[i].constellation;
  }
  drawstars();
  // 12 comes first through a star outside the field: being up and in front is enough for the list,
  // being drawn is not required.
  EXPECT_EQ(viscon[0], 12);
  EXPECT_EQ(viscon[1], 5);
  for (int n = 2; n < kConstellations; ++n) EXPECT_EQ(viscon[n], -1) << n;
  EXPECT_EQ(nvisstars, 3);
}

TEST(StarField, MoreThan1400StarsUpKeepsTheBrightestInCatalogueOrder) {
  sky::fresh(100);
  randomcatalogue(3000, 11);
  sky::axisview();
  // Raising z breaks the unit length, which is why the expected value below is normalised again.
  for (int i = 0; i < 3000; ++i) starxy[i].z = std::fabs(starxy[i].z) + 1e-3f;  // all up
  drawstars();
  ASSERT_EQ(nabove, kTempStars);
  // Floor and not the cast used for starintmag: magnitude -0.3 ranks as -1 here, while the cast
  // gives 0.
  auto rank = [](int i) { return static_cast<int>(std::floor(2.0 * stardata[i].magnitude)); };
  std::set<int> kept;
  for (int j = 0; j < kTempStars; ++j) {
    // Strictly rising indices also rule out a star kept twice.
    if (j > 0) {
      EXPECT_LT(stararr[j - 1], stararr[j]) << "catalogue order at " << j;
    }
    kept.insert(stararr[j]);
    double p[3] = {starxy[stararr[j]].x, starxy[stararr[j]].y, starxy[stararr[j]].z};
    const double length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    EXPECT_FLOAT_EQ(tempstar[j].z, static_cast<float>(p[2] / length)) << "tempstar follows stararr";
  }
  // The array has one entry more than the catalogue, so index 3000 is valid and must be zero too.
  for (int j = kTempStars; j <= 3000; ++j) EXPECT_EQ(stararr[j], 0) << j;
  int faintestkept = -100, brightestdropped = 100, lastkeptatcut = -1, firstdroppedatcut = 3000;
  for (int i = 0; i < 3000; ++i) {
    if (kept.count(i)) {
      faintestkept = std::max(faintestkept, rank(i));
    } else {
      brightestdropped = std::min(brightestdropped, rank(i));
    }
  }
  // Equality is allowed because the cut can fall inside a rank, with some of its stars kept and
  // others dropped.
  EXPECT_LE(faintestkept, brightestdropped);
  for (int i = 0; i < 3000; ++i) {
    if (rank(i) != faintestkept) continue;
    if (kept.count(i)) {
      lastkeptatcut = i;
    } else {
      firstdroppedatcut = std::min(firstdroppedatcut, i);
    }
  }
  EXPECT_LT(lastkeptatcut, firstdroppedatcut) << "within the last rank the first in catalogue order stay";
}

TEST(StarField, Exactly1400StarsUpAreAllKept) {
  sky::fresh(100);
  randomcatalogue(1600, 3);
  sky::axisview();
  // The first 1400 stars go above the horizon and the other 200 below, which fills the store
  // exactly without a cut.
  for (int i = 0; i < 1600; ++i) starxy[i].z = (i < kTempStars ? 1 : -1) * (std::fabs(starxy[i].z) + 1e-3f);
  drawstars();
  ASSERT_EQ(nabove, kTempStars);
  for (int j = 0; j < kTempStars; ++j) EXPECT_EQ(stararr[j], j);
}

TEST(StarField, StarWithoutAPositionIsNeverDrawn) {
  sky::fresh(100, 2);
  sky::axisview();
  starxy[0] = {0, 0, 0};  // what a short position file leaves
  // The zero vector has no direction, so it must not count as up; star 1 keeps its default
  // position and is the only one left.
  drawstars();
  EXPECT_EQ(nabove, 1);
  EXPECT_EQ(nvisstars, 1);
  EXPECT_EQ(vistar[0].star, 1);
}

}  // namespace
