// The in-place keys: planet boxes and the status panel, switched on and off
// without a new picture (the boxes are drawn in exclusive-or, the panel
// restores the screen beneath it), and the capture of the screen.
#include "astro/mapplan.h"
#include "control/capture.h"
#include "control/commands.h"
#include "control/features.h"
#include "control/overlays.h"
#include "control/state.h"
#include "control/pointing.h"
#include "control/status.h"
#include "skymap/horizon.h"

namespace {

constexpr int kAllPlanets = 9;
constexpr int kSun = 2;
constexpr int kBoxColour = 10;

// A box around a planet that is on the map; drawing it again removes it.
void togglebox(int body) {
  if (planxy[body].x < kOffMap) markbox(planxy[body].x, planxy[body].y, kBoxColour);
}

// Keys 1, 2, 4..9 select Mercury, Venus, Mars..Pluto (3 would be the Earth).
Then selectplanet(int body) {
  g.boxplanet = static_cast<int16_t>(body);
  liftoverlays();
  togglebox(body);
  putbackoverlays();
  return INPLACE;
}

}  // namespace

void drawboxes() {
  if (g.boxplanet != kAllPlanets) {
    togglebox(g.boxplanet);
    return;
  }
  for (int body = 0; body < kAllPlanets; ++body) {
    if (body != kSun) togglebox(body);
  }
}

Then boxesdefault() {
  g.boxdefault = !g.boxdefault;
  return boxestoggle();
}

Then boxestoggle() {
  liftoverlays();
  drawboxes();
  putbackoverlays();
  return INPLACE;
}

Then mercurybox() { return selectplanet(0); }
Then venusbox() { return selectplanet(1); }
Then marsbox() { return selectplanet(3); }
Then jupiterbox() { return selectplanet(4); }
Then saturnbox() { return selectplanet(5); }
Then uranusbox() { return selectplanet(6); }
Then neptunebox() { return selectplanet(7); }
Then plutobox() { return selectplanet(8); }

Then allplanetboxes() {
  g.boxplanet = kAllPlanets;
  return REDRAW;
}

Then statusdefault() {
  g.statdefault = !g.statdefault;
  return statustoggle();
}

// The panel lies under the cross, which is lifted off around it.
Then statustoggle() {
  flipcross();
  if (g.statshown) {
    statuspanel(kStatusTakeDown);
    g.statshown = 0;
  } else {
    statuspanel(kStatusShow);  // puts back an information box first
    g.statshown = 1;
    g.infoshown = 0;
  }
  flipcross();
  return INPLACE;
}

Then capturekey() {
  capturescreen();
  return INPLACE;
}
