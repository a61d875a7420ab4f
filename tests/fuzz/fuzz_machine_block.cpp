// Fuzz target: the shared machine block a child attaches to. The input is
// laid over the block's fields (all but the planes and the text pages) of a
// machine just switched on; a block the child accepts must then bear what
// the child and the display do with it.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "frontend/frame.h"
#include "pc/devices.h"
#include "pc/pc.h"
#include "tests/fuzz/scratch.h"

namespace {

pc::MachineBlock g_fresh;
frontend::Frame g_frame;

struct Span {
  std::size_t from, to;
};
constexpr Span kFields[] = {
    {0, offsetof(pc::MachineBlock, vram)},
    {offsetof(pc::MachineBlock, vram) + sizeof(pc::MachineBlock::vram), offsetof(pc::MachineBlock, text)},
    {offsetof(pc::MachineBlock, text) + sizeof(pc::MachineBlock::text), sizeof(pc::MachineBlock)},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setup(*argc, *argv);
  g_fresh = pc::machine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static pc::MachineBlock block;
  block = g_fresh;
  auto* bytes = reinterpret_cast<unsigned char*>(&block);
  for (const Span& span : kFields) {
    const std::size_t n = std::min(size, span.to - span.from);
    std::memcpy(bytes + span.from, data, n);
    data += n;
    size -= n;
  }
  if (pc::runtime::check_attached_block(block) != nullptr) return 0;  // refused at attach
  pc::machine() = block;
  // What a child does on its parent's machine, and what the parent's
  // display then shows.
  if (pc::kbhit()) pc::read_key();
  pc::print("A\nB\r\x08");
  pc::Registers regs;
  regs.ax = 0x0F00;
  pc::interrupt(0x10, regs);
  regs = {};
  regs.ax = 3;
  pc::interrupt(0x33, regs);
  pc::vram_write(1234, pc::vram_read(4321));
  frontend::render_screen(pc::machine(), g_frame);
  if (pc::machine().headless) pc::advance_time_us(1);
  return 0;
}
