// A small program on the emulated PC for the end-to-end graphics tests:
// selects the video mode from its first argument, then runs the actions
// that follow (mouse, save X1 Y1 X2 Y2, click, picture). When it ends, by
// any path, it reports on standard output the text left on a graphics
// screen (read back from the glyphs), the mode left and the geometry.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "control/mouse.h"
#include "control/state.h"
#include "graphics/primitives.h"
#include "graphics/savegraph.h"
#include "graphics/text.h"
#include "graphics/videoselect.h"
#include "pc/bios/font.h"
#include "pc/bios/modes.h"
#include "pc/pc.h"

static bool selected = false;

// The character whose glyph fills cell (col, row), '?' for none.
static char cellcharacter(const pc::ModeGeometry& mode, int col, int row) {
  const pc::MachineBlock& m = pc::machine();
  uint8_t rows[16] = {};
  for (int y = 0; y < mode.cell_height; ++y) {
    const int offset = (row * mode.cell_height + y) * mode.row_bytes + col;
    for (int p = 0; p < 4; ++p) rows[y] |= pc::plane_byte(m.vram, p, static_cast<uint16_t>(offset));
  }
  for (int code = 32; code < 256; ++code) {
    const auto glyph = pc::bios::glyph(mode.cell_height, static_cast<uint8_t>(code));
    if (std::memcmp(glyph.data(), rows, glyph.size()) == 0) return static_cast<char>(code);
  }
  return '?';
}

static void reportscreentext() {
  const pc::ModeGeometry mode = pc::mode_geometry(pc::machine().video_mode);
  if (mode.kind != pc::ModeKind::planar) return;
  for (int row = 0; row < mode.rows; ++row) {
    std::string line;
    for (int col = 0; col < mode.columns; ++col) line += cellcharacter(mode, col, row);
    line.erase(line.find_last_not_of(' ') + 1);
    if (!line.empty()) std::printf("screen: %s\n", line.c_str());
  }
}

static void report() {
  std::fflush(stdout);
  std::printf("\n");
  reportscreentext();
  std::printf("mode left %d\n", pc::machine().video_mode);
  if (selected) {
    std::printf("geometry %d %dx%d rowbytes %d textrows %d cell %d map %d %d az %d %d el %d %d\n", g.videomode,
                g.scrwidth, g.scrheight, g.rowbytes, g.textrows, g.cellheight, g.mapright, g.mapbottom, g.azbarleft,
                g.azbarright, g.elbartop, g.elbarbottom);
  }
  std::fflush(stdout);
}

// Waits for button releases as the main loop does: right hides, left shows.
static void clickloop() {
  for (;;) {
    if (mousereleases(1).count) {
      mousehidecursor();
      std::printf("right release\n");
    }
    const MouseStatus left = mousereleases(0);
    if (left.count) {
      mouseshownow();
      std::printf("left release at %d %d, arrow %s\n", left.x, left.y, pointer.shown ? "shown" : "hidden");
      mousehidecursor();  // keeps the screen text report free of the arrow
      return;
    }
  }
}

// Pixels, lines, text and a saved and restored region, all with the arrow
// hidden around the drawing; the arrow is shown at the end.
static void picture() {
  mousehidecursor();
  selectwritemode2();
  for (int i = 0; i < 16; ++i)
    for (int d = 0; d < 8; ++d) gfx.plotpixel(20 + 12 * i + d, 20 + d, i);
  resetgc();
  for (int i = 0; i < 16; ++i) gfx.drawline(300, 150, 300 + 12 * (i - 8), 60, i, kReplace);
  gfx.drawline(20, 100, 220, 140, 10, kReplace);
  gfx.drawline(40, 40, 60, 200, 12, kReplace);
  puttext(2, 15, "Pixels, lines and text", 14);
  puttext(2, 16, "XOR text", 0x8B);
  putcell(30, 16, 'K', 4);
  SAVE_GRAPH(1, 260, 80, 340, 140);
  gfx.drawline(260, 80, 340, 140, 15, kReplace);
  gfx.drawline(260, 140, 340, 80, 15, kReplace);
  SAVE_GRAPH(2, 0, 0, 0, 0);
  mouseshowcursor();
  mousesetpos(120, 200);
  mouseshownow();
}

int program_main(int argc, char** argv) {
  std::atexit(report);
  reset_interaction_state(g);
  setmodegeometry(selectvideomode(argc > 1 ? std::atoi(argv[1]) : 0));
  selected = true;
  std::printf("selected %d\n", g.videomode);
  for (int i = 2; i < argc; ++i) {
    const std::string action = argv[i];
    if (action == "mouse") {
      mouseinit();
      std::printf("mousepresent %d\n", g.mousepresent);
    } else if (action == "save" && i + 4 < argc) {
      SAVE_GRAPH(1, std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3]), std::atoi(argv[i + 4]));
      i += 4;
      std::printf("saved\n");
    } else if (action == "click") {
      clickloop();
    } else if (action == "picture") {
      picture();
    }
  }
  return 0;
}
