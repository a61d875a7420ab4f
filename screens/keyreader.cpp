// The key reader of the menus and the help pages: wait for a key, read it.
#include "screens/keyreader.h"

#include "control/state.h"
#include "pc/pc.h"

uint16_t waitkey() {
  while (!pc::kbhit()) {
  }
  g.lastkey = pc::read_key();
  return g.lastkey;
}
