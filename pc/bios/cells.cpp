// Character cells: glyphs drawn straight into the planes, so the program's
// graphics-controller state is never touched, and the text screen's bytes.
#include "pc/bios/cells.h"

#include <algorithm>
#include <cstring>

#include "pc/adapter.h"
#include "pc/bios/font.h"
#include "pc/bios/modes.h"

namespace pc::bios {
namespace {

// A page of 80 by 25 cells uses 80 * 25 * 2 = 4000 of these bytes, and eight pages fill the 32 KiB
// of text memory.
constexpr int kTextPageBytes = 4096;
constexpr uint8_t kXorBit = 0x80;

// The result is only in range for a cell inside the grid, so callers check or clamp first; the
// page is masked to 0 to 7 here.
int text_offset(uint8_t page, int col, int row, const ModeGeometry& g) {
  return (page & 7) * kTextPageBytes + (row * g.columns + col) * 2;
}

// Does no bounds check; write_cell has already refused cells outside the grid.
void draw_glyph(MachineBlock& m, const ModeGeometry& g, int col, int row, uint8_t code, uint8_t colour) {
  const auto rows = glyph(g.cell_height, code);
  const bool exclusive_or = colour & kXorBit;
  for (int y = 0; y < g.cell_height; ++y) {
    const int offset = (row * g.cell_height + y) * g.row_bytes + col;
    uint32_t& cell = m.vram[offset];
    // Each set colour bit lets the glyph row into its plane: row 81h in colour 5 gives 00810081h,
    // planes 0 and 2. Without exclusive-or the other planes and the unset pixels become 0.
    const uint32_t ink = rows[y] * detail::kEveryPlane & detail::expand_nibble(colour);
    cell = exclusive_or ? cell ^ ink : ink;
  }
}

}  // namespace

void write_cell(MachineBlock& m, uint8_t page, int col, int row, uint8_t code, std::optional<uint8_t> attribute) {
  const ModeGeometry g = mode_geometry(m.video_mode);
  // Function 02h stores any cursor position unchecked, so this test keeps the unchecked indexing
  // below inside the arrays.
  if (col < 0 || row < 0 || col >= g.columns || row >= g.rows) return;
  if (g.kind == ModeKind::text) {
    const int offset = text_offset(page, col, row, g);
    m.text[offset] = code;
    if (attribute) m.text[offset + 1] = *attribute;
  } else if (g.kind == ModeKind::planar) {
    draw_glyph(m, g, col, row, code, attribute.value_or(15));
  }
  // The packed 256-colour mode has no font of ours: nothing is drawn.
}

uint8_t cell_attribute(const MachineBlock& m, uint8_t page, int col, int row) {
  const ModeGeometry g = mode_geometry(m.video_mode);
  if (g.kind != ModeKind::text) return 0x07;
  // The cursor's column may lie beyond the grid, so it is pulled to the nearest cell before memory
  // is read.
  col = std::clamp(col, 0, g.columns - 1);
  row = std::clamp(row, 0, g.rows - 1);
  return m.text[text_offset(page, col, row, g) + 1];
}

void scroll_up(MachineBlock& m, uint8_t page, uint8_t fill_attribute) {
  const ModeGeometry g = mode_geometry(m.video_mode);
  if (g.kind == ModeKind::text) {
    uint8_t* screen = m.text.data() + (page & 7) * kTextPageBytes;
    const int row_bytes = g.columns * 2;
    // Source and destination overlap, which memmove allows and memcpy does not.
    std::memmove(screen, screen + row_bytes, static_cast<std::size_t>((g.rows - 1) * row_bytes));
    uint8_t* last = screen + (g.rows - 1) * row_bytes;
    for (int c = 0; c < g.columns; ++c) {
      last[2 * c] = ' ';
      last[2 * c + 1] = fill_attribute;
    }
  } else if (g.kind == ModeKind::planar) {
    // One word holds all four planes, so row_bytes counts words here: mode 16 moves by 14 * 80 =
    // 1120. In the 800 by 600 modes the grid covers 37 * 16 = 592 lines, and the last 8 do not
    // scroll.
    const std::size_t text_row = static_cast<std::size_t>(g.cell_height) * g.row_bytes;
    const std::size_t screen = static_cast<std::size_t>(g.rows) * text_row;
    uint32_t* words = m.vram.data();
    std::memmove(words, words + text_row, (screen - text_row) * sizeof *words);
    std::fill_n(words + screen - text_row, text_row, 0u);
  }
}

}  // namespace pc::bios
