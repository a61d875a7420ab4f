// The screen's text: text mode's bytes, or graphics cells read back against
// the BIOS font.
#include "web/screen_text.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "pc/bios/font.h"
#include "pc/bios/modes.h"

namespace web {
namespace {

// A cell's pixels of one colour as the font holds a glyph: a bit a pixel,
// leftmost in bit 7, one byte a row (at most 16 rows).
using CellBits = std::array<uint8_t, 16>;

struct CellHash {
  std::size_t operator()(const CellBits& bits) const {
    std::size_t h = 0;
    for (const uint8_t b : bits) h = h * 131 + b;
    return h;
  }
};

// The printable characters of the font by their bits, for a cell height.
const std::unordered_map<CellBits, char, CellHash>& glyphs(int cell_height) {
  static std::unordered_map<CellBits, char, CellHash> by_height[2];
  auto& table = by_height[cell_height == 14 ? 0 : 1];
  if (table.empty()) {
    // '_' left out: it is also the dotted horizon as a cell sees it.
    for (int code = '!'; code <= '~'; ++code) {
      if (code == '_') continue;
      CellBits bits{};
      const auto rows = pc::bios::glyph(cell_height, static_cast<uint8_t>(code));
      for (std::size_t y = 0; y < rows.size(); ++y) bits[y] = rows[y];
      table.emplace(bits, static_cast<char>(code));
    }
  }
  return table;
}

// The screen's pixels as the canvas shows them.
struct Pixels {
  const std::vector<uint8_t>& rgba;
  int width_px;
  uint32_t at(int x, int y) const {
    uint32_t p;
    std::memcpy(&p, &rgba[(static_cast<std::size_t>(y) * width_px + x) * 4], 4);
    return p;
  }
};

// The character a graphics cell shows, ' ' for a blank or unknown one.
char cell_character(const Pixels& shown, int x0, int y0, int cell_height) {
  const uint32_t first = shown.at(x0, y0);
  uint32_t other = first;
  CellBits bits{};
  for (int y = 0; y < cell_height; ++y) {
    for (int x = 0; x < 8; ++x) {
      const uint32_t p = shown.at(x0 + x, y0 + y);
      if (p == first) continue;
      if (other == first) other = p;
      if (p != other) return ' ';  // a third colour: a picture, not a glyph
      bits[y] |= static_cast<uint8_t>(0x80 >> x);
    }
  }
  if (other == first) return ' ';
  const auto& table = glyphs(cell_height);
  // The glyph is the set pixels, or the others (the cell's first pixel was
  // the glyph's own colour).
  if (const auto hit = table.find(bits); hit != table.end()) return hit->second;
  for (int y = 0; y < cell_height; ++y) bits[y] = static_cast<uint8_t>(~bits[y]);
  if (const auto hit = table.find(bits); hit != table.end()) return hit->second;
  return ' ';
}

void add_row(std::string& text, std::string& row) {
  row.erase(row.find_last_not_of(' ') + 1);
  if (row.find_first_not_of(' ') != std::string::npos) text += row + "\n";
  row.clear();
}

}  // namespace

std::string screen_text(const pc::MachineBlock& machine, const std::vector<uint8_t>& rgba) {
  const pc::ModeGeometry mode = pc::mode_geometry(machine.video_mode);
  std::string text, row;
  if (mode.kind == pc::ModeKind::text) {
    for (int r = 0; r < mode.rows; ++r) {
      for (int c = 0; c < mode.columns; ++c) {
        const auto ch = static_cast<unsigned char>(machine.text[static_cast<std::size_t>(r * mode.columns + c) * 2]);
        row += ch >= 0x20 && ch < 0x7F ? static_cast<char>(ch) : ' ';
      }
      add_row(text, row);
    }
    return text;
  }
  if (mode.kind != pc::ModeKind::planar || rgba.size() < static_cast<std::size_t>(mode.width_px) * mode.height_px * 4)
    return text;
  const Pixels shown{rgba, mode.width_px};
  for (int r = 0; r < mode.rows; ++r) {
    for (int c = 0; c < mode.columns; ++c) row += cell_character(shown, c * 8, r * mode.cell_height, mode.cell_height);
    add_row(text, row);
  }
  return text;
}

}  // namespace web
