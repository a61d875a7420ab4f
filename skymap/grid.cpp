// GRID: over the sky area the field covers (skymap/fieldextent.h), the hour
// circles and parallels of the date as dotted lines sampled from a table of
// whole-degree cosines, with their labels.
#include "skymap/grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/angles.h"
#include "astro/frames.h"
#include "control/mouse.h"
#include "control/state.h"
#include "data/arrays.h"
#include "graphics/gc.h"
#include "graphics/primitives.h"
#include "graphics/text.h"
#include "pc/pc.h"
#include "skymap/fieldextent.h"
#include "skymap/projection.h"

namespace {

constexpr int kLabelAttribute = 0x89;  // light blue, exclusive-or
constexpr int kLineColour = 10;        // hour circles, and parallels near their label
constexpr int kParallelColour = 2;
constexpr int kDotsBeforeLabel = 5;
constexpr int kMissesBeforeSouth = 45;

double* costable = nullptr;  // cos d for d = 0..90, built once for the run

// Cosine and sine of any whole number of degrees, by the quadrant symmetries.
double cosdeg(int d) {
  d %= 360;
  if (d < 0) d += 360;
  if (d <= 90) return costable[d];
  if (d <= 180) return -costable[180 - d];
  if (d <= 270) return -costable[d - 180];
  return costable[360 - d];
}
double sindeg(int d) { return cosdeg(90 - d); }

// Sampling step and line spacing in degrees: finer in a narrow field.
struct Steps {
  int step, spacing;
};
Steps gridsteps() { return g.hfield > 0.25 ? Steps{2, 15} : Steps{1, 5}; }

double dot(const double* row, const double p[3]) { return row[0] * p[0] + row[1] * p[1] + row[2] * p[2]; }

enum class Place { outsidecone, offmap, onmap };
struct Sample {
  Place place;
  int x, y;
};

Sample project(const double p[3]) {
  const double* R = dateviewmat;
  const double* D = dateviewmat + 3;
  const double* F = dateviewmat + 6;
  if (!(dot(F, p) >= cornercos())) return {Place::outsidecone, 0, 0};
  const ViewScale k = viewscale();
  const int x = static_cast<int>(k.xscale * dot(R, p) + 0.5) + g.mapcx;
  const int y = static_cast<int>(k.yscale * dot(D, p) + 0.5) + g.mapcy;
  const bool on = g.mapleft < x && x < g.mapright && y > g.maptop && horizbrdr[x] > y;
  return {on ? Place::onmap : Place::offmap, x, y};
}

// The point at right ascension ra and distance d from the equator (whole
// degrees) on the side zsign of it.
Sample sample(int ra, int d, int zsign) {
  const double p[3] = {cosdeg(d) * cosdeg(ra), cosdeg(d) * sindeg(ra), zsign * sindeg(d)};
  return project(p);
}

void plotdot(const Sample& s, int colour) { gfx.plotpixel(s.x, s.y, colour); }

// Appends the decimal digits of a non-negative number, at most two of them.
char* appendnumber(char* out, int value) {
  char digits[12];
  std::snprintf(digits, sizeof digits, "%d", value);
  for (int i = 0; i < 2 && digits[i] != '\0'; ++i) *out++ = digits[i];
  *out = '\0';
  return out;
}
char* appendtext(char* out, const char* text) {
  while (*text) *out++ = *text++;
  *out = '\0';
  return out;
}

// The BIOS writes the label; the dots after it need write mode 2 and XOR again.
void writelabel(const Sample& s, const char* text) {
  const int col = s.x >> 3, row = s.y / g.cellheight;
  for (int i = 0; text[i] != '\0'; ++i) putcell(col + i, row, text[i], kLabelAttribute);
  selectwritemode2();
  gcset(kGcFunction, kXor);
}

// Declinations become distances from the equator on the side of the line of
// sight: south of it, the range is mirrored.
int sideofsight(double& decmin, double& decmax) {
  const int sgn = dateviewmat[8] > 0 ? 1 : -1;
  if (sgn < 0) {
    const double low = decmin;
    decmin = -decmax;
    decmax = -low;
  }
  return sgn;
}

// The right ascensions of the lines, in whole degrees: the field's range
// widened by one spacing and cut to multiples of it.
struct RaRange {
  int lo, hi;
  bool pole;
};
RaRange rarange(double ramin, double ramax, int spacing) {
  if (ramin == 0 && ramax == 360) return {0, 360, true};
  const int hi = static_cast<int>((ramax + spacing) / spacing) * spacing;
  const int lo = static_cast<int>((ramin - spacing) / spacing) * spacing;
  return {lo, hi < lo ? hi + 360 : hi, false};
}

// One hour circle at right ascension r: the side of the line of sight from
// `top` down to the equator, then the other side; it ends early once it has
// left the field after drawing.
struct Circle {
  int r, top, bottom, sgn, labelbase, southlabelbase;
  bool labelled;  // false: this circle carries no label
};

void hourcircle(const Circle& c, Steps s) {
  const int half = (s.spacing + 1) / 2;
  int dots = 0, misses = 0;
  bool labelpending = true;
  // A sample that meets the label condition gets the label or, on a circle
  // without one, nothing.
  auto labelhere = [&](const Sample& at, int d, int base, int margin_left, int margin_right) {
    if (!labelpending || dots <= kDotsBeforeLabel) return false;
    if (!(g.mapleft + margin_left < at.x && at.x < g.mapright - margin_right)) return false;
    if ((base - d) % s.spacing != half) return false;
    if (c.labelled) {
      const int ra = c.r % 360, hour = ra / 15;
      char text[16];
      char* end = appendtext(appendnumber(text, hour), "h");
      if (s.spacing == 5) appendtext(appendnumber(end, ra * 4 - hour * 60), "m");
      writelabel(at, text);
      labelpending = false;
    }
    return true;
  };

  for (int d = c.top; d >= std::max(c.bottom, 0); d -= s.step) {
    const Sample at = sample(c.r, d, c.sgn);
    if (at.place != Place::onmap) {
      if (dots > 0) ++misses;
      if (at.place == Place::outsidecone && misses >= 2) return;
      continue;
    }
    if (labelhere(at, d, c.labelbase, 20, 50)) continue;
    plotdot(at, kLineColour);
    ++dots;
  }
  if (c.bottom >= 0 || misses >= kMissesBeforeSouth) return;
  for (int d = s.step; d <= -c.bottom; d += s.step) {
    const Sample at = sample(c.r, d, -c.sgn);
    if (at.place != Place::onmap) {
      if (dots == 0) continue;
      if (at.place == Place::offmap) return;
      ++misses;
      continue;
    }
    if (labelhere(at, d, c.southlabelbase, 100, 100)) continue;
    plotdot(at, kLineColour);
    ++dots;
  }
}

// One parallel at distance d from the equator on side zsign, sampled over
// the whole right ascension range; its label goes to the first sample in the
// window at the right phase, and the dots waiting for it are brighter.
void parallel(int d, int zsign, RaRange range, Steps s) {
  const int half = (s.spacing + 1) / 2;
  int dots = 0;
  bool labelpending = true;
  for (int ra = range.lo; ra < range.hi; ra += s.step) {
    const Sample at = sample(ra, d, zsign);
    if (at.place != Place::onmap) continue;
    const bool inwindow =
        dots > kDotsBeforeLabel && g.mapleft + 100 < at.x && at.x < g.mapright - 100;
    if (labelpending && inwindow && (range.hi - ra) % s.spacing == half) {
      char text[16];
      char* end = text;
      *end = '\0';
      if (zsign * d < 0) end = appendtext(end, "-");
      appendtext(appendnumber(end, d), "deg");
      writelabel(at, text);
      labelpending = false;
      continue;
    }
    plotdot(at, labelpending && inwindow ? kLineColour : kParallelColour);
    ++dots;
  }
}

}  // namespace

