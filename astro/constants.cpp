// Reader of kosmcons.dat: element table, lunar series, obliquity and
// precession series, and the planets' mean-element polynomials.
#include <cstdio>
#include <initializer_list>

#include "astro/constants.h"
#include "control/fatal.h"
#include "data/arrays.h"

namespace {

constexpr const char* kFileName = "kosmcons.dat";
constexpr double kElementDegToRadians = 0.017453278;

// What each conversion reports is ignored on purpose: a short or damaged file
// leaves the values it does not reach as they were (zero from the allocation).
void ignore(int) {}

void skipword(FILE* f) { ignore(std::fscanf(f, " %*s ")); }

void readvalue(FILE* f, double* value) { ignore(std::fscanf(f, " %lf ", value)); }

// A labelled column of a series table: one word, then one value per row.
void readcolumn(FILE* f, double (*table)[3], int rows, int column) {
  skipword(f);
  for (int r = 0; r < rows; r++) readvalue(f, &table[r][column]);
}

}  // namespace

void READCONSTANTS() {
  FILE* f = std::fopen(kFileName, "r");
  if (f == nullptr) fatalstop("Could not open %s\nProgram Aborted", kFileName);
  skipword(f);
  for (int r = 0; r < 9; r++) {
    double* p = plan[r];
    ignore(std::fscanf(f, " %lf %lf %lf %lf %lf %lf %lf ", &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &p[6]));
  }
  skipword(f);
  for (int k = 0; k < 45; k++) readvalue(f, &mooncof[k]);
  for (int column = 0; column < 3; column++) readcolumn(f, obl, 30, column);
  for (int column = 0; column < 3; column++) readcolumn(f, pre, 10, column);
  ignore(std::fscanf(f, " %*s %*s %*s %*s "));
  for (int body = 0; body < 8; body++)
    for (int k = 0; k < 30; k++) readvalue(f, &meanplan[body][k]);
  std::fclose(f);

  // The element table is in degrees and degrees per day; a and e stay as read.
  for (int r = 0; r < 9; r++)
    for (int column : {0, 1, 4, 5, 6}) plan[r][column] *= kElementDegToRadians;
}
