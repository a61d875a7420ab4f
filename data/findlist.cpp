// READFIND: the find list of star names and catalogue positions.
#include "data/findlist.h"

#include <cstdio>
#include <cstring>

#include "control/fatal.h"
#include "control/state.h"
#include "data/arrays.h"
#include "data/datafile.h"
#include "data/textwords.h"

namespace {
constexpr int kMaxFindName = static_cast<int>(sizeof(FindEntry::name)) - 1;
}

// Each record is an index and a one-word name, as " %d %s" reads them. The
// name is cut at 43 characters and the rest of an over-long word dropped, so
// the records after it still line up. An index outside the catalogue leaves
// its record empty, which the find command never matches. Where the numbers
// stop (end of file, or a word where a number should be) the remaining
// records stay as allocated: empty.
void READFIND() {
  std::FILE* file = opendatafile(kFindFile, "r");
  if (!file) fatalstop("Could not open %s\nProgram Aborted", kFindFile);
  for (int k = 0; k < kFindEntries; ++k) {
    long index = 0;
    if (!readinteger(file, &index)) break;
    FindEntry& entry = strnmlst[k];
    char name[sizeof entry.name];
    if (readword(file, name, kMaxFindName) == kMaxFindName) skipword(file);
    if (index < 0 || index >= g.nstars) continue;
    entry.star = static_cast<int16_t>(index);
    std::memcpy(entry.name, name, sizeof entry.name);
  }
  std::fclose(file);
}
