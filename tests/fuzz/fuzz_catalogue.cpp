// Fuzz target: the five catalogue files. The first byte picks the file the
// rest of the input replaces (the other four are the shipped ones); whatever
// it holds, the arrays stay inside their bounds and the star field and the
// constellation figures draw from them.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "astro/frames.h"
#include "control/mapgeometry.h"
#include "control/state.h"
#include "data/arrays.h"
#include "data/readstars.h"
#include "graphics/video.h"
#include "graphics/videoselect.h"
#include "skymap/figures.h"
#include "skymap/stars.h"
#include "tests/fuzz/scratch.h"

namespace {

const char* const kFiles[] = {kStarFile, kPositionFile, kMotionFile, kConstellationFile, kNameFile};
std::string g_shipped[5];
// The first stars of the catalogue: as many records as an input of a few
// kilobytes can replace, and every path of the readers and the drawing,
// at a fraction of the time per input.
constexpr uint16_t kStars = 320;

void restorefile(int k) {
  fuzz::writefile(kFiles[k], reinterpret_cast<const uint8_t*>(g_shipped[k].data()), g_shipped[k].size());
}

void checkbounds() {
  for (int k = 0; k <= g.nstars; ++k)
    if (starnameind[k] >= starnamebytes) fuzz::broken("a name offset outside the pool");
  for (int k = 0; k < g.nstars; ++k) {
    if (std::memchr(starname + starnameind[k], '\0', starnamebytes - starnameind[k]) == nullptr)
      fuzz::broken("a name without its end");
    if (stardata[k].connum < 0 || stardata[k].connum >= kConstellations) fuzz::broken("a star outside the constellations");
  }
  for (int c = 0; c < kConstellations; ++c) {
    const ConRecord& r = condata[c];
    if (r.nfigure >= 0 && (r.firststar < 0 || r.firststar + r.nfigure >= g.nstars))
      fuzz::broken("a figure beyond the stars read");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setup(*argc, *argv);
  for (int k = 0; k < 5; ++k) {
    g_shipped[k] = fuzz::shippedfile(kFiles[k]);
    restorefile(k);
  }
  reset_interaction_state(g);
  g.origmode = 3;
  g.nstars = kStars;
  setmodegeometry(selectvideomode(258));
  g.hfield = 0.64, g.vfield = 0.48, g.deffield = 0.64, g.mapleft = 12, g.maptop = 17;
  ALLOCDATA();
  ALLOCVIEW();
  ALLOCTEMP();
  mapgeometry();
  for (int x = 0; x < g.scrwidth; ++x) horizbrdr[x] = static_cast<int16_t>(g.mapbottom - 1);
  // Looking along the catalogue's z axis, the horizon plane z = 0.
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::copy(identity, identity + 9, viewmat);
  std::copy(identity, identity + 9, horizmatrix);
  setvideomode(258);  // the progress lines land on the map's screen: no mode switch per input
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int k = data[0] % 5;
  fuzz::writefile(kFiles[k], data + 1, size - 1);
  const std::size_t n = kStars;
  std::memset(starname, 0, starnamebytes);
  std::memset(starnameind, 0, (n + 1) * sizeof *starnameind);
  std::memset(stardata, 0, n * sizeof *stardata);
  std::memset(starxy, 0, n * sizeof *starxy);
  std::memset(starvel, 0, n * sizeof *starvel);
  std::memset(condata, 0, kConstellations * sizeof *condata);
  std::memset(starintmag, 0, n * sizeof *starintmag);
  g.nstars = kStars;
  READSTARS();
  restorefile(k);
  checkbounds();
  g.datechanged = 1;
  g.tcent = data[0] / 5 * 10.0 - 600;  // the input's date: up to 60,000 years either way
  drawstars();
  drawfigures(kConstellations);
  return 0;
}
