// A fresh emulated screen for the graphics tests: machine powered on
// headless, planes cleared, graphics controller at its defaults, and the
// geometry of a 640- or 800-pixel mode with the matching primitives bound.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "control/state.h"
#include "graphics/primitives.h"
#include "pc/host.h"
#include "pc/adapter.h"

namespace screen {

inline void powerup() {
  static bool on = false;
  if (on) return;
  pc::MachineOptions options;
  options.headless = true;
  pc::power_on(options, nullptr);
  on = true;
}

// rowbytes 80: mode 18 geometry; 100: the 800 x 600 mode.
inline void fresh(int rowbytes) {
  powerup();
  pc::MachineBlock& m = pc::machine();
  m.vram.fill(0);
  m.gc = pc::GraphicsController{};
  m.seq = pc::Sequencer{};
  g.rowbytes = static_cast<int16_t>(rowbytes);
  g.scrwidth = static_cast<int16_t>(rowbytes * 8);
  g.scrheight = static_cast<int16_t>(rowbytes == 100 ? 600 : 480);
  g.videomode = static_cast<int16_t>(rowbytes == 100 ? 258 : 18);
  bindprimitives(rowbytes);
  pointer = PointerSprite{};
}

inline std::vector<uint8_t> planes() {
  const pc::MachineBlock& m = pc::machine();
  std::vector<uint8_t> copy;
  for (int p = 0; p < 4; ++p)
    for (int i = 0; i < pc::kPlaneBytes; ++i) copy.push_back(pc::plane_byte(m.vram, p, static_cast<uint16_t>(i)));
  return copy;
}

// A repeatable pattern of every colour in all planes (a busy background).
inline void fillpattern(uint32_t seed = 12345) {
  for (int p = 0; p < 4; ++p) {
    for (int i = 0; i < pc::kPlaneBytes; ++i) {
      seed = seed * 1103515245u + 12345u;
      pc::set_plane_byte(pc::machine().vram, p, static_cast<uint16_t>(i), static_cast<uint8_t>(seed >> 16));
    }
  }
}

inline uint8_t colour(int x, int y) { return pc::pixel_colour(x, y, g.rowbytes); }

// Every routine hands the controller back in its default state.
inline void expectdefaultgc() {
  const pc::MachineBlock& m = pc::machine();
  const std::array<uint8_t, 9> defaults{0, 0, 0, 0, 0, 0, 0, 0x0F, 0xFF};
  for (int i = 0; i < 9; ++i) {
    if (i == 4) continue;  // Read Map Select is free
    EXPECT_EQ(m.gc.reg[i], defaults[i]) << "graphics controller register " << i;
  }
  EXPECT_EQ(m.seq.reg[2], 0x0F) << "map mask";
}

}  // namespace screen
