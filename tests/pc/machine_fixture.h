// A freshly powered-on machine for every test, with no host behind it.
#pragma once

#include <gtest/gtest.h>

#include "pc/host.h"
#include "pc/pc.h"

class FreshMachine : public ::testing::Test {
 protected:
  // A second call within a test replaces the machine SetUp made, which is how a test gets another
  // profile or no mouse.
  void power(pc::AdapterProfile profile = pc::AdapterProfile::vesa, bool mouse = true, std::size_t heap_bytes = 512 * 1024) {
    pc::MachineOptions options;
    options.headless = true;
    options.profile = profile;
    options.mouse = mouse;
    options.heap_bytes = heap_bytes;
    pc::power_on(options, nullptr);
  }
  void SetUp() override { power(); }

  // One word write sets index and data together, index in the low byte: set_gc(5, 2) sends 0205h.
  static void set_gc(uint8_t index, uint8_t value) { pc::outw(pc::kPortGcIndex, static_cast<uint16_t>(index | (value << 8))); }
  static void set_map_mask(uint8_t planes) { pc::outw(pc::kPortSequencerIndex, static_cast<uint16_t>(2 | (planes << 8))); }
  // Hands back AX alone; a test that needs other registers calls interrupt itself.
  static uint16_t bios(uint8_t number, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    pc::Registers regs;
    regs.ax = ax;
    regs.bx = bx;
    regs.cx = cx;
    regs.dx = dx;
    pc::interrupt(number, regs);
    return regs.ax;
  }
  static void set_mode(uint8_t mode) { bios(0x10, mode); }
  // Function 0Fh also puts the column count in AH, which the cast drops.
  static uint8_t current_mode() { return static_cast<uint8_t>(bios(0x10, 0x0F00)); }
};
