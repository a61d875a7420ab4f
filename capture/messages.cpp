// The usage text and the mode refusal, in the pieces pixvault prints them.
#include "capture/pixvault.h"

#include "pc/pc.h"

// Reached from program_main on a bad argument count or unknown operation, and from savescreen when
// fewer than four corners came, which it checks only after the mode has passed.
void printusage() {
  pc::print("Calling Sequence: pixvault 1 filename x1 y1 x2 y2 for saving\n");
  pc::print("   pixvault 2 filename [x1 y1] for restoring\n");
  pc::print("x1, x2 in BYTES; y1, y2 in PIXELS.  For restoring, the optional\n"
            " x1 and y1 represent the (new) upper left corner of the image.");
}

void printmoderefusal(int mode) {
  pc::print("The <pixvault> function can save only GRAPHICS screens;\n");
  // Both conditions count: mode 19 is above 15, yet isplanarmode turns it down as one-plane.
  pc::print("   with mode numbers greater than 15 (decimal) and using\n");
  pc::print("   a 4-plane architecture. The  current mode is %d (decimal),\n", mode);
  pc::print("   which is not recognized as being a graphics mode.\n");
}
