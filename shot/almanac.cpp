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
#include "astro/constants.h"
#include "astro/planets.h"
#include "astro/precise.h"
#include "astro/refraction.h"
#include "control/state.h"
#include "data/arrays.h"
#include "data/findlist.h"
#include "data/readstars.h"
#include "data/settings.h"
#include "graphics/video.h"

namespace shot {
namespace {

// The bodies in the almanac's order: the Sun, the Moon, the planets outward.
constexpr int kOrder[] = {body::sun,     body::moon,   body::mercury, body::venus,   body::mars,
                          body::jupiter, body::saturn, body::uranus,  body::neptune, body::pluto};

constexpr const char* kTwilightNames[] = {"civil", "nautical", "astronomical"};

struct Row {
  std::string name;
  AlmanacDay day;
};

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A body by its name, or a star of the find list by its whole name or its
// first word; capitals and small letters alike.
bool find_target(const std::string& name, AlmanacTarget& target, std::string& shown) {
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
    const std::string entry = lower(std::string(e.name, strnlen(e.name, sizeof e.name)));
    if (entry.empty() || (entry != wanted && entry.substr(0, entry.find(' ')) != wanted)) continue;
    target.star = e.star;
    shown = std::string(e.name, strnlen(e.name, sizeof e.name));
    return true;
  }
  return false;
}

// Local clock time HH:MM of Julian date jd (UT) on the day from `start`.
std::string clock(double jd, double start) {
  const long minutes = std::lround((jd - start) * 1440);
  char text[48];
  std::snprintf(text, sizeof text, "%02ld:%02ld", minutes / 60, minutes % 60);
  return text;
}

std::string when(const std::optional<double>& jd, double start, const char* none) {
  return jd ? clock(*jd, start) : none;
}

std::string quoted(const std::optional<double>& jd, double start) {
  return jd ? "\"" + clock(*jd, start) + "\"" : "null";
}

const char* phase_name(const MoonPhase& p) {
  if (p.lit_fraction < 0.03) return "new";
  if (p.lit_fraction > 0.97) return "full";
  if (std::fabs(p.lit_fraction - 0.5) < 0.03) return p.waxing ? "first quarter" : "last quarter";
  if (p.lit_fraction < 0.5) return p.waxing ? "waxing crescent" : "waning crescent";
  return p.waxing ? "waxing gibbous" : "waning gibbous";
}

std::string format(const char* pattern, double a, double b = 0, double c = 0) {
  char text[200];
  std::snprintf(text, sizeof text, pattern, a, b, c);
  return text;
}

std::string offset_text(double hours) {
  const long minutes = std::lround(std::fabs(hours) * 60);
  char text[48];
  std::snprintf(text, sizeof text, "UT %c %ld:%02ld", hours < 0 ? '-' : '+', minutes / 60, minutes % 60);
  return text;
}

// Where a body neither rose nor set, which of the two held all day.
const char* all_day(const Crossings& c) {
  if (c.always_above) return "does not set";
  if (c.always_below) return "does not rise";
  return nullptr;
}

std::string text_table(const std::vector<Row>& rows, const std::vector<Crossings>& twilights,
                       const std::optional<MoonPhase>& moon, double start) {
  std::string t = "body         rise    transit  altitude  set\n";
  for (const Row& r : rows) {
    std::string line = r.name;
    line.resize(std::max<std::size_t>(line.size() + 1, 13), ' ');
    const char* always = all_day(r.day.horizon);
    if (always && r.day.horizon.always_above && r.day.transit) {
      line += std::string(always) + ", transit " + clock(*r.day.transit, start) +
              format(" at %.1f", r.day.transit_altitude_deg);
    } else if (always) {
      line += always;
    } else {
      line += when(r.day.horizon.rise, start, "--:--") + "   " + when(r.day.transit, start, "--:--") +
              (r.day.transit ? format("   %6.1f", r.day.transit_altitude_deg) : std::string("        -")) + "    " +
              when(r.day.horizon.set, start, "--:--");
    }
    t += line + "\n";
  }
  if (!twilights.empty()) {
    t += "\ntwilight     begins  ends\n";
    for (std::size_t i = 0; i < twilights.size(); ++i) {
      std::string line = kTwilightNames[i];
      line.resize(13, ' ');
      const Crossings& c = twilights[i];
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
  if (moon)
    t += "\nMoon at 12:00: " + std::string(phase_name(*moon)) + format(", %.0f%% lit\n", moon->lit_fraction * 100);
  return t;
}

}  // namespace

void load_sky() {
  // Mode 18 keeps the reading messages on the machine's own screen.
  setvideomode(18);
  g.scrwidth = 640;
  reset_interaction_state(g);
  READINI();
  ALLOCDATA();
  READFIND();
  READCONSTANTS();
  ALLOCVIEW();
  READSTARS();
}

bool almanac_text(const std::string& only, bool json, std::string& text, std::string& error) {
  if (g.year < kPreciseFirstYear || g.year >= kPreciseEndYear) {
    error = format("--almanac: the precise model covers the years %.0f to %.0f", kPreciseFirstYear,
                   kPreciseEndYear - 1);
    return false;
  }
  const double latitude = g.latitude, longitude = g.longitude, offset = g.ltminusut;
  const int year = static_cast<int>(g.year), month = g.month, day = g.day;
  const double start = DAYNUMBER(year, month, day) - 0.5 - offset / 24;

  std::vector<AlmanacTarget> targets;
  std::vector<std::string> names;
  if (!only.empty()) {
    AlmanacTarget t;
    std::string shown;
    if (!find_target(only, t, shown)) {
      error = "--find " + only + ": no such body or star in the find list";
      return false;
    }
    targets.push_back(t);
    names.push_back(shown);
  } else {
    for (int k : kOrder) {
      targets.push_back({k, -1});
      names.push_back(bodyname[k]);
    }
  }
  // Pluto's series covers fewer years than the rest.
  g.julday = static_cast<int32_t>(std::floor(start + 0.5));
  g.uthours = 12;
  precisesky();
  for (std::size_t i = targets.size(); i-- > 0;) {
    if (targets[i].body >= 0 && !precisecovers(targets[i].body)) {
      targets.erase(targets.begin() + static_cast<long>(i));
      names.erase(names.begin() + static_cast<long>(i));
    }
  }
  if (targets.empty()) {
    error = "--find " + only + ": its theory does not cover the date";
    return false;
  }
  const std::vector<AlmanacDay> days = almanacdays(targets, start, latitude, longitude);
  std::vector<Row> rows;
  std::vector<Crossings> twilights;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    rows.push_back({names[i], days[i]});
    if (targets[i].body == body::sun) twilights.assign(days[i].twilights, days[i].twilights + 3);
  }
  const bool moon = only.empty() || targets[0].body == body::moon;
  std::optional<MoonPhase> phase;
  if (moon) phase = moonphase(start + 0.5, latitude, longitude);

  char date[40];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
  if (!json) {
    text = std::string("Almanac for ") + date + format(" at latitude %.4f, longitude %.4f", latitude, longitude) +
           ", local time = " + offset_text(offset) + "\n" +
           "Precise model; rise and set of the upper limb of the Sun and the Moon" +
           format(" on a horizon lowered by %.1f' of refraction", refraction_deg(-0.575) * 60) +
           ", the Moon's parallax included\n\n" + text_table(rows, twilights, phase, start);
    return true;
  }
  text = std::string("{\"date\": \"") + date + "\", " +
         format("\"latitude\": %.6g, \"longitude\": %.6g, \"utc_offset_h\": %.6g, ", latitude, longitude, offset) +
         "\"model\": \"precise\", \"bodies\": [";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const char* always = all_day(r.day.horizon);
    text += std::string(i ? ", " : "") + "{\"name\": \"" + r.name + "\", \"rise\": " +
            quoted(r.day.horizon.rise, start) + ", \"transit\": " + quoted(r.day.transit, start) +
            ", \"transit_altitude_deg\": " +
            (r.day.transit ? format("%.2f", r.day.transit_altitude_deg) : std::string("null")) +
            ", \"set\": " + quoted(r.day.horizon.set, start) + ", \"all_day\": " +
            (always ? std::string("\"") + always + "\"" : std::string("null")) + "}";
  }
  text += "]";
  if (!twilights.empty()) {
    text += ", \"twilight\": [";
    for (std::size_t i = 0; i < twilights.size(); ++i) {
      const Crossings& c = twilights[i];
      text += std::string(i ? ", " : "") + "{\"kind\": \"" + kTwilightNames[i] +
              "\", \"begins\": " + quoted(c.rise, start) + ", \"ends\": " + quoted(c.set, start) +
              ", \"sun_stays\": " +
              (c.always_above ? "\"above\"" : c.always_below ? "\"below\"" : "null") + "}";
    }
    text += "]";
  }
  if (phase)
    text += std::string(", \"moon\": {\"phase\": \"") + phase_name(*phase) + "\", " +
            format("\"lit_fraction\": %.3f}", phase->lit_fraction);
  text += "}\n";
  return true;
}

}  // namespace shot
