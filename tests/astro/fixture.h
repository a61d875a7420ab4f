// Reading the ephemeris fixtures of tools/ephemeris, and the angle between
// two directions, for the accuracy tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

struct Place {
  double latitude, longitude;
};

// Reads the fixture at `path`: its "# place" comment lines into `places`,
// in order, and every line that is not a comment through row(line), which
// sees the places read so far.
template <typename Row>
void readephemeris(const char* path, std::vector<Place>& places, Row row) {
  FILE* f = std::fopen(path, "r");
  ASSERT_NE(f, nullptr) << path;
  char line[1024];
  while (std::fgets(line, sizeof line, f)) {
    if (line[0] != '#') {
      row(line);
      continue;
    }
    const char* at = std::strstr(line, "latitude");
    Place p;
    if (std::strncmp(line, "# place", 7) == 0 && at &&
        std::sscanf(at, "latitude %lf longitude %lf", &p.latitude, &p.longitude) == 2)
      places.push_back(p);
  }
  std::fclose(f);
}

// Degrees between vectors a and b of any length, exact near 0 and 180.
inline double angle_deg(const double a[3], const double b[3]) {
  const double cross[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  return std::atan2(std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]),
                    a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) *
         (180 / M_PI);
}
