// The text pages of the colour text screen at B800h: writing a text into
// one of them and showing one of them on the visible page.
#include <cstring>

#include "pc/pc.h"
#include "screens/help.h"

namespace {

constexpr int kColumns = 80, kRows = 25;
constexpr int kCells = kColumns * kRows;
constexpr uint16_t kPageBytes = 4096;

uint16_t pagestart(int page) { return static_cast<uint16_t>(page * kPageBytes); }

}  // namespace

void HELPTEXT(int row, int col, const char* text, uint8_t attribute, int page) {
  const uint16_t start = pagestart(page);
  for (int cell = row * kColumns + col; *text != '\0' && cell < kCells; ++text, ++cell) {
    if (cell < 0) continue;
    pc::text_write(static_cast<uint16_t>(start + 2 * cell), static_cast<uint8_t>(*text));
    pc::text_write(static_cast<uint16_t>(start + 2 * cell + 1), attribute);
  }
}

void HELPSHOW(int page) {
  const uint16_t start = pagestart(page);
  for (uint16_t offset = 0; offset < 2 * kCells; ++offset)
    pc::text_write(offset, pc::text_read(static_cast<uint16_t>(start + offset)));
}
