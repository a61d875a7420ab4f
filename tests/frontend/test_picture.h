// A test picture drawn the way the programs draw: mode 18 set through INT 10h,
// pixels through the graphics controller's ports and adapter memory, text
// through the BIOS.
#pragma once

// Sets mode 18 and draws the picture; leaves the adapter in its default state.
void draw_test_picture();
