// The gazetteer: the shipped places with their countries, regions and time
// zones, found by name ("Zurich", "Madras, US", "Springfield, Illinois") or
// by nearness to a point.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace places {

struct Place {
  std::string name, country, region;  // region: the region's code, may be empty
  double latitude_deg = 0, longitude_deg = 0;
  int zone = 0;     // index into the zone names
  long people = 0;
  std::string key;  // the folded name
};

class Gazetteer {
 public:
  // Reads places.txt; false with the reason when it cannot.
  bool load(const std::string& path, std::string& error);

  // The places a text names, largest first: a name, and after commas any
  // number of country codes, country names, region names or region codes
  // that each must fit.
  std::vector<const Place*> matches(std::string_view text) const;

  // The same for the places whose name begins with the text's name part.
  std::vector<const Place*> beginning(std::string_view text) const;

  // Up to `count` place names nearest the text's name part, by edit
  // distance and then size, each with its country ("Vienna, AT").
  std::vector<std::string> nearest_names(std::string_view text, std::size_t count) const;

  // The place nearest a point, and its distance in km.
  const Place* nearest_place(double latitude_deg, double longitude_deg, double& km) const;

  const std::string& zone_name(const Place& p) const { return zones_[p.zone]; }
  const std::vector<std::string>& zone_names() const { return zones_; }

  // "Sydney, New South Wales, Australia".
  std::string full_name(const Place& p) const;

  // "Sydney, New South Wales, Australia: 33.8678S 151.2073E, Australia/Sydney,
  // 4,627,345 people", a line of a list of places.
  std::string listing(const Place& p) const;

 private:
  struct Region {
    std::string country, code, name, key;
  };
  struct Country {
    std::string code, name, key;
  };
  bool fits(const Place& p, std::string_view where_key) const;
  std::vector<const Place*> named(std::string_view text, bool whole) const;
  const Region* region_of(const Place& p) const;
  const Country* country_of(const Place& p) const;

  std::vector<std::string> zones_;
  std::vector<Country> countries_;
  std::vector<Region> regions_;
  std::vector<Place> places_;
};

// "4,627,345".
std::string people_text(long people);

// The name part of a place text, before its first comma.
std::string_view name_part(std::string_view text);

}  // namespace places
