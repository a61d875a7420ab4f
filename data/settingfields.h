// The places of the 24 values in the settings file, counted from 0 in the
// order the file holds them; each is named after the variable it restores.
#pragma once

#include <cstddef>

namespace setting {

enum Field : std::size_t {
  mapleft, maptop, hfield, vfield, year, month, day, hour, minute, second, latitude, longitude,
  azimuth, elevation, statshown, condefault, statdefault, boxdefault, deffield, nstars, extradelay,
  griddefault, labdefault, ltminusut,
  count  // how many values the file holds
};

}  // namespace setting
