// INT 10h: modes, characters in the planar modes and in text mode, the
// teletype and its copy on standard output, and the adapter profiles.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "machine_fixture.h"
#include "pc/bios/font.h"
#include "pc/bios/modes.h"

namespace {

using pc::machine;

class Video : public FreshMachine {
 protected:
  // DH is the row and DL the column, so column 10 of row 3 goes in as 030Ah; BX = 0 picks page 0.
  static void set_cursor(int col, int row) { bios(0x10, 0x0200, 0, 0, static_cast<uint16_t>(row << 8 | col)); }
  // The cast to uint8_t keeps a character of 80h or more from sign-extending over the function
  // number in AH.
  static void write_char(char ch, uint8_t colour) { bios(0x10, static_cast<uint16_t>(0x0900 | uint8_t(ch)), colour, 1); }
  static void teletype(char ch, uint8_t colour = 7) { bios(0x10, static_cast<uint16_t>(0x0E00 | uint8_t(ch)), colour); }
  // A cell is a character byte followed by its attribute, and pages lie 4096 bytes apart, so row
  // 2, column 5 of page 0 is byte 330. On a blank row the search gives npos, and npos + 1 wraps to
  // 0, which yields an empty string.
  static std::string text_row(int row, int page = 0) {
    std::string s;
    for (int c = 0; c < 80; ++c) s += static_cast<char>(machine().text[page * 4096 + (row * 80 + c) * 2]);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
};

struct PlanarMode {
  uint16_t mode;  // BIOS number, or 102h through the VESA call
  int columns, rows, cell_height;
};

class GlyphCell : public Video, public ::testing::WithParamInterface<PlanarMode> {};

// The last cell of the grid, so a wrong cell height or row width shows.
TEST_P(GlyphCell, CharacterRepaintsItsCellAndXorRestoresIt) {
  const PlanarMode mode = GetParam();
  // 102h does not fit the one-byte mode number of function 00h, so it goes in BX through 4F02h.
  if (mode.mode == pc::kModeVesa102) {
    bios(0x10, 0x4F02, mode.mode);
  } else {
    set_mode(static_cast<uint8_t>(mode.mode));
  }
  const pc::ModeGeometry g = pc::mode_geometry(machine().video_mode);
  ASSERT_EQ(g.columns, mode.columns);
  ASSERT_EQ(g.rows, mode.rows);
  const int col = mode.columns - 1, row = mode.rows - 1;
  // In mode 18 the last cell is row 29, column 79, and its top line starts at (29 * 16 + 0) * 80 +
  // 79 = 37199.
  auto cell_offset = [&](int y) { return static_cast<uint16_t>((row * mode.cell_height + y) * g.row_bytes + col); };
  auto cell_byte = [&](int p, int y) { return pc::plane_byte(machine().vram, p, cell_offset(y)); };
  for (int y = 0; y < mode.cell_height; ++y)
    machine().vram[cell_offset(y)] = ~0u;  // white cell: the background must be repainted
  // A program's half-done drawing state must not leak into the BIOS's glyph.
  set_gc(5, 0x02);
  // A bit mask of 01h lets one pixel in eight through, and the map mask below shuts out planes 2
  // and 3, the very planes colour 0Ch needs. Unless the BIOS sets its own state, the glyph comes
  // out broken.
  set_gc(8, 0x01);
  set_map_mask(0x03);
  // Copied after the odd state is set, so the later comparison proves that the BIOS put back the
  // program's registers and not its own defaults.
  const auto gc_before = machine().gc;
  const auto seq_before = machine().seq;

  set_cursor(col, row);
  write_char('A', 0x0C);
  const auto glyph = pc::bios::glyph(mode.cell_height, 'A');
  // Colour 0Ch is binary 1100: planes 2 and 3 carry the glyph, while planes 0 and 1 must be
  // cleared over the whole cell, ink and background alike.
  for (int y = 0; y < mode.cell_height; ++y) {
    EXPECT_EQ(cell_byte(0, y), 0) << "y " << y;
    EXPECT_EQ(cell_byte(1, y), 0) << "y " << y;
    EXPECT_EQ(cell_byte(2, y), glyph[y]) << "y " << y;
    EXPECT_EQ(cell_byte(3, y), glyph[y]) << "y " << y;
  }
  EXPECT_EQ(machine().gc.reg, gc_before.reg);
  EXPECT_EQ(machine().seq.reg, seq_before.reg);

  std::array<std::array<uint8_t, 16>, 4> before{};
  for (int p = 0; p < 4; ++p)
    for (int y = 0; y < mode.cell_height; ++y) before[p][y] = cell_byte(p, y);
  // Bit 7 of the colour asks for XOR, and the 2 that remains selects plane 1. That plane is empty
  // after 'A', so any ink of 'g' shows there.
  write_char('g', 0x82);
  bool changed = false;
  for (int y = 0; y < mode.cell_height; ++y) changed |= cell_byte(1, y) != before[1][y];
  EXPECT_TRUE(changed) << "XOR drew nothing in plane 1";
  EXPECT_EQ(cell_byte(0, 0), before[0][0]) << "XOR touched a plane outside its colour";
  // The same XOR a second time cancels the first, so the 'A' must return in all four planes.
  write_char('g', 0x82);
  for (int p = 0; p < 4; ++p)
    for (int y = 0; y < mode.cell_height; ++y) EXPECT_EQ(cell_byte(p, y), before[p][y]) << "plane " << p << " y " << y;
  EXPECT_EQ(machine().cursor_col[0], col) << "function 09h moved the cursor";
}

// Rows are the whole cells that fit: 350 / 14 = 25, 480 / 16 = 30, and 600 / 16 = 37 with 8 lines
// left over. Mode 20 has the same grid as 102h but is set through function 00h.
INSTANTIATE_TEST_SUITE_P(PlanarModes, GlyphCell,
                         ::testing::Values(PlanarMode{16, 80, 25, 14}, PlanarMode{18, 80, 30, 16},
                                           PlanarMode{pc::kModeVesa102, 100, 37, 16}, PlanarMode{20, 100, 37, 16}));

// The character is drawn before the cursor moves on. From column 79 of row 29 it would go to row
// 30, which does not exist, so the screen scrolls up a row and the cursor stays on row 29.
TEST_F(Video, TeletypeWrapsAtTheRowEndAndScrollsTheGraphicsScreen) {
  set_mode(18);
  set_cursor(79, 29);
  teletype('A', 15);
  EXPECT_EQ(machine().cursor_col[0], 0);
  EXPECT_EQ(machine().cursor_row[0], 29);  // wrapped off the last row: scrolled
  // 'A' now sits in the last cell of row 28; row 29 is blank.
  const auto glyph = pc::bios::glyph(16, 'A');
  // Colour 15 sets every plane, so plane 0 alone is enough to find the glyph.
  for (int y = 0; y < 16; ++y) {
    EXPECT_EQ(pc::plane_byte(machine().vram, 0, (28 * 16 + y) * 80 + 79), glyph[y]);
    EXPECT_EQ(pc::plane_byte(machine().vram, 0, (29 * 16 + y) * 80 + 79), 0);
  }
}

TEST_F(Video, TeletypeActsOnControlCharacters) {
  set_cursor(10, 3);
  teletype('\b');
  EXPECT_EQ(machine().cursor_col[0], 9);
  teletype('\r');
  EXPECT_EQ(machine().cursor_col[0], 0);
  teletype('\n');
  teletype('\a');
  EXPECT_EQ(machine().cursor_row[0], 4);
  // The row is still blank, so none of the four codes was drawn as a character.
  EXPECT_EQ(text_row(3), "");
}

TEST_F(Video, TextModeCharactersKeepOrSetTheAttribute) {
  set_cursor(5, 2);
  bios(0x10, 0x0900 | 'x', 0x1E, 3);  // three copies, cursor stays
  // Function 09h left the cursor at column 5, so 'y' lands on the first of the three copies. Its
  // colour 4Fh is ignored in text mode.
  teletype('y', 0x4F);
  EXPECT_EQ(text_row(2), "     yxx");
  EXPECT_EQ(machine().text[(2 * 80 + 5) * 2 + 1], 0x1E);  // teletype kept it
  EXPECT_EQ(machine().text[(2 * 80 + 7) * 2 + 1], 0x1E);
  // BH is the page, and each page has its own cursor. In the next call 0170h means page 1 with
  // attribute 70h.
  bios(0x10, 0x0200, 0x0100, 0, 0x0000);  // page 1
  bios(0x10, 0x0900 | 'p', 0x0170, 1);
  EXPECT_EQ(text_row(0, 1), "p");
}

TEST_F(Video, ConsoleScrollsModeThreeAndCopiesItsTextToStandardOutput) {
  testing::internal::CaptureStdout();
  pc::print("first\n");
  // With "first" these make 25 line ends, one more than the 24 that fit below row 0. The screen
  // scrolls once and loses "first", while standard output keeps it.
  for (int i = 1; i <= 24; ++i) pc::print("line %d\n", i);
  pc::print("last");
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(text_row(0), "line 1");
  EXPECT_EQ(text_row(23), "line 24");
  EXPECT_EQ(text_row(24), "last");
  EXPECT_EQ(out.substr(0, 13), "first\nline 1\n");
  EXPECT_EQ(out.substr(out.size() - 12), "line 24\nlast");
}

TEST_F(Video, ConsoleInGraphicsUsesSetResetColourAndStaysOffStandardOutput) {
  set_mode(16);
  // Set/Reset 13 is binary 1101, so the text shows in planes 0, 2 and 3 and plane 1 stays empty.
  set_gc(0, 13);
  testing::internal::CaptureStdout();
  pc::print("M");
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  const auto glyph = pc::bios::glyph(14, 'M');
  for (int y = 0; y < 14; ++y) {
    EXPECT_EQ(pc::plane_byte(machine().vram, 0, y * 80), glyph[y]);
    EXPECT_EQ(pc::plane_byte(machine().vram, 1, y * 80), 0);
  }
}

TEST_F(Video, SettingAModeClearsTheScreenAndCountsGenerations) {
  set_mode(18);
  pc::set_plane_byte(machine().vram, 3, 100, 0x42);
  // Read after the first mode set, so the difference of 1 below belongs to the second alone.
  const auto generation = machine().mode_generation;
  set_mode(16);
  EXPECT_EQ(pc::plane_byte(machine().vram, 3, 100), 0);
  EXPECT_EQ(machine().mode_generation, generation + 1);
  EXPECT_EQ(current_mode(), 16);
}

// What one adapter is expected to answer. A mode it refuses leaves the earlier one in force, so
// after_18 and after_102 can repeat the value before them.
struct ProfileCase {
  pc::AdapterProfile profile;
  const char* name;
  bool vesa;            // 4F00h answers
  bool lists_102;       // its mode list holds 102h
  uint16_t mode_info;   // AX after 4F01h for 102h
  bool hardware_102;    // attribute bit 0
  uint8_t start_mode;   // 0Fh at power-on
  uint8_t after_18;     // 0Fh after setting mode 18
  uint8_t after_102;    // 0Fh after 4F02h with 102h
};

class Profile : public Video, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(Profile, AnswersAsItsHardwareWould) {
  const ProfileCase c = GetParam();
  power(c.profile);
  EXPECT_EQ(current_mode(), c.start_mode);

