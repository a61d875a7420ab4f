// The working arrays and the three start-up steps that allocate them, each
// block from the run-time's heap as one segment, named when it cannot be had.
#include "data/arrays.h"

#include "control/fatal.h"
#include "control/state.h"
#include "pc/pc.h"

char* starname;
uint16_t* starnameind;
uint16_t starnamebytes;
int16_t* horizbrdr;
StarRecord* stardata;
Vec3f* starxy;
Vec3f* starvel;
ConRecord* condata;
double* mooncof;
double (*plan)[7];
double (*meanplan)[30];
double (*obl)[3];
char* nm;
double (*pre)[3];
FindEntry* strnmlst;
VisStar* vistar;
int16_t* viscon;
int16_t* stararr;
int16_t* starintmag;
Vec3f* tempstar;
int16_t nvisstars;

namespace {

// One zero-filled block of count elements, or the fatal stop naming it.
template <typename T>
T* allocblock(const char* name, std::size_t count, std::size_t element_bytes = sizeof(T)) {
  void* block = pc::far_calloc(count, element_bytes);
  if (!block) fatalstop("Program Aborted\nNo memory for ", name);
  return static_cast<T*>(block);
}

}  // namespace

void ALLOCDATA() {
  // The name pool's byte count must fit in 16 bits; a larger star count from
  // a hand-edited settings file is cut down to what the pool can hold.
  if (g.nstars > kMaxStars) g.nstars = kMaxStars;
  const std::size_t n = g.nstars;
  starnamebytes = static_cast<uint16_t>(26 * n);
  starname = allocblock<char>("starname", starnamebytes, 1);
  starnameind = allocblock<uint16_t>("starnameind", n + 1);
  horizbrdr = allocblock<int16_t>("horizbrdr", static_cast<std::size_t>(g.scrwidth));
  stardata = allocblock<StarRecord>("stardata", n);
  starxy = allocblock<Vec3f>("starxy", n);
  starvel = allocblock<Vec3f>("starvel", n);
  condata = allocblock<ConRecord>("condata", kConstellations);
  mooncof = allocblock<double>("mooncof", 46);
  plan = allocblock<double[7]>("plan", 9);
  meanplan = allocblock<double[30]>("meanplan", 9);
  obl = allocblock<double[3]>("obl", 30);
  nm = allocblock<char>("nm", 51);
  pre = allocblock<double[3]>("pre", 10);
  strnmlst = allocblock<FindEntry>("strnmlst", kFindEntries);
}

void ALLOCVIEW() {
  const std::size_t n = g.nstars;
  vistar = allocblock<VisStar>("vistar", n);
  viscon = allocblock<int16_t>("viscon", kConstellations);
  stararr = allocblock<int16_t>("stararr", n + 1);
  starintmag = allocblock<int16_t>("starintmag", n);
}

void ALLOCTEMP() { tempstar = allocblock<Vec3f>("tempstar", kTempStars); }
