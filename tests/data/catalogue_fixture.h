// A scratch working directory with hand-made catalogue files, and the working
// arrays allocated from the run-time's heap and handed back after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "control/state.h"
#include "data/arrays.h"
#include "data/readstars.h"
#include "pc/pc.h"

namespace catalogue {

inline void writefile(const char* name, const void* bytes, std::size_t size) {
  std::FILE* f = std::fopen(name, "wb");
  ASSERT_NE(f, nullptr);
  if (size) std::fwrite(bytes, 1, size, f);
  std::fclose(f);
}
inline void writefile(const char* name, const std::string& text) { writefile(name, text.data(), text.size()); }
template <typename T>
void writefile(const char* name, const std::vector<T>& records) {
  writefile(name, records.data(), records.size() * sizeof(T));
}

inline StarRecord star(float magnitude, int16_t connum, const char* dist = "", int16_t linecode = 0) {
  StarRecord s{};
  s.magnitude = magnitude;
  s.linecode = linecode;
  s.connum = connum;
  std::snprintf(s.dist, sizeof s.dist, "%s", dist);
  return s;
}

inline ConRecord constellation(const char* name, const char* abbr, int16_t first, int16_t further) {
  ConRecord c{};
  std::snprintf(c.name, sizeof c.name, "%s", name);
  std::snprintf(c.abbr, sizeof c.abbr, "%s", abbr);
  c.firststar = first;
  c.nfigure = further;
  return c;
}

// The name of star k as the pool holds it.
inline std::string name(int k) { return std::string(starname + starnameind[k]); }

inline void freearrays() {
  void* blocks[] = {starname, starnameind, horizbrdr, stardata, starxy, starvel, condata, mooncof, plan,
                    meanplan, obl, nm, pre, strnmlst, vistar, viscon, stararr, starintmag, tempstar};
  for (void* b : blocks) pc::far_free(b);
  starname = nullptr, starnameind = nullptr, horizbrdr = nullptr, stardata = nullptr;
  starxy = nullptr, starvel = nullptr, condata = nullptr, mooncof = nullptr, plan = nullptr;
  meanplan = nullptr, obl = nullptr, nm = nullptr, pre = nullptr, strnmlst = nullptr;
  vistar = nullptr, viscon = nullptr, stararr = nullptr, starintmag = nullptr, tempstar = nullptr;
}

// Each test runs in a fresh directory of its own; allocate() sizes the arrays
// for n stars.
class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    g.scrwidth = 640;
    g.origmode = 3;
  }
  void TearDown() override { freearrays(); }
  static void allocate(int nstars) {
    g.nstars = static_cast<uint16_t>(nstars);
    ALLOCDATA();
    ALLOCVIEW();
  }
  // All five files for these stars; names default to S0, S1, ...
  static void writecatalogue(const std::vector<StarRecord>& stars, std::string names = "") {
    if (names.empty())
      for (std::size_t k = 0; k < stars.size(); ++k) names += "S" + std::to_string(k) + "\n";
    writefile(kStarFile, stars);
    std::vector<Vec3f> xy(stars.size(), Vec3f{1, 0, 0}), v(stars.size(), Vec3f{0, 0.001f, 0});
    writefile(kPositionFile, xy);
    writefile(kMotionFile, v);
    writefile(kConstellationFile, std::vector<ConRecord>{constellation("Andromeda", "And", 0, 0)});
    writefile(kNameFile, names);
  }
};

}  // namespace catalogue
