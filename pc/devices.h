// Entry points between the pc layer's own devices; programs never include it.
#pragma once

#include "pc/host.h"
#include "pc/pc.h"

namespace pc {

// The program looks for input (`why` is key_test, key_read or mouse_poll):
// the host may hand it over now, and the mouse routine and a close request
// run here, between two of the program's statements.
void look_for_input(Poll why);

namespace bios {
void video_interrupt(Registers& regs);
void keyboard_interrupt(Registers& regs);
// The video state of a machine just switched on.
void power_on_video(MachineBlock& m);
}  // namespace bios

namespace mouse {
void driver_interrupt(Registers& regs);
}  // namespace mouse

namespace runtime {
// The descriptor of the shared machine block, -1 while the block is private.
int machine_fd();
// Runs the program linked under `name` (see link_program) with this argument
// vector on this machine; false when no such program is linked.
bool run_linked_program(const char* name, const char* const* argv, int& status);
// Writes out console text still buffered for standard output.
void flush_console();
// True while this process works on a machine its parent powered on.
bool attached();
// Test hook: the heap grants this many more requests and refuses every one
// after them; -1 lifts the limit.
void refuse_heap_after(int grants);
// The first field of a machine block that no machine leaves there (a flag
// that is neither 0 nor 1, an index outside its array, an unknown mode), or
// null when every field a child uses is sound; a sound block gets what it
// derives from its registers made again from them.
const char* check_attached_block(MachineBlock& m);
}  // namespace runtime

}  // namespace pc
