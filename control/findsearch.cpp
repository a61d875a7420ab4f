// Find's search: the typed name matched against the bodies, the
// constellations by name and abbreviation and the find list, and the view
// turned to the first object it names, or the code of why it was not.
#include "control/findsearch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "astro/angles.h"
#include "astro/bodies.h"
#include "astro/ephemeris.h"
#include "astro/frames.h"
#include "astro/planets.h"
#include "control/state.h"
#include "data/arrays.h"

namespace {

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

}  // namespace

void searchname(int n) {
  if (findbody(n) || findconstellation(n) || findstar(n)) return;
  g.elevation = kNotRecognized;
}
