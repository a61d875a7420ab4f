// Storage for the astronomy tables in the tests, and the shipped constants.
#include "tests/astro/tables.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "astro/constants.h"
#include "data/arrays.h"
#include "tests/test_directory.h"

namespace {

ConstantTables shipped;
Vec3f starstorage[2][4];

// Runs READCONSTANTS in `folder` on the tables of `t`, then puts the shipped
// tables back in place.
void readinto(const std::filesystem::path& folder, ConstantTables& t) {
  mooncof = t.mooncof;
  plan = t.plan;
  meanplan = t.meanplan;
  obl = t.obl;
  pre = t.pre;
  const auto back = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  READCONSTANTS();
  std::filesystem::current_path(back);
  if (&t != &shipped) loadshippedconstants();
}

}  // namespace

void loadshippedconstants() {
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    starxy = starstorage[0];
    starvel = starstorage[1];
    readinto(KOSMIRAN_SHARE, shipped);
  }
  mooncof = shipped.mooncof;
  plan = shipped.plan;
  meanplan = shipped.meanplan;
  obl = shipped.obl;
  pre = shipped.pre;
}

void readconstantstext(const char* text, ConstantTables& out) {
  loadshippedconstants();
  const std::filesystem::path folder = test_directory();
  std::ofstream(folder / "kosmcons.dat") << text;
  out = ConstantTables{};
  readinto(folder, out);
}