  // Starts zeroed, so the signature can only come from the call; an adapter without VESA must
  // leave it unwritten.
  std::array<uint8_t, 512> info{};
  pc::Registers regs;
  regs.ax = 0x4F00;
  regs.buffer = info;
  pc::interrupt(0x10, regs);
  EXPECT_EQ(regs.al() == 0x4F, c.vesa);
  EXPECT_EQ(std::memcmp(info.data(), "VESA", 4) == 0, c.vesa);
  if (c.vesa) {
    EXPECT_EQ(regs.ax, 0x004F);
    EXPECT_EQ(info[4] | info[5] << 8, 0x0102);
    // The word at offset 14 is the offset part of the mode list pointer, used here as an index
    // into this same buffer.
    const int list = info[14] | info[15] << 8;
    bool has_102 = false;
    // The list ends with FFFFh; the bound on at keeps the loop inside the buffer if that end mark
    // is absent.
    for (int at = list; at + 1 < 512 && (info[at] | info[at + 1] << 8) != 0xFFFF; at += 2)
      has_102 |= (info[at] | info[at + 1] << 8) == 0x102;
    EXPECT_EQ(has_102, c.lists_102);
  }

  std::array<uint8_t, 256> mode_info{};
  regs = {};
  regs.ax = 0x4F01;
  regs.cx = 0x102;
  regs.buffer = mode_info;
  pc::interrupt(0x10, regs);
  // 004Fh is success and 014Fh a known function that failed; 4F01h is AX unchanged, from an
  // adapter that does not know the call.
  EXPECT_EQ(regs.ax, c.mode_info);
  EXPECT_EQ((mode_info[0] & 1) == 1, c.hardware_102);

