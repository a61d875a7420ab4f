// pixvault's entry: the command line picks saving (1) or restoring (2).
#include <algorithm>
#include <cstdlib>

#include "capture/pixvault.h"

namespace {

// A decimal number as the command line gives it; text that is not a number
// reads as 0, and values beyond 16 bits are held at its limits.
int decimal(const char* text) {
  const long value = std::strtol(text, nullptr, 10);
  return static_cast<int>(std::clamp(value, -32768L, 32767L));
}

}  // namespace

// What the machine's --help says of the program.
extern const char* const program_usage = "1 FILE X1 Y1 X2 Y2 | 2 FILE [X Y]";
extern const char* const program_about =
    "Saves (1) a rectangle of the graphics screen to FILE, X1 to X2 in bytes of 8\n"
    "pixels, Y1 to Y2 in pixels; or restores (2) FILE with its upper left corner\n"
    "at X Y (default: where it was saved).\n";
extern const char* const program_example = "pixvault 1 sky.cap 0 0 79 479";

int program_main(int argc, char** argv) {
  const int nargs = argc - 1;
  if (nargs < 2 || nargs > 6) {
    printusage();
    return 0;
  }
  const char* filename = argv[2];
  int numbers[4] = {0, 0, 0, 0};
  const int nnumbers = nargs - 2;
  for (int i = 0; i < nnumbers; ++i) numbers[i] = decimal(argv[3 + i]);
  switch (decimal(argv[1])) {
    case 1:
      savescreen(filename, nnumbers, numbers);
      break;
    case 2:
      restorescreen(filename, numbers[0], numbers[1]);
      break;
    default:
      printusage();
      break;
  }
  return 0;
}
