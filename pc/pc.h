// What a program running on the emulated PC may call: the BIOS and mouse
// interrupts, the run-time's console, clock, heap and child programs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "pc/adapter.h"

namespace pc {

// Registers of a software-interrupt call. `buffer` stands for ES:DI (VESA
// information calls); `routine` for ES:DX (mouse function 20, in and out).
using MouseRoutine = void (*)(uint16_t event_bits);
struct Registers {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
  std::span<uint8_t> buffer;
  MouseRoutine routine = nullptr;
  bool zf = false;  // zero flag on return (INT 16h function 1: no key waiting)

  uint8_t al() const { return static_cast<uint8_t>(ax); }
  uint8_t ah() const { return static_cast<uint8_t>(ax >> 8); }
  uint8_t bl() const { return static_cast<uint8_t>(bx); }
  uint8_t bh() const { return static_cast<uint8_t>(bx >> 8); }
  void set_ah(uint8_t v) { ax = static_cast<uint16_t>((ax & 0x00FF) | (v << 8)); }
};

// INT 10h (video), INT 16h (keyboard), INT 33h (mouse driver).
void interrupt(uint8_t number, Registers& regs);

// --- the run-time ----------------------------------------------------------

// Formatted output at the BIOS cursor through the teletype; in text modes it
// is also copied to the host's standard output.
int print(const char* format, ...) __attribute__((format(printf, 1, 2)));
void put_char(char c);

// Keyboard hit test and key read (INT 16h functions 1 and 0).
bool kbhit();
uint16_t read_key();
// Character input with echo: reads a key and echoes its character code.
int getche();

// Milliseconds of machine time since power-on.
uint32_t clock_ms();

// The run-time's heap: blocks of at most one 64 KiB segment (65535 bytes),
// from a pool whose size a machine option sets. Null on failure.
void* far_calloc(std::size_t count, std::size_t size);
void* far_malloc(std::size_t size_bytes);
void far_free(void* block);

// Start the program `name` that sits beside the running program (never
// looked up in the current directory or PATH), with this argument vector,
// and wait for it. Returns its exit status, or -1 when it cannot be started.
int spawn(const char* name, const char* const* argv);

// End the program (screenshot written, window closed) with this status.
[[noreturn]] void exit_program(int status);

// Called, from the program's own flow at its next poll, when the user closes
// the window. Without a handler the machine ends with status 0.
void set_close_handler(void (*handler)());

}  // namespace pc
