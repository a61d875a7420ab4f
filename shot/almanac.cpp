// The almanac's rows from astro/almanac.h, written as aligned text or JSON.
#include "shot/almanac.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "astro/almanac.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/ephemeris.h"
#include "astro/planets.h"
#include "astro/precise.h"
#include "astro/refraction.h"
#include "control/state.h"
#include "data/arrays.h"

namespace shot {
namespace {

// The bodies in the almanac's order: the Sun, the Moon, the planets outward.
constexpr int kOrder[] = {body::sun,     body::moon,   body::mercury, body::venus,   body::mars,
                          body::jupiter, body::saturn, body::uranus,  body::neptune, body::pluto};

// Index i here goes with kTwilightDepressions[i] and with twilights[i] of an AlmanacDay, so the
// three must keep the same order.
constexpr const char* kTwilightNames[] = {"civil", "nautical", "astronomical"};

struct Row {
  std::string name;
  AlmanacDay day;
};

// What the almanac prints: the day from `start` (Julian date, UT, of local
// midnight) at the place.
struct Almanac {
  std::string date;  // YYYY-MM-DD
  // `start` is the zero of every printed time: the writers show (jd - start) as hours and minutes,
  // so local time needs no further offset.
  double latitude = 0, longitude = 0, utc_offset_h = 0, start = 0;
  std::vector<Row> rows;
  // Left empty when the Sun is not among the targets; both writers then drop the twilight section
  // altogether.
  std::vector<Crossings> twilights;  // with the Sun
  std::optional<MoonPhase> phase;    // with the Moon
};

std::string lower(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 have where char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A body by its name, or a star of the find list by its whole name or its
// first word; capitals and small letters alike.
bool find_target(const std::string& name, AlmanacTarget& target, std::string& shown) {
  // Bodies are tried before stars and the first match wins. A match sets only the body or only the
  // star in `target`; the other member stays as the caller passed it. With no match, `target` and
  // `shown` are untouched.
  const std::string wanted = lower(name);
  for (int k = 0; k < body::count; ++k) {
    if (lower(bodyname[k]) == wanted) {
      target.body = k;
      shown = bodyname[k];
      return true;
    }
  }
  for (int k = 0; k < g.nfind; ++k) {
    const FindEntry& e = strnmlst[k];
    // strnlen stops at the size of the field, so a name that fills it without a closing NUL is
    // still read correctly.
    const std::string entry = lower(std::string(e.name, strnlen(e.name, sizeof e.name)));
    // An entry "alpha centauri" is found by its whole text or by "alpha", but not by "centauri".
    // For a one-word entry find gives npos and substr returns the whole entry.
    if (entry.empty() || (entry != wanted && entry.substr(0, entry.find(' ')) != wanted)) continue;
    target.star = e.star;
    shown = std::string(e.name, strnlen(e.name, sizeof e.name));
    return true;
  }
  return false;
}

// Local clock time HH:MM of Julian date jd (UT) on the day from `start`.
std::string clock(double jd, double start) {
  // Rounding to whole minutes comes before the split into hours, so a carry reaches the hour:
  // 0.2916 of a day is 419.9 minutes, rounds to 420 and prints 07:00, not 06:60.
  const long minutes = std::lround((jd - start) * 1440);
  char text[48];
  std::snprintf(text, sizeof text, "%02ld:%02ld", minutes / 60, minutes % 60);
  return text;
}

std::string when(const std::optional<double>& jd, double start, const char* none) {
  return jd ? clock(*jd, start) : none;
}

// For JSON: a time is a quoted string, a missing one the bare word null.
std::string quoted(const std::optional<double>& jd, double start) {
  return jd ? "\"" + clock(*jd, start) + "\"" : "null";
}

const char* phase_name(const MoonPhase& p) {
  // The order of the tests matters: new and full are taken out first, then the narrow band around
  // one half, and the rest is split at 0.5. While waxing, 0.48 gives "first quarter" and 0.40
  // "waxing crescent"; while waning, 0.60 gives "waning gibbous".
  if (p.lit_fraction < 0.03) return "new";
  if (p.lit_fraction > 0.97) return "full";
  if (std::fabs(p.lit_fraction - 0.5) < 0.03) return p.waxing ? "first quarter" : "last quarter";
  if (p.lit_fraction < 0.5) return p.waxing ? "waxing crescent" : "waning crescent";
  return p.waxing ? "waxing gibbous" : "waning gibbous";
}

// The arguments are passed as doubles, so a pattern may hold only floating-point conversions, at
// most three; printf ignores arguments the pattern does not use. Results are cut at 199
// characters.
std::string format(const char* pattern, double a, double b = 0, double c = 0) {
  char text[200];
  std::snprintf(text, sizeof text, pattern, a, b, c);
  return text;
}

std::string offset_text(double hours) {
  // The sign is printed apart from the size, as the remainder of a negative number would carry a
  // minus into the minutes. -3.5 hours becomes 210 minutes and prints "UT - 3:30".
  const long minutes = std::lround(std::fabs(hours) * 60);
  char text[48];
  std::snprintf(text, sizeof text, "UT %c %ld:%02ld", hours < 0 ? '-' : '+', minutes / 60, minutes % 60);
  return text;
}

// Where a body neither rose nor set, which of the two held all day.
const char* all_day(const Crossings& c) {
  // A null result means that neither flag is set; both writers use it as the test for an ordinary
  // row.
  if (c.always_above) return "does not set";
  if (c.always_below) return "does not rise";
  return nullptr;
}

std::string as_text(const Almanac& a) {
  const double start = a.start;
  std::string t = "Almanac for " + a.date +
                  format(" at latitude %.4f, longitude %.4f", a.latitude, a.longitude) + ", local time = " +
                  offset_text(a.utc_offset_h) + "\n" +
                  "Precise model; rise and set of the upper limb of the Sun and the Moon" +
                  format(" on a horizon lowered by %.1f' of refraction", refraction_deg(-0.575) * 60) +
                  ", the Moon's parallax included\n\n" + "body         rise    transit  altitude  set\n";
  for (const Row& r : a.rows) {
    std::string line = r.name;
    // Pads the name to 13 columns to meet the heading, yet keeps at least one space after a longer
    // one: 7 characters grow to 13, 15 to 16.
    line.resize(std::max<std::size_t>(line.size() + 1, 13), ' ');
    const char* always = all_day(r.day.horizon);
    // A body above the horizon all day still has a useful transit, so it is added here; one that
    // stays below gets the phrase alone.
    if (always && r.day.horizon.always_above && r.day.transit) {
      line += std::string(always) + ", transit " + clock(*r.day.transit, start) +
              format(" at %.1f", r.day.transit_altitude_deg);
    } else if (always) {
      line += always;
    } else {
      // Each event may be missing by itself, as when the Moon rises but does not set within the
      // day, so each has its own placeholder of matching width.
      line += when(r.day.horizon.rise, start, "--:--") + "   " + when(r.day.transit, start, "--:--") +
              (r.day.transit ? format("   %6.1f", r.day.transit_altitude_deg) : std::string("        -")) + "    " +
              when(r.day.horizon.set, start, "--:--");
    }
    t += line + "\n";
  }
  if (!a.twilights.empty()) {
    t += "\ntwilight     begins  ends\n";
    for (std::size_t i = 0; i < a.twilights.size(); ++i) {
      std::string line = kTwilightNames[i];
      line.resize(13, ' ');
      const Crossings& c = a.twilights[i];
      if (c.always_above) {
        line += format("the Sun stays above -%.0f degrees", kTwilightDepressions[i]);
      } else if (c.always_below) {
        line += format("the Sun stays below -%.0f degrees", kTwilightDepressions[i]);
      } else {
        // It begins where the Sun comes up through the level, ends where it goes down.
        line += when(c.rise, start, "--:--") + "   " + when(c.set, start, "--:--");
      }
      t += line + "\n";
    }
  }
  if (a.phase)
    t += "\nMoon at 12:00: " + std::string(phase_name(*a.phase)) + format(", %.0f%% lit\n", a.phase->lit_fraction * 100);
  return t;
}

// A JSON string: quotes, backslashes and control characters escaped.
std::string json_string(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string as_json(const Almanac& a) {
  const double start = a.start;
  std::string text = "{\"date\": " + json_string(a.date) + ", " +
                     format("\"latitude\": %.6g, \"longitude\": %.6g, \"utc_offset_h\": %.6g, ", a.latitude,
                            a.longitude, a.utc_offset_h) +
                     "\"model\": \"precise\", \"bodies\": [";
  for (std::size_t i = 0; i < a.rows.size(); ++i) {
    const Row& r = a.rows[i];
    const char* always = all_day(r.day.horizon);
    // The separator goes before every element but the first, which leaves no trailing comma. Keys
    // are always present, with null where there is no value.
    text += std::string(i ? ", " : "") + "{\"name\": " + json_string(r.name) + ", \"rise\": " +
            quoted(r.day.horizon.rise, start) + ", \"transit\": " + quoted(r.day.transit, start) +
            ", \"transit_altitude_deg\": " +
            (r.day.transit ? format("%.2f", r.day.transit_altitude_deg) : std::string("null")) +
            ", \"set\": " + quoted(r.day.horizon.set, start) +
            ", \"all_day\": " + (always ? json_string(always) : std::string("null")) + "}";
  }
  text += "]";
  if (!a.twilights.empty()) {
    text += ", \"twilight\": [";
    for (std::size_t i = 0; i < a.twilights.size(); ++i) {
      const Crossings& c = a.twilights[i];
      text += std::string(i ? ", " : "") + "{\"kind\": " + json_string(kTwilightNames[i]) +
              ", \"begins\": " + quoted(c.rise, start) + ", \"ends\": " + quoted(c.set, start) +
              ", \"sun_stays\": " + (c.always_above ? "\"above\"" : c.always_below ? "\"below\"" : "null") + "}";
    }
    text += "]";
  }
  if (a.phase)
    text += ", \"moon\": {\"phase\": " + json_string(phase_name(*a.phase)) + ", " +
            format("\"lit_fraction\": %.3f}", a.phase->lit_fraction);
  return text + "}\n";
}

// The targets: the one named, or every body in the almanac's order; those
// whose theory does not cover the instant prepared are left out.
bool targets_of(const std::string& only, std::vector<AlmanacTarget>& targets, std::vector<std::string>& names,
                std::string& error) {
  if (!only.empty()) {
    AlmanacTarget t;
    std::string shown;
    if (!find_target(only, t, shown)) {
      error = "--find " + only + ": no such body or star in the find list";
      return false;
    }
    // `targets` and `names` are parallel: whatever is added to or erased from one must be treated
    // alike in the other.
    targets.push_back(t);
    names.push_back(shown);
  } else {
    for (int k : kOrder) {
      targets.push_back({k, -1});
      names.push_back(bodyname[k]);
    }
  }
  // Runs backwards so that an erasure shifts only elements already checked. Stars, with a negative
  // body, are not tested.
  for (std::size_t i = targets.size(); i-- > 0;) {
    if (targets[i].body >= 0 && !precisecovers(targets[i].body)) {
      targets.erase(targets.begin() + static_cast<long>(i));
      names.erase(names.begin() + static_cast<long>(i));
    }
  }
  if (targets.empty()) error = "--find " + only + ": its theory does not cover the date";
  return !targets.empty();
}

// The almanac written into `text`, as almanac_text says.
bool gather_and_write(const std::string& only, bool json, std::string& text, std::string& error) {
  if (g.year < kPreciseFirstYear || g.year >= kPreciseEndYear) {
    error = format("--almanac: the precise model covers the years %.0f to %.0f", kPreciseFirstYear,
                   kPreciseEndYear - 1);
    return false;
  }
  Almanac a;
  a.latitude = g.latitude;
  a.longitude = g.longitude;
  a.utc_offset_h = g.ltminusut;
  char date[40];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", static_cast<int>(g.year), g.month, g.day);
  a.date = date;
  // Half a day back from the day number gives midnight, and the offset turns local time into UT:
  // at +6 hours the local day starts 0.25 day earlier.
  a.start = DAYNUMBER(g.year, g.month, g.day) - 0.5 - a.utc_offset_h / 24;
  // The instant of local noon, for which theories cover the day.
  g.julday = static_cast<int32_t>(std::floor(a.start + 0.5));
  // Hours are counted from julday - 0.5, so the pair names exactly start + 0.5. With no offset
  // this is 12; at +6 hours julday is one lower and the hours are 30.
  g.uthours = (a.start + 0.5 - (g.julday - 0.5)) * 24;
  // Must follow the setting of the instant and precede targets_of, which asks what is covered at
  // the instant prepared.
  precisesky();
  std::vector<AlmanacTarget> targets;
  std::vector<std::string> names;
  if (!targets_of(only, targets, names, error)) return false;
  const std::vector<AlmanacDay> days = almanacdays(targets, a.start, a.latitude, a.longitude);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    a.rows.push_back({names[i], days[i]});
    // Copies the three twilights out of the Sun's day, wherever the Sun stands among the targets.
    if (targets[i].body == body::sun) a.twilights.assign(days[i].twilights, days[i].twilights + 3);
    if (targets[i].body == body::moon) a.phase = moonphase(a.start + 0.5, a.latitude, a.longitude);
  }
  text = json ? as_json(a) : as_text(a);
  return true;
}

}  // namespace

bool almanac_text(const std::string& only, bool json, std::string& text, std::string& error) {
  // The search moves the instant and the place of the frames: all of it
  // comes back, the frames made again from it.
  const ProgramState kept = g;
  // The result is held until the state is restored, because a failure can come after the instant
  // in `g` has been changed. On failure `text` is left as it was.
  const bool done = gather_and_write(only, json, text, error);
  g = kept;
  skyframes();
  return done;
}

}  // namespace shot
