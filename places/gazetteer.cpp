// Reading the gazetteer's sections and matching names against it.
#include "places/gazetteer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "places/coordinates.h"
#include "places/fold.h"

namespace places {
namespace {

// Empty fields are kept: "a,,b" gives three and an empty text gives one. There is thus at least
// one field, which `named` relies on when it takes parts[0]. The views point into the caller's
// text and last no longer than it does.
std::vector<std::string_view> split(std::string_view line, char sep) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(sep, start);
    fields.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A field as a number, read from a copy on the stack (the page's library
// has no floating-point from_chars).
bool to_number(std::string_view text, double& value) {
  // A text of 32 bytes or more is refused, not cut, which leaves room for the closing zero that
  // strtod needs.
  char digits[32];
  if (text.empty() || text.size() >= sizeof digits) return false;
  text.copy(digits, text.size());
  digits[text.size()] = '\0';
  char* end = nullptr;
  value = std::strtod(digits, &end);
  // strtod stops at the first character it cannot use, so "12x" leaves `end` on the x and fails.
  // isfinite refuses "inf" and "nan", which strtod reads as numbers.
  return *end == '\0' && std::isfinite(value);
}

// Great-circle distance by the haversine formula on a sphere of radius 6371 km: one degree of
// latitude gives about 111.2. The sines are squared, so longitudes 179 and -179 come out 2 degrees
// apart without any wrapping.
double distance_km(double lat1, double lon1, double lat2, double lon2) {
  constexpr double rad = 3.14159265358979323846 / 180;
  const double s = std::sin((lat2 - lat1) * rad / 2), t = std::sin((lon2 - lon1) * rad / 2);
  const double a = s * s + std::cos(lat1 * rad) * std::cos(lat2 * rad) * t * t;
  // Rounding can lift the root just above 1 for points on opposite sides of the globe, where asin
  // would give NaN.
  return 2 * 6371 * std::asin(std::min(1.0, std::sqrt(a)));
}

}  // namespace

std::string people_text(long people) {
  const std::string digits = std::to_string(people);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 4627345 gets one before i = 1
    // (six left) and one before i = 4 (three left).
    if (i && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string_view name_part(std::string_view text) { return trimmed(text.substr(0, text.find(','))); }

// A line starting with % sets the section for the lines after it; the records are told apart by
// section and number of tab-separated fields. Zones must come before the places that use them,
// because a place's zone index is checked against the zones read so far. Records read before a bad
// line stay in the lists.
bool Gazetteer::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the places file " + path;
    return false;
  }
  std::string line, section;
  int number = 0;
  auto bad = [&](const std::string& why) {
    error = path + " line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number in an error is the line's place in the
    // file.
    ++number;
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '%') {
      section = line.substr(1);
      continue;
    }
    // The fields are views into `line`, which the next getline overwrites, so the records copy
    // them into strings.
    const std::vector<std::string_view> f = split(line, '\t');
    if (section == "zones" && f.size() == 1) {
      zones_.emplace_back(f[0]);
    } else if (section == "countries" && f.size() == 2) {
      countries_.push_back({std::string(f[0]), std::string(f[1]), fold_name(f[1])});
    } else if (section == "regions" && f.size() == 3) {
      regions_.push_back({std::string(f[0]), std::string(f[1]), std::string(f[2]), fold_name(f[2])});
    } else if (section == "places" && f.size() == 7) {
      Place p{std::string(f[0]), std::string(f[1]), std::string(f[2]), 0, 0, 0, 0, fold_name(f[0])};
      double zone = 0, people = 0;
      // The range check on the zone matters later: zone_name indexes `zones_` with it unchecked.
      if (!to_number(f[3], p.latitude_deg) || !to_number(f[4], p.longitude_deg) || !to_number(f[5], zone) ||
          !to_number(f[6], people) || zone < 0 || zone >= static_cast<double>(zones_.size()))
        return bad("not a place");
      p.zone = static_cast<int>(zone);
      p.people = static_cast<long>(people);
      places_.push_back(std::move(p));
    } else {
      return bad(section.empty() ? "a line before the first section" : "not a line of section " + section);
    }
  }
  if (places_.empty()) return bad("no places");
  return true;
}

const Gazetteer::Country* Gazetteer::country_of(const Place& p) const {
  for (const Country& c : countries_)
    if (c.code == p.country) return &c;
  return nullptr;
}

const Gazetteer::Region* Gazetteer::region_of(const Place& p) const {
  if (p.region.empty()) return nullptr;
  // The country is compared as well, because a region code is unique only within its country.
  for (const Region& r : regions_)
    if (r.country == p.country && r.code == p.region) return &r;
  return nullptr;
}

// `where` must already be folded, as `named` does it; the codes are folded here and the names were
// at loading. A part may be a country code, country name, region code or region name.
bool Gazetteer::fits(const Place& p, std::string_view where) const {
  if (fold_name(p.country) == where) return true;
  if (const Country* c = country_of(p); c && c->key == where) return true;
  // Without the test for an empty region, an empty part, as in "Vienna,", would fit the places
  // that have no region.
  if (!p.region.empty() && fold_name(p.region) == where) return true;
  const Region* r = region_of(p);
  return r && r->key == where;
}

std::vector<const Place*> Gazetteer::matches(std::string_view text) const { return named(text, true); }

std::vector<const Place*> Gazetteer::beginning(std::string_view text) const { return named(text, false); }

// The places of the name (`whole`) or of a name it begins, that fit every
// part after a comma.
std::vector<const Place*> Gazetteer::named(std::string_view text, bool whole) const {
  const std::vector<std::string_view> parts = split(text, ',');
  const std::string key = fold_name(parts[0]);
  std::vector<std::string> wheres;
  // Folding also trims the blank after a comma, so "Madras, US" asks for "us".
  for (std::size_t i = 1; i < parts.size(); ++i) wheres.push_back(fold_name(parts[i]));
  std::vector<const Place*> found;
  // The file's order is kept, and with it the largest first. The pointers lead into `places_` and
  // hold only while that list is not changed.
  for (const Place& p : places_) {
    if (whole ? p.key != key : !p.key.starts_with(key)) continue;
    if (std::all_of(wheres.begin(), wheres.end(), [&](const std::string& w) { return fits(p, w); }))
      found.push_back(&p);
  }
  return found;
}

std::vector<std::string> Gazetteer::nearest_names(std::string_view text, std::size_t count) const {
  const std::string key = fold_name(name_part(text));
  struct Near {
    int distance;
    const Place* place;
  };
  std::vector<Near> near;
  for (const Place& p : places_) near.push_back({edit_distance(key, p.key), &p});
  // Places come largest first, so a stable sort keeps the larger of equals first.
  std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
  std::vector<std::string> names;
  for (const Near& n : near) {
    const std::string name = n.place->name + ", " + n.place->country;
    // Places of one name in one country give the same text, so several Springfields in the US take
    // one of the `count` entries.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    if (names.size() == count) break;
  }
  return names;
}

const Place* Gazetteer::nearest_place(double latitude_deg, double longitude_deg, double& km) const {
  const Place* best = nullptr;
  km = 0;
  for (const Place& p : places_) {
    const double d = distance_km(latitude_deg, longitude_deg, p.latitude_deg, p.longitude_deg);
    // `km` starts at 0, so the first place must be taken by the test of `best`. Equal distances
    // keep the earlier place; an empty list gives null with `km` 0.
    if (!best || d < km) {
      best = &p;
      km = d;
    }
  }
  return best;
}

std::string Gazetteer::full_name(const Place& p) const {
  std::string name = p.name;
  // A region named like the place is left out, so that the name is not said twice.
  if (const Region* r = region_of(p); r && r->name != p.name) name += ", " + r->name;
  const Country* c = country_of(p);
  return name + ", " + (c ? c->name : p.country);
}

}  // namespace places

namespace places {

std::string Gazetteer::listing(const Place& p) const {
  return full_name(p) + ": " + coordinates_text({p.latitude_deg, p.longitude_deg}) + ", " + zone_name(p) + ", " +
         people_text(p.people) + " people";
}

}  // namespace places
