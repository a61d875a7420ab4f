// The planar pixel primitives: a table of entry points bound once per video
// mode (80- or 100-byte rows), and the routines beside the table.
#pragma once

#include <cstdint>

// Write functions for the graphics controller's Data Rotate/Function Select.
inline constexpr int kReplace = 0x00;
inline constexpr int kXor = 0x18;

struct PixelRoutines {
  void (*putpixel)(int x, int y, int colour);
  void (*putpixelsync)(int x, int y, int colour);
  void (*plotpixel)(int x, int y, int colour);  // batch: caller selects write mode 2
  void (*drawline)(int x1, int y1, int x2, int y2, int colour, int function);
  void (*plotline)(int x1, int y1, int x2, int y2);  // batch: between selectlinecolour and endlines
  uint16_t (*getimage)(int x1, int y1, int x2, int y2, uint8_t* buffer);
  void (*putimage)(const uint8_t* buffer, int x, int y, int function);
};

// The bound set; every drawer calls through it.
extern PixelRoutines gfx;
// Bind the set for a row width of 80 or 100 bytes.
void bindprimitives(int rowbytes);

void clearscreen(int mode);
void resetgc();
void selectwritemode2();  // Mode register 02h, for a plotpixel batch
// Set/reset supplying `colour` in every plane under write function
// `function` (kReplace, kXor), for a plotline batch, and the registers back
// as drawline leaves them.
void selectlinecolour(int colour, int function);
void endlines();

// The mouse pointer sprite: its tip position in pixels and whether it is on
// the screen now. The mouse interface positions it directly.
struct PointerSprite {
  int16_t x, y;
  int16_t shown;
};
extern PointerSprite pointer;
// 4 shows, 16 hides, any other event bits move it by the motion counters.
void movepointer(uint16_t op);