void gridmeridians(double decmin, double decmax, double ramin, double ramax) {
  const Steps s = gridsteps();
  const int sgn = sideofsight(decmin, decmax);
  int top = std::min(static_cast<int>(decmax + s.step), 90 - s.step);
  const int bottom = std::max(static_cast<int>(decmin - s.step), s.step - 90);
  const RaRange range = rarange(ramin, ramax, s.spacing);
  if (range.pole) {
    top = 90 - s.step;
    const double pole[3] = {0, 0, static_cast<double>(sgn)};
    const Sample at = project(pole);
    if (at.place == Place::onmap) plotdot(at, kLineColour);
  }
  const bool wholehoursonly = s.spacing == 5 && range.hi - range.lo >= 180;
  const int labelbase = (((top + s.step) / 5) + 1) * 5;
  const int southlabelbase = ((static_cast<int>(decmax + s.step) / 5) + 1) * 5;
  for (int r = range.lo; r < range.hi; r += s.spacing) {
    const bool labelled = !wholehoursonly || r % 15 == 0;
    hourcircle({r, top, bottom, sgn, labelbase, southlabelbase, labelled}, s);
  }
}

void gridparallels(double decmin, double decmax, double ramin, double ramax) {
  const Steps s = gridsteps();
  const int sgn = sideofsight(decmin, decmax);
  int top = (static_cast<int>(decmax + s.step) / 5 + 1) * 5;
  if (top > 90 - s.step) top = 85;
  int bottom = (static_cast<int>(decmin - s.step) / 5 - 1) * 5;
  if (bottom < s.step - 90) bottom = -85;
  const RaRange range = rarange(ramin, ramax, s.spacing);
  if (range.pole) top = 90;
  int d = top - s.spacing;
  for (; d >= std::max(bottom, 0); d -= s.spacing) parallel(d, sgn, range, s);
  if (bottom >= 0) return;
  // The same sequence of declinations goes on across the equator.
  for (d = d < 0 ? -d : s.spacing; d <= -bottom; d += s.spacing) parallel(d, -sgn, range, s);
}

void GRID() {
  if (costable == nullptr) {
    costable = static_cast<double*>(pc::far_calloc(91, sizeof(double)));
    if (costable == nullptr) {
      pc::print("Unable to assign memory in the GRID function");
      return;
    }
    for (int d = 0; d <= 90; ++d) costable[d] = std::cos(d * angle::deg_to_rad);
  }
  FieldExtent field;
  if (!fieldextent(field)) return;

  mousehidecursor();
  selectwritemode2();
  gcset(kGcFunction, kXor);
  gridmeridians(field.decmin, field.decmax, field.ramin, field.ramax);
  gridparallels(field.decmin, field.decmax, field.ramin, field.ramax);
  resetgc();
  mouseshowcursor();
}
