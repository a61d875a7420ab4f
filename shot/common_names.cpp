// The common names and the entries the find prompt is given for them.
#include "shot/common_names.h"

#include <cctype>

namespace shot {
namespace {

// The constellations of two words go by their abbreviations (three letters
// that no body and no earlier full name begins with), the asterisms by a
// star of the find list at or near their middle.
constexpr CommonName kCommonNames[] = {
    {"Canes Venatici", "CVn", "Canes Venatici"},
    {"Canis Major", "CMa", "Canis Major"},
    {"Canis Minor", "CMi", "Canis Minor"},
    {"Coma Berenices", "Com", "Coma Berenices"},
    {"Corona Australis", "CrA", "Corona Australis"},
    {"Corona Borealis", "CrB", "Corona Borealis"},
    {"Leo Minor", "LMi", "Leo Minor"},
    {"Piscis Austrinus", "PsA", "Piscis Austrinus"},
    {"Triangulum Australe", "TrA", "Triangulum Australe"},
    {"Ursa Major", "UMa", "Ursa Major"},
    {"Ursa Minor", "UMi", "Ursa Minor"},
    {"Great Bear", "UMa", "Ursa Major"},
    {"Little Bear", "UMi", "Ursa Minor"},
    {"Little Dipper", "UMi", "Ursa Minor"},
    {"Southern Cross", "Cru", "Crux"},
    {"Big Dipper", "Megrez", "the star Megrez, between the Big Dipper's bowl and handle"},
    {"Plough", "Megrez", "the star Megrez, between the Plough's bowl and handle"},
    {"Pleiades", "Alcyone", "the star Alcyone, the brightest of the Pleiades"},
    {"Seven Sisters", "Alcyone", "the star Alcyone, the brightest of the Pleiades"},
    {"Orion's Belt", "Alnilam", "the star Alnilam, the middle of Orion's Belt"},
    {"North Star", "Polaris", "the star Polaris"},
    {"Pole Star", "Polaris", "the star Polaris"},
};

}  // namespace

std::span<const CommonName> common_names() { return kCommonNames; }

std::string folded_name(const std::string& name) {
  std::string folded;
  for (const char c : name)
    if (std::isalnum(static_cast<unsigned char>(c))) folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

std::string find_entry(const std::string& name) {
  const std::string folded = folded_name(name);
  for (const CommonName& common : kCommonNames)
    if (folded_name(common.name) == folded) return common.entry;
  return name;
}

}  // namespace shot
