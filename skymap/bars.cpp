// The azimuth bar with the date line along the top of the screen and the
// elevation bar down the left edge, each with its moving marker.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/calendar.h"
#include "control/modes.h"
#include "control/state.h"
#include "graphics/gc.h"
#include "graphics/primitives.h"
#include "graphics/text.h"
#include "pc/pc.h"
#include "skymap/horizon.h"

namespace {

// The 640-pixel modes draw the bars at 0.9 pixel per degree of azimuth and
// 1 per degree of elevation; the 800-pixel modes at 1 and 2.
bool narrowmode() { return screensize(g.videomode) != kScreen800x600; }

// The markers are drawn in exclusive-or so that they stay visible on the bar.
void xorbatch() {
  selectwritemode2();
  gcset(kGcFunction, kXor);
}

}  // namespace

void azscale(int32_t julday) {
  const bool narrow = narrowmode();
  puttext(0, 0, "AZIMUTH 0", 6);
  selectwritemode2();
  for (int i = 0; i <= 36; ++i) {
    const int x = 80 + (narrow ? 9 : 10) * i;
    for (int y = 5; y <= 7; ++y) gfx.plotpixel(x, y, 10);
    if (i % 9 == 0) {
      for (int y : {2, 3, 4, 8, 9, 10}) gfx.plotpixel(x, y, 10);
    }
  }
  resetgc();
  const int label = narrow ? 52 : 57;
  puttext(label, 0, "360", 6);
  gcset(kGcSetReset, 13);
  gcset(kGcEnableSetReset, 0);
  char line[64];  // room for any values of the fields
  int length = std::snprintf(line, sizeof line, "%s %d/%d/%ld %02d%02d LT", dayname[weekday(julday)], g.month,
                             g.day, static_cast<long>(truncate32(g.year)), static_cast<int>(truncate32(g.hour)),
                             static_cast<int>(truncate32(g.minute)));
  // A long year moves the line left so that it ends on row 0, but never
  // over "360"; a line too long even then (a year of eight characters in
  // the 640-pixel modes) loses the blank before "LT".
  const int firstfree = label + 3;
  if (g.rowbytes - length < firstfree) {
    line[length - 3] = 'L';
    line[length - 2] = 'T';
    line[--length] = '\0';
  }
  setcursor(std::max(firstfree, std::min(narrow ? 56 : 72, g.rowbytes - length)), 0);
  pc::print("%s", line);
  resetgc();
}

void azmarker(double azimuth) {
  const double a = azimuth < 0 ? azimuth + 360 : azimuth;
  const double degrees = std::floor(a + 0.5);
  const int x = 80 + static_cast<int>(narrowmode() ? 0.9 * degrees : degrees);
  gfx.drawline(80, 6, x, 6, 10, kReplace);
  xorbatch();
  for (int dy = 6; dy >= 2; --dy) {
    const int half = dy - 2;
    for (int dx = -half; dx <= half; ++dx) gfx.plotpixel(x + dx, 6 - dy, 15);
  }
  resetgc();
}

void elscale() {
  // The text row of the caption's top and of the 0 at the bar's foot, per screen size.
  static constexpr struct {
    int r, bottomrow;
  } kCaptionRows[] = {{2, 16}, {6, 19}, {7, 25}};
  const auto [r, bottomrow] = kCaptionRows[screensize(g.videomode)];
  const int spacing = narrowmode() ? 10 : 20;
  puttext(0, r, "E", 6);
  puttext(0, r + 1, "L", 6);
  puttext(0, r + 4, "9", 6);
  puttext(0, r + 5, "0", 6);
  selectwritemode2();
  for (int i = 0; i <= 9; ++i) {
    const int y = g.elbartop + i * spacing;
    for (int x = 4; x <= 6; ++x) gfx.plotpixel(x, y, 10);
    if (i % 3 == 0) {
      for (int x : {2, 3, 7, 8}) gfx.plotpixel(x, y, 10);
    }
  }
  resetgc();
  puttext(0, bottomrow, "0", 6);
}

void elmarker(double elevation) {
  const int scale = narrowmode() ? 1 : 2;
  const int y = g.elbarbottom - static_cast<int>(std::floor(elevation + 0.5)) * scale;
  gfx.drawline(5, g.elbarbottom, 5, y, 10, kReplace);
  xorbatch();
  for (int dx = 4; dx >= 1; --dx) {
    const int half = dx - 1;
    for (int dy = -half; dy <= half; ++dy) gfx.plotpixel(4 - dx, y + dy, 15);
  }
  resetgc();
}
