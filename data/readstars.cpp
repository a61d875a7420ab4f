// READSTARS: the star records, positions, motions, constellations and star
// names of the catalogue files into the working arrays, within their bounds
// whatever the files hold.
#include "data/readstars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>

#include "control/fatal.h"
#include "control/state.h"
#include "data/arrays.h"
#include "data/datafile.h"
#include "data/textwords.h"
#include "graphics/text.h"
#include "pc/pc.h"

namespace {

constexpr int kRecordsPerRead = 200;
constexpr int kMaxNameChars = 42;
constexpr int kMessageRow = 24;

// Memory for one catalogue file at a time, as large as a shipped one: the
// stream buffer of a record file, so that it comes in with one read and the
// block reads below copy from memory, or the blocks the names are parsed in.
std::array<char, 1 << 16> fileblock;

std::FILE* openforreading(const char* filename, const char* mode, std::span<char> stream_buffer = {}) {
  std::FILE* file = opendatafile(filename, mode, stream_buffer);
  if (!file) fatalstop("Could not open <%s> for reading\nProgram Aborted", filename);
  return file;
}

void* readbuffer(std::FILE* file, const char* name, std::size_t size_bytes) {
  void* buffer = pc::far_malloc(size_bytes);
  if (!buffer) {
    std::fclose(file);
    fatalstop("Program Aborted\nNo memory for ", name);
  }
  return buffer;
}

// Reads up to `limit` records of `record_bytes` from the file through the
// buffer `bufname`, `per_read` records per read call, and copies them in order
// to `target`. A short file or a read error simply ends the records. Returns
// the number of records stored.
int readrecords(const char* filename, const char* bufname, void* target, std::size_t record_bytes, int limit,
                int per_read) {
  std::FILE* file = openforreading(filename, "rb", fileblock);
  auto* buffer = static_cast<unsigned char*>(readbuffer(file, bufname, record_bytes * per_read));
  auto* out = static_cast<unsigned char*>(target);
  int stored = 0;
  while (stored < limit) {
    const std::size_t want = static_cast<std::size_t>(std::min(per_read, limit - stored));
    const std::size_t got = std::fread(buffer, record_bytes, want, file);
    std::memcpy(out + record_bytes * stored, buffer, record_bytes * got);
    stored += static_cast<int>(got);
    if (got < want) break;
  }
  std::fclose(file);
  pc::far_free(buffer);
  return stored;
}

float finiteor0(float v) { return std::isfinite(v) ? v : 0.0f; }

// A direction with a component that is not a number would poison every
// projection; such a star is treated as absent (zero vector, never risen).
void cleanvectors(Vec3f* vectors, int count) {
  for (int k = 0; k < count; ++k) {
    Vec3f& v = vectors[k];
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) v = Vec3f{0, 0, 0};
  }
}

// The star records as read: constellation numbers from 1..88 to 0..87 (an
// out-of-range number becomes 0 so that it always indexes condata) and the
// distance text ended inside its six bytes.
void storestars(int count) {
  for (int k = 0; k < count; ++k) {
    StarRecord& s = stardata[k];
    s.magnitude = finiteor0(s.magnitude);
    s.connum = static_cast<int16_t>(s.connum - 1);
    if (s.connum < 0 || s.connum >= kConstellations) s.connum = 0;
    s.dist[sizeof s.dist - 1] = '\0';
    starintmag[k] = displayclass(k, s.magnitude);
  }
}

// Texts ended inside their fields, label positions finite, and figure ranges
// kept inside the stars read, so that the figure drawing never leaves them.
void storeconstellations(int count) {
  for (int c = 0; c < count; ++c) {
    ConRecord& r = condata[c];
    r.ra = finiteor0(r.ra);
    r.dec = finiteor0(r.dec);
    r.name[sizeof r.name - 1] = '\0';
    r.abbr[sizeof r.abbr - 1] = '\0';
    const int first = r.firststar;
    const int last = first + r.nfigure;
    if (first < 0 || first >= g.nstars || r.nfigure < 0) {
      r.firststar = 0;
      r.nfigure = -1;
    } else if (last >= g.nstars) {
      r.nfigure = static_cast<int16_t>(g.nstars - 1 - first);
    }
  }
}

// One name per star into the pool. A name that no longer fits is cut at the
// end of the pool, and every star after it gets the empty name at the pool's
// last byte, so that no offset ever points outside the pool.
void readnames() {
  std::FILE* file = openforreading(kNameFile, "r");
  auto* bufsn = static_cast<char*>(readbuffer(file, "bufsn", kMaxNameChars + 1));
  // Words taken from memory, not a library call per character, and used
  // where they lie.
  TextBlocks text{file, fileblock};
  // Locals for the arrays and the count: the name bytes stored below could
  // otherwise change them for all the compiler knows.
  char* const names = starname;
  uint16_t* const index = starnameind;
  const int pool = starnamebytes;
  const int stars = g.nstars;
  int at = 0;
  index[0] = 0;
  for (int k = 0; k < stars; ++k) {
    const std::string_view name = readword(text, bufsn, kMaxNameChars);
    const int room = pool - at - 1;
    const int kept = std::max(0, std::min(static_cast<int>(name.size()), room));
    for (int i = 0; i < kept; ++i) names[at + i] = name[i] == '_' ? ' ' : name[i];
    if (at < pool) names[at + kept] = '\0';
    const int next_limit = k + 1 < stars ? pool - 1 : pool;  // the last entry is the pool's end
    at = std::min(at + kept + 1, next_limit);
    index[k + 1] = static_cast<uint16_t>(at);
  }
  std::fclose(file);
  pc::far_free(bufsn);
}

}  // namespace

int16_t displayclass(int position, float magnitude) {
  for (int16_t p : kClass41Positions)
    if (p == position) return 41;
  for (int16_t p : kClass40Positions)
    if (p == position) return 40;
  // Truncated toward zero; kept inside 16 bits whatever the file says.
  if (!std::isfinite(magnitude)) return 0;
  const double twice = std::clamp(2.0 * magnitude, -32768.0, 32767.0);
  return static_cast<int16_t>(twice);
}

void READSTARS() {
  setcursor(0, kMessageRow);
  pc::print("%52s", "");
  pc::print("Reading Star Data ....");
  const int stars = readrecords(kStarFile, "bufs", stardata, sizeof(StarRecord), g.nstars, kRecordsPerRead);
  storestars(stars);
  const int positions = readrecords(kPositionFile, "bufxy", starxy, sizeof(Vec3f), g.nstars, kRecordsPerRead);
  cleanvectors(starxy, positions);
  const int motions = readrecords(kMotionFile, "bufxy", starvel, sizeof(Vec3f), g.nstars, kRecordsPerRead);
  cleanvectors(starvel, motions);

  setcursor(0, kMessageRow);
  pc::print("Reading Constellation Data ...");
  const int cons = readrecords(kConstellationFile, "bufc", condata, sizeof(ConRecord), kConstellations,
                               kConstellations);
  storeconstellations(cons);
  readnames();
}
