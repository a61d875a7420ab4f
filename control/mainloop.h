// The main loop of the sky picture: redraw, wait for a command, carry it out.
#pragma once

#include <cstdint>

// Runs until the quit, which ends the program.
[[noreturn]] void MAINLOOP();
// The whole picture from the state, in its fixed order of steps.
void redraw();
// The help hint on the bottom text row.
void drawmessageline();
// Waits for the next command from the keyboard, the mouse or the automatic
// mode and leaves it in `lastkey`.
void waitcommand();
// The pause before an automatic step: a busy wait of `ticks` milliseconds on
// the run-time's clock, cut short by a stop key (which ends the mode).
void pause(int32_t ticks);
