// Fuzz target: the settings file. Whatever kosmini.dat holds, the start-up
// checks leave values every drawing can use, and they survive a save and a
// second read.
#include <cmath>
#include <cstdint>

#include "control/mapgeometry.h"
#include "control/state.h"
#include "data/settings.h"
#include "graphics/video.h"
#include "graphics/videoselect.h"
#include "tests/fuzz/scratch.h"

namespace {

ProgramState g_screen;  // the state right after the 800 x 600 mode was chosen

void startfromfile() {
  g = g_screen;
  READINI();
  mapgeometry();
}

void checkdrawable() {
  for (double v : {g.year, g.hour, g.minute, g.second, g.ltminusut, g.latitude, g.longitude, g.azimuth,
                   g.elevation, g.hfield, g.vfield, g.deffield})
    if (!std::isfinite(v)) fuzz::broken("a value that is not a number survived the start-up checks");
  if (!(g.azimuth > -360 && g.azimuth < 360)) fuzz::broken("azimuth outside (-360, 360)");
  if (!(g.elevation >= -90 && g.elevation <= 90)) fuzz::broken("elevation outside -90..90");
  for (double field : {g.hfield, g.vfield, g.deffield})
    if (!(field > 0 && field < 1)) fuzz::broken("field parameter outside (0, 1)");
  if (g.mapleft < 1 || g.mapleft > g.mapright - 2 || g.maptop < 1 || g.maptop > g.mapbottom - 2)
    fuzz::broken("map edge off the screen");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setup();
  setmodegeometry(selectvideomode(258));
  g_screen = g;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::writefile(kSettingsFile, data, size);
  startfromfile();
  checkdrawable();
  if (!writesettings()) fuzz::broken("the settings could not be saved");
  startfromfile();
  checkdrawable();
  return 0;
}
