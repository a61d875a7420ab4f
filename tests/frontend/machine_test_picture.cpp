// A program on the emulated PC that shows the test picture and waits for a
// key; used to test the front-ends end to end, headless and in a window.
#include "pc/pc.h"
#include "tests/frontend/test_picture.h"

int program_main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) pc::print("argument %s\n", argv[i]);
  pc::print("drawing the test picture\n");
  draw_test_picture();
  const uint16_t key = pc::read_key();
  pc::Registers mode;
  mode.ax = 0x0003;
  pc::interrupt(0x10, mode);
  pc::print("key %04X\n", key);
  return 0;
}