  set_mode(18);
  EXPECT_EQ(current_mode(), c.after_18);
  // Function 0Fh has one byte for its answer, so 102h is reported as 6Ah where it was set.
  bios(0x10, 0x4F02, 0x102);
  EXPECT_EQ(current_mode(), c.after_102);
}

// The vesa_102_unsupported row lists 102h but clears its attribute bit, and setting it leaves mode
// 18: being listed does not make a mode usable. On the ega row even mode 18 is refused, so mode 3
// stays throughout.
INSTANTIATE_TEST_SUITE_P(
    Adapters, Profile,
    ::testing::Values(ProfileCase{pc::AdapterProfile::vesa, "vesa", true, true, 0x004F, true, 3, 18, 0x6A},
                      ProfileCase{pc::AdapterProfile::vesa_without_102, "vesa_without_102", true, false, 0x014F, false, 3, 18, 18},
                      ProfileCase{pc::AdapterProfile::vesa_102_unsupported, "vesa_102_unsupported", true, true, 0x004F, false, 3, 18, 18},
                      ProfileCase{pc::AdapterProfile::vga, "vga", false, false, 0x4F01, false, 3, 18, 18},
                      ProfileCase{pc::AdapterProfile::ega, "ega", false, false, 0x4F01, false, 3, 3, 3},
                      ProfileCase{pc::AdapterProfile::vga_in_mode_18, "vga_in_mode_18", false, false, 0x4F01, false, 18, 18, 18}),
    [](const auto& info) { return std::string(info.param.name); });

// Approximations in a source font (double box lines drawn single, triangles
// as arrows) would show as two codes sharing one glyph.
TEST(Font, EveryPrintableCodeHasAGlyphOfItsOwn) {
  for (int height : {14, 16}) {
    // Codes 0, 32 and 255 are all blank and would match each other, so they are left out. Starting
    // b at a + 1 compares each pair once.
    for (int a = 1; a < 255; ++a) {
      if (a == 32) continue;
      for (int b = a + 1; b < 255; ++b) {
        if (b == 32) continue;
        const auto ga = pc::bios::glyph(height, static_cast<uint8_t>(a));
        const auto gb = pc::bios::glyph(height, static_cast<uint8_t>(b));
        EXPECT_FALSE(std::equal(ga.begin(), ga.end(), gb.begin())) << "8x" << height << ": " << a << " and " << b;
      }
    }
  }
}

TEST(Font, BlankCodesAreBlankAndTheFullBlockIsFull) {
  for (int height : {14, 16}) {
    for (uint8_t blank : {0, 32, 255})
      for (uint8_t row : pc::bios::glyph(height, blank)) EXPECT_EQ(row, 0) << height << " code " << int(blank);
    for (uint8_t row : pc::bios::glyph(height, 219)) EXPECT_EQ(row, 0xFF) << height;
    for (int code = 1; code < 256; ++code) {
      if (code == 32 || code == 255) continue;
      // The rows are ORed together, so ink stays 0 only when every row of the glyph is empty.
      int ink = 0;
      for (uint8_t row : pc::bios::glyph(height, static_cast<uint8_t>(code))) ink |= row;
      EXPECT_NE(ink, 0) << "8x" << height << " code " << code << " is blank";
    }
  }
}

}  // namespace
