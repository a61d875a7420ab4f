// The map of an instant seen from a place, for the screen tests of the
// bodies: the shipped constants, a fresh 800-pixel screen, the date's
// frames (the precise ones when g.precise is set) and the horizon drawn.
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

inline void observe(const Sight& s) {
  loadshippedconstants();
  fresh(100);
  g.year = s.year;
  g.month = static_cast<int16_t>(s.month);
  g.day = static_cast<int16_t>(s.day);
  g.hour = s.hour;
  g.minute = g.second = g.ltminusut = 0;
  g.latitude = s.latitude;
  g.longitude = s.longitude;
  g.azimuth = s.azimuth;
  g.elevation = s.elevation;
  g.hfield = s.hfield;
  g.vfield = 0.75 * s.hfield;
  g.julday = DAYNUMBER(g.year, g.month, g.day);
  picturetime();
  skyframes();
  drawhorizon();
}

}  // namespace sky
