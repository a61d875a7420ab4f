// A program on the emulated PC that shows the test picture and reads keys
// until Esc (ringing the bell for Ctrl-G), then lists them in text mode; used
// to test the front-ends end to end, headless and in a window.
#include <vector>

#include "pc/pc.h"
#include "tests/frontend/test_picture.h"

// An option of the program's own, which the machine leaves to it.
extern const char* const program_options[] = {"--mark", nullptr};
extern const char* const program_usage = "[--mark] [words]";
extern const char* const program_about = "Shows the test picture and lists the keys read until Esc.\n";
extern const char* const program_example = "machine_test_picture --headless --script keys.txt";

int program_main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) pc::print("argument %s\n", argv[i]);
  pc::print("drawing the test picture\n");
  draw_test_picture();
  std::vector<uint16_t> keys;
  do {
    keys.push_back(pc::read_key());
    if ((keys.back() & 0xFF) == '\a') pc::put_char('\a');  // Ctrl-G rings the bell
  } while (keys.back() != 0x011B);
  pc::Registers mode;
  mode.ax = 0x0003;
  pc::interrupt(0x10, mode);
  for (uint16_t key : keys) pc::print("key %04X\n", key);
  return 0;
}
