// INT 10h: set and get mode, cursor, write character and attribute, teletype.
#include "pc/bios/video.h"

#include "pc/bios/bell.h"
#include "pc/bios/cells.h"
#include "pc/bios/modes.h"
#include "pc/devices.h"

namespace pc::bios {
namespace {

bool adapter_has_mode(AdapterProfile profile, uint16_t mode) {
  const ModeKind kind = mode_geometry(mode).kind;
  if (kind == ModeKind::none) return false;
  // An EGA has neither of the VGA's modes 18 and 19.
  if (profile == AdapterProfile::ega && (mode == kModeVga || mode == kModeMcga)) return false;
  return true;
}

// Works on the active page's cursor, kept in locals and stored at the end; the bell returns early
// because it moves nothing. In text mode the colour is dropped and the cell keeps its attribute.
void teletype(MachineBlock& m, uint8_t code, uint8_t colour) {
  const ModeGeometry g = mode_geometry(m.video_mode);
  const uint8_t page = m.active_page & 7;
  int col = m.cursor_col[page], row = m.cursor_row[page];
  switch (code) {
    case 7: ring_bell(); return;
    case 8:
      if (col > 0) --col;
      break;
    case 10: ++row; break;
    case 13: col = 0; break;
    default:
      write_cell(m, page, col, row, code,
                 g.kind == ModeKind::text ? std::nullopt : std::optional<uint8_t>(colour));
      if (++col >= g.columns) {
        col = 0;
        ++row;
      }
      break;
  }
  // Reached by a line feed or by a wrap: after column 79 of row 24 in an 80 by 25 grid the
  // position is column 0, row 25, and one scroll brings it back to row 24. A cursor set far below
  // the grid also scrolls just once.
  if (row >= g.rows) {
    // The new bottom row takes the attribute found at the cursor, as the BIOS does.
    scroll_up(m, page, cell_attribute(m, page, col, g.rows - 1));
    row = g.rows - 1;
  }
  m.cursor_col[page] = static_cast<uint8_t>(col);
  m.cursor_row[page] = static_cast<uint8_t>(row);
}

// The cursor itself stays where it was. A run wraps at the right edge and stops after the bottom
// row, so a count of 100 from column 0 of 80 fills one row and 20 cells of the next; a count of 0
// writes nothing.
void write_repeated(MachineBlock& m, const Registers& regs) {
  const ModeGeometry g = mode_geometry(m.video_mode);
  const uint8_t page = g.kind == ModeKind::text ? (regs.bh() & 7) : 0;
  int col = m.cursor_col[page], row = m.cursor_row[page];
  for (uint16_t n = 0; n < regs.cx && row < g.rows; ++n) {
    write_cell(m, page, col, row, regs.al(), regs.bl());
    if (++col >= g.columns) {
      col = 0;
      ++row;
    }
  }
}

void get_mode(const MachineBlock& m, Registers& regs) {
  const uint8_t number = m.video_mode == kModeVesa102 ? kBiosNumberOf102 : static_cast<uint8_t>(m.video_mode);
  regs.ax = static_cast<uint16_t>((mode_geometry(m.video_mode).columns << 8) | number);
  // Only BH takes the page; BL goes back as it came.
  regs.bx = static_cast<uint16_t>((regs.bx & 0x00FF) | (m.active_page << 8));
}

}  // namespace

bool set_mode(MachineBlock& m, uint16_t mode) {
  // Tested before anything changes, so a refused mode leaves the screen, registers and cursors as
  // they were.
  if (!adapter_has_mode(m.profile, mode)) return false;
  m.video_mode = mode;
  m.vram.fill(0);
  for (std::size_t i = 0; i < m.text.size(); i += 2) {
    m.text[i] = ' ';
    m.text[i + 1] = 0x07;
  }
  // The controller is replaced whole, so the decoded write path inside it is reset along with the
  // registers it is derived from.
  m.gc = GraphicsController{};
  m.seq = Sequencer{};
  m.active_page = 0;
  for (int p = 0; p < 8; ++p) m.cursor_col[p] = m.cursor_row[p] = 0;
  // Counts every successful set, including one of the mode already in use.
  ++m.mode_generation;
  return true;
}

void power_on_video(MachineBlock& m) {
  set_mode(m, m.profile == AdapterProfile::vga_in_mode_18 ? kModeVga : kModeText);
}

void video_interrupt(Registers& regs) {
  MachineBlock& m = machine();
  switch (regs.ah()) {
    // AL holds 8 bits, so 102h can only be set through vesa_call. A refusal is not reported;
    // function 0Fh still shows the old mode.
    case 0x00: set_mode(m, regs.al()); break;
    case 0x02: {
      const uint8_t page = regs.bh() & 7;
      m.cursor_row[page] = static_cast<uint8_t>(regs.dx >> 8);
      m.cursor_col[page] = static_cast<uint8_t>(regs.dx);
      break;
    }
    case 0x09: write_repeated(m, regs); break;
    case 0x0E: teletype(m, regs.al(), regs.bl()); break;
    case 0x0F: get_mode(m, regs); break;
    case 0x4F: vesa_call(m, regs); break;
    default: break;  // a function this BIOS does not offer: registers unchanged
  }
}

}  // namespace pc::bios
