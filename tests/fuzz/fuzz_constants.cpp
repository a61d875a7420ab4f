// Fuzz target: the constants file. A file without its tables is refused
// through the fatal stop; whatever a complete one holds, the positions of
// every body can be computed from it.
#include <cstdint>
#include <cstring>

#include "astro/constants.h"
#include "astro/frames.h"
#include "astro/moon.h"
#include "astro/planets.h"
#include "control/state.h"
#include "data/arrays.h"
#include "tests/fuzz/scratch.h"

namespace {

double g_mooncof[46], g_plan[9][7], g_meanplan[9][30], g_obl[30][3], g_pre[10][3];

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setup(*argc, *argv);
  mooncof = g_mooncof;
  plan = g_plan;
  meanplan = g_meanplan;
  obl = g_obl;
  pre = g_pre;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::writefile("kosmcons.dat", data, size);
  std::memset(g_mooncof, 0, sizeof g_mooncof);
  std::memset(g_plan, 0, sizeof g_plan);
  std::memset(g_meanplan, 0, sizeof g_meanplan);
  std::memset(g_obl, 0, sizeof g_obl);
  std::memset(g_pre, 0, sizeof g_pre);
  try {
    READCONSTANTS();
  } catch (const fuzz::ProgramEnded&) {
    return 0;  // refused: the fatal stop
  }
  // Two dates far apart: the tables are used the way every redraw uses them.
  for (int32_t day : {2451545, 1000000}) {
    for (int k = 0; k < 9; ++k) {
      MEANELEMENTS(day, 12.0, k);
      PLANETPOS(day, 12.0, k);
    }
    g.tcent = (day - 2451545) / 36525.0;
    double v[3];
    moongeocentric(g.tcent, v);
    OBLIQUITY(g.tcent);
    PRECESSION();
  }
  return 0;
}
