// The planetarium's three screen sizes: which one a video mode gets, and
// the screen and layout of each.
#pragma once

#include <cstdint>

// Mode 16 is 640 x 350, mode 18 640 x 480; 258 and the non-standard modes
// 20..255 are 800 x 600. The value indexes the per-size tables.
enum ScreenSize { kScreen640x350, kScreen640x480, kScreen800x600 };
ScreenSize screensize(int videomode);

// The screen a chosen video mode gives.
struct VideoGeometry {
  int16_t videomode, scrwidth, scrheight, rowbytes, textrows, cellheight;
};
VideoGeometry videogeometry(int videomode);

// Stores the chosen mode's screen and the map and bar layout of its size in
// the state record.
void setmodegeometry(const VideoGeometry& chosen);
