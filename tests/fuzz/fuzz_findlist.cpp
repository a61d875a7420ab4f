// Fuzz target: the find list. Whatever kosmfind.dat holds, every entry ends
// inside its name field and names a star of the catalogue or none.
#include <cstdint>
#include <cstring>

#include "control/state.h"
#include "data/arrays.h"
#include "data/findlist.h"
#include "tests/fuzz/scratch.h"

namespace {

FindEntry g_list[kFindEntries];
constexpr uint16_t kStars = 2508;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setup(*argc, *argv);
  strnmlst = g_list;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::writefile(kFindFile, data, size);
  std::memset(g_list, 0, sizeof g_list);
  g.nstars = kStars;
  READFIND();
  for (const FindEntry& entry : g_list) {
    if (std::memchr(entry.name, '\0', sizeof entry.name) == nullptr) fuzz::broken("a name without its end");
    if (entry.star < 0 || entry.star >= kStars) fuzz::broken("an entry outside the catalogue");
  }
  return 0;
}
