// The fatal stop, through which every routine that cannot go on ends the
// program, and the confirmation wait for one key.
#include "control/fatal.h"

#include "control/state.h"
#include "graphics/video.h"
#include "pc/keys.h"
#include "pc/pc.h"

void fatalstop(const char* text, const char* detail) {
  setvideomode(g.origmode);
  // The text may hold a %s for the detail; texts without one print as they are.
  pc::print(text, detail);
  pc::print(" %s.\n", detail);
  pc::print("Returning to mode %d...", g.origmode);
  pc::exit_program(0);
}

void confirmwait(int key) {
  for (;;) {
    while (!pc::kbhit()) {
    }
    g.lastkey = pc::read_key();
    int code = g.lastkey & 0xFF, scan = g.lastkey >> 8;
    if (code != 0 && code == key) return;
    if (code == 0 && scan == key) return;
    if (code == pc::key::esc) pc::exit_program(0);
  }
}
