// Zones through the C library: TZ names the zone for the calls, localtime_r
// gives the offset at each instant, and a local time is tried against the
// offsets around it to tell single, repeated and skipped times apart.
#include "places/zone.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string_view>

namespace places {
namespace {

namespace fs = std::filesystem;

fs::path zone_folder() {
  const char* dir = std::getenv("TZDIR");
  return dir && *dir ? fs::path(dir) : fs::path("/usr/share/zoneinfo");
}

// TZ set to `zone` while it lives ("" keeps the system's), the former TZ
// put back after.
class ZoneInForce {
 public:
  explicit ZoneInForce(const std::string& zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    if (!zone.empty()) setenv("TZ", (":" + zone).c_str(), 1);
    tzset();
  }
  ~ZoneInForce() {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  ZoneInForce(const ZoneInForce&) = delete;
  ZoneInForce& operator=(const ZoneInForce&) = delete;

 private:
  std::optional<std::string> saved_;
};

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar with
// astronomical years. Before 1583 the zones know nothing but their first
// rule, so the calendar of older dates does not matter here.
long long days_from_civil(long long y, int m, int d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Local {
  long gmtoff = 0;
  std::string abbreviation;
};

Local local_at(std::time_t t) {
  std::tm tm{};
  // An instant the C library cannot take lies before every rule.
  if (!localtime_r(&t, &tm)) return {0, "-00"};
  return {tm.tm_gmtoff, tm.tm_zone ? tm.tm_zone : ""};
}

// The database's names for a time before a zone's first rule: local mean
// time, or -00 where nobody kept time.
bool before_first_rule(const std::string& abbreviation) { return abbreviation == "LMT" || abbreviation == "-00"; }

}  // namespace

bool zone_exists(const std::string& zone) {
  // A name of the database: no way out of its folder, no absolute path.
  if (zone.empty() || zone.front() == '/' || zone.find("..") != std::string::npos) return false;
  for (char c : zone)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == '+')) return false;
  std::ifstream in(zone_folder() / zone, std::ios::binary);
  char magic[4] = {};
  return in.read(magic, 4) && std::string_view(magic, 4) == "TZif";
}

std::string system_zone_name() {
  if (const char* tz = std::getenv("TZ"); tz && *tz) {
    std::string name = tz[0] == ':' ? tz + 1 : tz;
    const std::string folder = zone_folder().string() + "/";
    if (name.starts_with(folder)) name.erase(0, folder.size());
    return zone_exists(name) ? name : "";
  }
  std::error_code ec;
  const std::string target = fs::read_symlink("/etc/localtime", ec).string();
  if (const std::size_t at = target.find("zoneinfo/"); !ec && at != std::string::npos) {
    const std::string name = target.substr(at + 9);
    if (zone_exists(name)) return name;
  }
  std::ifstream in("/etc/timezone");
  std::string name;
  if (in >> name && zone_exists(name)) return name;
  return "";
}

ZoneOffset offset_at(const std::string& zone, const LocalDate& date, const LocalTime& time, double longitude_deg) {
  const ZoneInForce in_force(zone);
  const long long year = date.year < 0 ? date.year + 1 : date.year;
  // The local clock reading counted as if it were UT.
  const std::time_t clock = static_cast<std::time_t>(days_from_civil(year, date.month, date.day) * 86400 +
                                                     time.hour * 3600 + time.minute * 60 + time.second);
  // The offsets in force a day around it; each one that gives back itself
  // is a way the clock reading occurs.
  std::set<long> offsets;
  for (const std::time_t probe : {clock - 86400, clock, clock + 86400}) offsets.insert(local_at(probe).gmtoff);
  std::optional<std::time_t> first;
  int ways = 0;
  for (const long offset : offsets) {
    const std::time_t t = clock - offset;
    if (local_at(t).gmtoff != offset) continue;
    ++ways;
    if (!first || t < *first) first = t;
  }
  ZoneOffset result;
  if (!first) {
    result.kind = LocalKind::skipped;
    result.hours = local_at(clock - 86400).gmtoff / 3600.0;
    result.hours_after = local_at(clock + 86400).gmtoff / 3600.0;
    return result;
  }
  const Local local = local_at(*first);
  if (before_first_rule(local.abbreviation)) {
    result.kind = LocalKind::mean_time;
    result.hours = longitude_deg / 15;
    return result;
  }
  result.kind = ways > 1 ? LocalKind::repeated : LocalKind::single;
  result.hours = local.gmtoff / 3600.0;
  result.abbreviation = local.abbreviation;
  return result;
}

ZonedTime zoned_time(const std::string& zone, std::time_t instant) {
  const ZoneInForce in_force(zone);
  std::tm tm{};
  localtime_r(&instant, &tm);
  ZonedTime zoned;
  zoned.date = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
  zoned.time = {tm.tm_hour, tm.tm_min, tm.tm_sec == 60 ? 59 : tm.tm_sec};
  zoned.hours = tm.tm_gmtoff / 3600.0;
  zoned.abbreviation = tm.tm_zone ? tm.tm_zone : "";
  return zoned;
}

std::string offset_text(double hours) {
  const long seconds = std::lround(std::fabs(hours) * 3600);
  char text[32];
  if (seconds % 60)
    std::snprintf(text, sizeof text, "%c%ld:%02ld:%02ld", hours < 0 ? '-' : '+', seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
  else if (seconds % 3600)
    std::snprintf(text, sizeof text, "%c%ld:%02ld", hours < 0 ? '-' : '+', seconds / 3600, seconds / 60 % 60);
  else
    std::snprintf(text, sizeof text, "%c%ld", hours < 0 ? '-' : '+', seconds / 3600);
  return text;
}

}  // namespace places
