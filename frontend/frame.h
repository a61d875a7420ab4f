// The machine's screen as the display shows it: a 32-bit RGB frame (0x00RRGGBB
// per pixel, rows top to bottom), made from the planes or the text page.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "pc/bios/modes.h"
#include "pc/machine.h"

namespace frontend {

// The default 16-colour EGA palette, never reprogrammed.
inline constexpr std::array<uint32_t, 16> kEgaPalette{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The size of the picture the display shows for a mode: the BIOS's geometry,
// with a mode it does not know shown as a black text-sized screen.
pc::ModeGeometry shown_geometry(uint16_t video_mode);

struct Frame {
  int width_px = 0, height_px = 0;
  std::vector<uint32_t> pixels;
};

// The screen of `m` as shown now; resizes `frame` to the mode.
void render_screen(const pc::MachineBlock& m, Frame& frame);

// The planes as 16-colour pixels: `height_px` rows of `width_px` (a multiple
// of 8) into `out`, 32 pixels per step where the processor has AVX2, else
// eight per byte step through lookup tables.
void planar_to_rgb(const pc::PlaneWords& planes,
                   int width_px, int height_px, std::span<uint32_t> out);
// The same through the lookup tables alone, whatever the processor offers.
void planar_to_rgb_by_tables(const pc::PlaneWords& planes,
                             int width_px, int height_px, std::span<uint32_t> out);

// The same planes as palette indices 0..15, one byte per pixel.
void planar_to_indices(const pc::PlaneWords& planes,
                       int width_px, int height_px, std::span<uint8_t> out);

// The active text page as the text grid `g` of cells from the BIOS font.
void text_to_rgb(const pc::MachineBlock& m, const pc::ModeGeometry& g, std::span<uint32_t> out);

}  // namespace frontend
