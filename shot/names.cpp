// The names the find knows, listed and searched for the nearest.
#include "shot/names.h"

#include <algorithm>
#include <cstring>

#include "astro/planets.h"
#include "control/state.h"
#include "data/arrays.h"
#include "places/fold.h"
#include "shot/common_names.h"

namespace shot {
namespace {

constexpr int kSun = 2, kMoon = 9, kBodies = 10;

struct KnownName {
  std::string name, what;
};

std::string field(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }

// In the order the find tries them, then the common names.
std::vector<KnownName> known_names() {
  std::vector<KnownName> names;
  for (int i = 0; i < kBodies; ++i) {
    const std::string name = field(bodyname[i], sizeof bodyname[i]);
    names.push_back({name, i == kSun || i == kMoon ? "the " + name : "planet " + std::to_string(i + 1)});
  }
  for (int c = 0; c < g.ncons; ++c) {
    const ConRecord& con = condata[c];
    names.push_back({field(con.name, sizeof con.name), "constellation " + field(con.abbr, sizeof con.abbr)});
  }
  for (int k = 0; k < g.nfind; ++k) {
    const FindEntry& entry = strnmlst[k];
    if (entry.name[0] == '\0') continue;
    const ConRecord& con = condata[stardata[entry.star].connum];
    names.push_back({field(entry.name, sizeof entry.name), "star in " + field(con.name, sizeof con.name)});
  }
  // A common name that is a constellation's own (of two words, which
  // kosmiran-shot takes as written) is listed once, as the constellation.
  for (const CommonName& common : common_names()) {
    const auto same = [&](const KnownName& known) { return known.name == common.name; };
    if (std::none_of(names.begin(), names.end(), same))
      names.push_back({common.name, std::string("common name of ") + common.what});
  }
  return names;
}

}  // namespace

std::string names_listing(const std::string& with) {
  const std::string wanted = folded_name(with);
  std::string text;
  for (const KnownName& known : known_names()) {
    if (folded_name(known.name).find(wanted) == std::string::npos) continue;
    std::string line = known.name;
    line.resize(std::max<std::size_t>(line.size() + 2, 22), ' ');
    text += line + known.what + "\n";
  }
  return text;
}

std::vector<std::string> near_names(const std::string& name, std::size_t most) {
  const std::string typed = folded_name(name);
  // A name of n letters may be n / 4 + 1 edits away.
  const std::size_t allowed = typed.size() / 4 + 1;
  struct Near {
    std::size_t distance;
    std::string name;
  };
  std::vector<Near> near;
  for (const KnownName& known : known_names()) {
    const std::string folded = folded_name(known.name);
    const std::size_t distance = folded.rfind(typed, 0) == 0 ? 0 : static_cast<std::size_t>(places::edit_distance(typed, folded));
    if (distance <= allowed) near.push_back({distance, known.name});
  }
  std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
  std::vector<std::string> names;
  for (std::size_t i = 0; i < near.size() && i < most; ++i) names.push_back(near[i].name);
  return names;
}

}  // namespace shot
