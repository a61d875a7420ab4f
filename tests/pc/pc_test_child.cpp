// The child of child_test: attaches to its parent's machine, reads one
// plane byte through the adapter, writes another, and exits with what it read.
//   pc_test_child --attach FD [--headless] OFFSET
#include <cstdlib>
#include <cstring>

#include "pc/host.h"
#include "pc/pc.h"

int main(int argc, char** argv) {
  if (argc < 4 || std::strcmp(argv[1], "--attach") != 0) return 100;
  pc::MachineOptions options;
  options.attach_fd = std::atoi(argv[2]);
  int next = 3;
  if (std::strcmp(argv[next], "--headless") == 0) ++next;
  if (next >= argc) return 101;
  const auto offset = static_cast<uint16_t>(std::atoi(argv[next]));
  pc::power_on(options, nullptr);

  pc::Registers regs;
  regs.ax = 0x0F00;
  pc::interrupt(0x10, regs);
  if (regs.al() != 18) return 102;  // the parent's mode, not a fresh machine's

  pc::outw(pc::kPortGcIndex, 0x0204);  // Read Map Select: plane 2
  const uint8_t seen = pc::vram_read(offset);
  pc::outw(pc::kPortSequencerIndex, 0x0102);  // Map Mask: plane 0
  pc::vram_write(static_cast<uint16_t>(offset + 1), 0xA5);
  pc::exit_program(seen);
}
