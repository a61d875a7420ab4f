// The mouse driver interface: detection, the pointer's hide count, buttons.
#pragma once

#include <cstdint>

struct MouseStatus {
  int16_t status, count, x, y;
};

extern MouseStatus ms;     // the last button query
extern MouseStatus mTrue;  // the driver's answer to the reset

MouseStatus mousereset();
// Detects the driver on the first call; on every call puts the pointer at the
// screen centre with the ranges of the screen in the state record.
void mouseinit();
void mousesetpos(int x, int y);
MouseStatus mousereleases(int button);  // 0 left, 1 right
void mousehidecursor();
void mouseshowcursor();
void mouseshownow();
