// The sky of an instant seen from a place, for the screen tests of the
// bodies and the boxes: the date, time and place with the date's frames
// (the precise ones when g.precise is set), and for the map the shipped
// constants, a fresh 800-pixel screen, the view and the horizon drawn.
#pragma once

#include <cstdint>

#include "astro/calendar.h"
#include "astro/ephemeris.h"
#include "control/state.h"
#include "skymap/horizon.h"
#include "tests/astro/tables.h"
#include "tests/skymap/sky.h"

namespace sky {

struct Sight {
  int year, month, day;
  double hour;                  // universal time
  double latitude, longitude;   // degrees
  double azimuth, elevation;    // degrees, the centre of the view
  double hfield;                // the horizontal field, as g.hfield holds it
};

// The date and universal time `hour` seen from `latitude`, `longitude`
// (degrees), on the screen the test has set up.
inline void instant(int year, int month, int day, double hour, double latitude, double longitude) {
  g.year = year;
  g.month = static_cast<int16_t>(month);
  g.day = static_cast<int16_t>(day);
  g.hour = hour;
  g.minute = g.second = g.ltminusut = 0;
  g.latitude = latitude;
  g.longitude = longitude;
  g.julday = DAYNUMBER(g.year, g.month, g.day);
  picturetime();
  skyframes();
}

// The map of the sight on a fresh 800-pixel screen, the horizon drawn.
inline void observe(const Sight& s) {
  loadshippedconstants();
  fresh(100);
  g.azimuth = s.azimuth;
  g.elevation = s.elevation;
  g.hfield = s.hfield;
  g.vfield = 0.75 * s.hfield;
  instant(s.year, s.month, s.day, s.hour, s.latitude, s.longitude);
  drawhorizon();
}

}  // namespace sky
