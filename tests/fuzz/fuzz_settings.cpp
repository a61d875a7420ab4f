// Fuzz target: the settings file. Whatever kosmini.dat holds, the start-up
// checks leave values every drawing can use, the picture is drawn from them
// after two zooms out, and they survive a save and a second read.
#include <cmath>
#include <cstdint>
#include <string>

#include "control/mapgeometry.h"
#include "control/state.h"
#include "data/settings.h"
#include "control/commands.h"
#include "control/mainloop.h"
#include "control/startup.h"
#include "data/arrays.h"
#include "data/files.h"
#include "pc/host.h"
#include "pc/pc.h"
#include "tests/fuzz/scratch.h"

namespace {

ProgramState g_started;  // the state once start-up has reached the map

// The shipped data files, and the shipped settings for the start-up.
void copyshippeddata() {
  auto copy = [](const char* name) {
    const std::string bytes = fuzz::shippedfile(name);
    fuzz::writefile(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  };
  for (const char* name : kDataFiles) copy(name);
  copy(kSettingsFile);
}

// The settings of the input in place of those start-up read; the arrays
// stay those of the shipped star count, so the input's count is held to it.
void startfromfile() {
  g = g_started;
  READINI();
  if (g.nstars > g_started.nstars) g.nstars = g_started.nstars;
  mapgeometry();
  for (int x = 0; x < g.scrwidth; ++x) horizbrdr[x] = static_cast<int16_t>(g.mapbottom - 1);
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

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setup(*argc, *argv);
  copyshippeddata();
  // Typed ahead: any key past the title screen, F2 from the help pages to the map.
  pc::push_key(' ');
  pc::push_key(0x3C00);
  char name[] = "kosmiran";
  char* words[] = {name, nullptr};
  STARTUP(1, words);
  g_started = g;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::writefile(kSettingsFile, data, size);
  startfromfile();
  checkdrawable();
  // Two zooms out take a wide field past 1, where only the Sun's disc
  // guards itself; one picture shows both.
  zoomout();
  zoomout();
  g.datechanged = 1;
  redraw();
  if (!writesettings()) fuzz::broken("the settings could not be saved");
  startfromfile();
  checkdrawable();
  return 0;
}
