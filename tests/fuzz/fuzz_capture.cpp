// Fuzz target: the capture file that pixvault puts back on the screen. The
// first four bytes are the offsets of the command line (two 16-bit numbers),
// the rest is the file.
#include <cstdint>
#include <cstring>

#include "capture/pixvault.h"
#include "tests/fuzz/scratch.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setup(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  int16_t offsets[2];
  std::memcpy(offsets, data, sizeof offsets);
  fuzz::writefile("capture", data + 4, size - 4);
  loadcapture("capture", offsets[0], offsets[1]);
  return 0;
}
