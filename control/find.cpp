// Find: the prompt and its line editing, the matching of the typed name
// against bodies, constellations and the find list, the direction of the
// object in the observer's sky, and the messages of the F key.
#include "control/find.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "astro/angles.h"
#include "astro/bodies.h"
#include "astro/ephemeris.h"
#include "astro/frames.h"
#include "astro/planets.h"
#include "control/cursor.h"
#include "control/mainloop.h"
#include "control/mouse.h"
#include "control/state.h"
#include "control/status.h"
#include "data/arrays.h"
#include "graphics/savegraph.h"
#include "graphics/text.h"
#include "pc/keys.h"
#include "pc/pc.h"

namespace {

constexpr int kPromptColumn = 6;  // after "FIND: "
// The two bottom rows as far as their texts reach: the prompt row holds the
// name line and the visible-planets line (columns 47 to 78 with every planet
// listed), the row above it the longest message, an entry of kNameChars and
// " is not recognized". The prompt blanks this much, and it is saved and put
// back whole.
constexpr int kBottomTextColumns = 79;
static_assert(kNameChars + sizeof " is not recognized" - 1 <= kBottomTextColumns);
constexpr int kBodyLetters = 3;

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// True when the first `count` characters of `entry` (a field of `size`
// bytes, not always terminated) equal those of `typed`, capitals and small
// letters A to Z alike; a shorter entry matches only a typed text as short.
bool prefixequal(const char* entry, size_t size, const char* typed, int count) {
  for (int i = 0; i < count; ++i) {
    const char e = static_cast<size_t>(i) < size ? entry[i] : '\0';
    if (upper(e) != upper(typed[i])) return false;
    if (e == '\0') return true;
  }
  return true;
}

// The find list matches on the first word of a name; an empty name never does.
bool firstwordmatches(const FindEntry& entry, int n) {
  if (entry.name[0] == '\0') return false;
  for (int i = 0; i < n; ++i) {
    const char e = static_cast<size_t>(i) < sizeof entry.name ? entry.name[i] : '\0';
    if (e == '\0' || e == ' ' || upper(e) != upper(nm[i])) return false;
  }
  return true;
}

void setname(const char* text, size_t size) {
  std::memset(nm, 0, kNameChars + 1);
  std::strncpy(nm, text, std::min(size, static_cast<size_t>(kNameChars)));
}

// Points the view at J2000 direction v, or leaves `belowcode` and the
// object's name when it is under the horizon. True when the view turned.
bool turnto(const double v[3], double belowcode, const char* name, size_t namesize) {
  double h[3];
  rotate(horizmatrix, v, h);
  if (h[2] < 0) {
    g.elevation = belowcode;
    setname(name, namesize);
    return false;
  }
  const double r = std::sqrt(h[0] * h[0] + h[1] * h[1] + h[2] * h[2]);
  g.elevation = std::asin(h[2] / r) * angle::rad_to_deg;
  g.azimuth = std::atan2(h[0], h[1]) * angle::rad_to_deg;
  if (g.azimuth < 0) g.azimuth += 360;
  return true;
}

bool findbody(int n) {
  if (n < kBodyLetters) return false;  // a two-letter entry never names a body
  for (int i = 0; i < body::heliocentric; ++i) {
    if (!prefixequal(bodyname[i], sizeof bodyname[i], nm, kBodyLetters)) continue;
    double v[3];
    bodyplace(i, OBLIQUITY(g.tcent), v);
    if (turnto(v, kBodyBelowHorizon, bodyname[i], sizeof bodyname[i]) && i != body::sun) {
      g.boxplanet = static_cast<int16_t>(i);
    }
    return true;
  }
  if (!prefixequal(bodyname[body::moon], sizeof bodyname[body::moon], nm, kBodyLetters)) return false;
  // The Moon's topocentric direction, as MAPPLAN(kMoonOnly) computes it for the map.
  double v[3];
  moonplace(v);
  turnto(v, kMoonBelowHorizon, bodyname[body::moon], sizeof bodyname[body::moon]);
  return true;
}

bool findconstellation(int n) {
  for (int c = 0; c < g.ncons; ++c) {
    const ConRecord& con = condata[c];
    const bool byname = prefixequal(con.name, sizeof con.name, nm, n);
    const bool byabbreviation = n == 3 && prefixequal(con.abbr, sizeof con.abbr, nm, 4);
    if (!byname && !byabbreviation) continue;
    const double v[3] = {std::cos(con.dec) * std::cos(con.ra), std::cos(con.dec) * std::sin(con.ra),
                         std::sin(con.dec)};
    if (turnto(v, kObjectBelowHorizon, con.name, sizeof con.name)) g.conplot = static_cast<int16_t>(c);
    return true;
  }
  return false;
}

bool findstar(int n) {
  for (int k = 0; k < g.nfind; ++k) {
    const FindEntry& entry = strnmlst[k];
    if (!firstwordmatches(entry, n)) continue;
    const int s = entry.star;
    double v[3];
    starplace(s, v);
    if (turnto(v, kObjectBelowHorizon, entry.name, sizeof entry.name)) g.conplot = stardata[s].connum;
    return true;
  }
  return false;
}

// A key with its echo. Past the last place of `nm` printable keys are
// neither kept nor shown, so the prompt cannot run off its row; a line feed
// ends the entry without moving the text cursor.
int readechoed(int n) {
  const int c = pc::read_key() & 0xFF;
  const bool control = c == 0 || c == pc::key::enter || c == pc::key::ctrl_enter || c == pc::key::backspace;
  if (c != 0 && c != pc::key::ctrl_enter && (control || n < kNameChars)) pc::put_char(static_cast<char>(c));
  return c;
}

// The typed name, edited in place: blanks are dropped, backspace takes the
// last character back. Returns the number of characters kept.
int readname(int promptrow) {
  int c = readechoed(0);
  nm[0] = static_cast<char>(c);
  if (c == pc::key::enter) return -1;
  // A leading blank or sign is overwritten by the next character.
  int n = (std::isalnum(static_cast<unsigned char>(c)) != 0) ? 1 : 0;
  for (;;) {
    c = readechoed(n);
    if (c == 0 || c == pc::key::ctrl_enter || c == pc::key::enter) break;
    if (c == pc::key::space) continue;
    if (c == pc::key::backspace) {
      if (n > 0) {
        puttext(n + kPromptColumn - 1, promptrow, " ", 0);
        setcursor(n + kPromptColumn - 1, promptrow);
        --n;
      } else {
        nm[0] = '\0';
      }
      continue;
    }
    if (n < kNameChars) nm[n++] = static_cast<char>(c);
  }
  nm[n] = '\0';
  return n;
}

// Blanks the prompt row and leaves the text cursor at its start.
void clearpromptrow() {
  setcursor(0, g.textrows - 1);
  pc::print("%*s", kBottomTextColumns, "");
  setcursor(0, g.textrows - 1);
}

}  // namespace

