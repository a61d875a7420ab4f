// The fatal paths of the allocation steps and the readers: which block or
// file is named, in which order, with the exact texts on the screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/findlist.h"
#include "pc/devices.h"
#include "pc/host.h"
#include "tests/data/catalogue_fixture.h"

namespace {

using catalogue::Catalogue;
using catalogue::star;

// The console copies text-mode output to standard output; the death-test
// matcher reads standard error.
void consoletostderr() {
  std::fflush(stdout);
  dup2(2, 1);
}

std::string quoted(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (std::string("\\.[]()*+?{}|^$").find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

// Start-up's allocation steps around the catalogue reader, in their order.
void startupsteps() {
  ALLOCDATA();
  ALLOCVIEW();
  READSTARS();
  ALLOCTEMP();
}

// Every request of the steps above, in the order they are made.
const char* const kRequests[] = {"starname", "starnameind", "horizbrdr", "stardata", "starxy",   "starvel",
                                 "condata",  "mooncof",     "plan",      "meanplan", "obl",      "nm",
                                 "pre",      "strnmlst",    "vistar",    "viscon",   "stararr",  "starintmag",
                                 "bufs",     "bufxy",       "bufxy",     "bufc",     "bufsn",    "tempstar"};

class NoMemory : public Catalogue, public ::testing::WithParamInterface<int> {};

TEST_P(NoMemory, TheFirstRefusedBlockIsNamedAndTheProgramEndsWithStatus0) {
  writecatalogue({star(1, 1), star(2, 1)});
  g.nstars = 2;
  const int grants = GetParam();
  const std::string expected =
      "Program Aborted\nNo memory for  " + std::string(kRequests[grants]) + ".\nReturning to mode 3...";
  EXPECT_EXIT(
      {
        consoletostderr();
        pc::runtime::refuse_heap_after(grants);
        startupsteps();
      },
      ::testing::ExitedWithCode(0), quoted(expected));
}
INSTANTIATE_TEST_SUITE_P(EveryRequest, NoMemory, ::testing::Range(0, static_cast<int>(std::size(kRequests))));

TEST_F(Catalogue, AllStepsSucceedWhenTheHeapGrantsEveryRequest) {
  writecatalogue({star(1, 1)});
  g.nstars = 1;
  pc::runtime::refuse_heap_after(static_cast<int>(std::size(kRequests)));
  startupsteps();
  pc::runtime::refuse_heap_after(-1);
  EXPECT_NE(tempstar, nullptr);
}

TEST_F(Catalogue, ALoweredHeapRunsOutAtTheBlockThatNoLongerFits) {
  // 100 stars: the name pool takes 2600 bytes, the offsets 202, horizbrdr 1280.
  EXPECT_EXIT(
      {
        consoletostderr();
        pc::MachineOptions options;
        options.headless = true;
        options.heap_bytes = 2600 + 202 + 1279;
        pc::power_on(options, nullptr);
        g.nstars = 100;
        ALLOCDATA();
      },
      ::testing::ExitedWithCode(0), quoted("No memory for  horizbrdr."));
}

TEST_F(Catalogue, AStarCountBeyondTheNamePoolIsCutToWhatItHolds) {
  allocate(60000);
  EXPECT_EQ(g.nstars, kMaxStars);
  EXPECT_EQ(starnamebytes, 26 * kMaxStars);
}

struct MissingCase {
  const char* file;
  const char* text;
};

class MissingFile : public Catalogue, public ::testing::WithParamInterface<MissingCase> {};

// The files are tried in the reader's order: with this file and every later
// one missing, this one is named.
TEST_P(MissingFile, TheFirstMissingCatalogueFileIsNamed) {
  writecatalogue({star(1, 1)});
  const char* order[] = {kStarFile, kPositionFile, kMotionFile, kConstellationFile, kNameFile};
  bool gone = false;
  for (const char* f : order) {
    gone = gone || std::string(f) == GetParam().file;
    if (gone) std::remove(f);
  }
  allocate(1);
  EXPECT_EXIT(
      {
        consoletostderr();
        READSTARS();
      },
      ::testing::ExitedWithCode(0), quoted(GetParam().text));
}
INSTANTIATE_TEST_SUITE_P(
    InReadingOrder, MissingFile,
    ::testing::Values(
        MissingCase{kStarFile, "Could not open <bs2000.dat> for reading\nProgram Aborted bs2000.dat.\nReturning to mode 3..."},
        MissingCase{kPositionFile, "Could not open <bsx2000.dat> for reading\nProgram Aborted bsx2000.dat.\n"},
        MissingCase{kMotionFile, "Could not open <bsv2000.dat> for reading\nProgram Aborted bsv2000.dat.\n"},
        MissingCase{kConstellationFile, "Could not open <bc2000.dat> for reading\nProgram Aborted bc2000.dat.\n"},
        MissingCase{kNameFile, "Could not open <bsn2000.dat> for reading\nProgram Aborted bsn2000.dat.\n"}));

TEST_F(Catalogue, AMissingFindListIsNamed) {
  allocate(1);
  EXPECT_EXIT(
      {
        consoletostderr();
        READFIND();
      },
      ::testing::ExitedWithCode(0),
      quoted("Could not open kosmfind.dat\nProgram Aborted kosmfind.dat.\nReturning to mode 3..."));
}

}  // namespace
