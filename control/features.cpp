// The in-place keys: planet boxes and the status panel, switched on and off
// without a new picture (the boxes are drawn in exclusive-or, the panel
// restores the screen beneath it), and the capture of the screen.
#include "astro/bodies.h"
#include "astro/mapplan.h"
#include "control/capture.h"
#include "control/commands.h"
#include "control/cursor.h"
#include "control/features.h"
#include "control/overlays.h"
#include "control/state.h"
#include "control/status.h"
#include "skymap/horizon.h"

namespace {

constexpr int kBoxColour = 10;

// A box around a planet that is on the map; drawing it again removes it.
void togglebox(int k) {
  if (planxy[k].x < kOffMap) markbox(planxy[k].x, planxy[k].y, kBoxColour);
}

// Keys 1, 2, 4..9 select Mercury, Venus, Mars..Pluto (3 would be the Earth).
Then selectplanet(int k) {
  g.boxplanet = static_cast<int16_t>(k);
  liftoverlays();
  togglebox(k);
  putbackoverlays();
  return INPLACE;
}

}  // namespace

void drawboxes() {
  if (g.boxplanet != kEveryPlanet) {
    togglebox(g.boxplanet);
    return;
  }
  for (int k = 0; k < body::heliocentric; ++k) {
    if (k != body::sun) togglebox(k);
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

Then mercurybox() { return selectplanet(body::mercury); }
Then venusbox() { return selectplanet(body::venus); }
Then marsbox() { return selectplanet(body::mars); }
Then jupiterbox() { return selectplanet(body::jupiter); }
Then saturnbox() { return selectplanet(body::saturn); }
Then uranusbox() { return selectplanet(body::uranus); }
Then neptunebox() { return selectplanet(body::neptune); }
Then plutobox() { return selectplanet(body::pluto); }

Then allplanetboxes() {
  g.boxplanet = kEveryPlanet;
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