void findobject() {
  g.elevation = 0;
  std::memset(nm, 0, kNameChars + 1);
  const int row = g.textrows - 1;
  clearpromptrow();
  pc::print("FIND: ");
  setcursor(kPromptColumn, row);

  const int n = readname(row);
  if (n < 0) return;  // Enter at once: the caller asks for more characters
  if (n < 1) {
    g.elevation = kNotRecognized;
    return;
  }
  if (pc::kbhit()) pc::read_key();
  if (n < 2) return;
  searchname(n);
}

void searchname(int n) {
  if (findbody(n) || findconstellation(n) || findstar(n)) return;
  g.elevation = kNotRecognized;
}

// The prompt's saved region puts back the status panel or an information
// box; a failed find shows the panel again, and the cross, lifted off for
// the prompt, over it.
Then findcommand() {
  mousehidecursor();
  flipcross();
  g.infoshown = 0;
  const double keptelevation = g.elevation;
  for (;;) {
    SAVE_GRAPH(kRestoreRegion, 0, 0, 0, 0);
    SAVE_GRAPH(kSaveRegion, 0, g.scrheight - 2 * g.cellheight - 9, 8 * kBottomTextColumns - 1, g.scrheight - 1);
    findobject();
    const size_t typed = std::strlen(nm);
    if (typed >= 2 && g.elevation <= 90) {
      mousesetpos(g.mapcx, g.mapcy);
      mouseshowcursor();
      return REDRAW;
    }
    setcursor(0, g.textrows - 2);
    if (typed < 2) {
      pc::print("More than one character is needed");
    } else if (g.elevation == kNotRecognized) {
      pc::print("%s is not recognized\n", nm);
    } else {
      pc::print("%s cannot be seen now\n", nm);
    }
    clearpromptrow();  // the entry goes, the message above names it
    pc::print("Hit ENTER or f to continue");
    g.elevation = keptelevation;
    int key = 0;
    while (key != 'f' && key != pc::key::enter) key = pc::read_key() & 0xFF;
    if (key == pc::key::enter) break;
  }
  SAVE_GRAPH(kRestoreRegion, 0, 0, 0, 0);
  drawmessageline();
  if (g.statshown) statuspanel(kStatusShow);
  flipcross();
  mouseshowcursor();
  return INPLACE;
}
