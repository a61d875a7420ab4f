// Reader of kosmcons.dat: element table, lunar series, obliquity and
// precession series, and the planets' mean-element polynomials.
#include <cstdio>
#include <initializer_list>

#include "astro/angles.h"
#include "astro/constants.h"
#include "control/fatal.h"
#include "data/arrays.h"
#include "data/datafile.h"
#include "data/files.h"

namespace {

// Every table entry the file fills: the element table, the lunar series,
// three columns of the obliquity and of the precession series, and the
// mean-element polynomials.
constexpr int kValues = 9 * 7 + 45 + 3 * 30 + 3 * 10 + 8 * 30;
// The file is a few kilobytes; far beyond that it is not a constants file
// (or never ends, like a device), and reading on would never finish.
constexpr long kMaxBytes = 1 << 20;

// Each conversion that fails leaves its value as it was; only the count of
// values read matters, so that a file too short for the tables is refused.
// A label word: what its conversion reports is ignored (it stores nothing).
void ignore(int) {}
int skipword(FILE* f) {
  ignore(std::fscanf(f, " %*s "));
  return 0;
}

int readvalue(FILE* f, double* value) { return std::fscanf(f, " %lf ", value) == 1 ? 1 : 0; }

// A labelled column of a series table: one word, then one value per row.
int readcolumn(FILE* f, double (*table)[3], int rows, int column) {
  int read = skipword(f);
  for (int r = 0; r < rows; r++) read += readvalue(f, &table[r][column]);
  return read;
}

[[noreturn]] void refuse() { fatalstop("Could not open %s\nProgram Aborted", kConstantsFile); }

}  // namespace

void READCONSTANTS() {
  FILE* f = opendatafile(kConstantsFile, "r");
  if (f == nullptr) refuse();
  if (!endswithin(f, kMaxBytes)) {
    std::fclose(f);
    refuse();
  }
  int read = skipword(f);
  for (int r = 0; r < 9; r++)
    for (int column = 0; column < 7; column++) read += readvalue(f, &plan[r][column]);
  read += skipword(f);
  for (int k = 0; k < 45; k++) read += readvalue(f, &mooncof[k]);
  for (int column = 0; column < 3; column++) read += readcolumn(f, obl, 30, column);
  for (int column = 0; column < 3; column++) read += readcolumn(f, pre, 10, column);
  ignore(std::fscanf(f, " %*s %*s %*s %*s "));
  for (int body = 0; body < 8; body++)
    for (int k = 0; k < 30; k++) read += readvalue(f, &meanplan[body][k]);
  std::fclose(f);
  // A short file would leave zeros in the tables, from which the positions
  // come out as no numbers at all (and would be saved as the view).
  if (read < kValues) refuse();

  // The element table is in degrees and degrees per day; a and e stay as read.
  for (int r = 0; r < 9; r++)
    for (int column : {0, 1, 4, 5, 6}) plan[r][column] *= angle::deg_to_rad;
}
