// The automation menu: the step that the automatic mode repeats.
#pragma once

#include <cstdint>

// Opens the menu at (10, 5), sets `autoon` and returns the command word to
// repeat; after q, Q or ESC `autoon` is 0 and the word is 'D'.
uint16_t AUTOMENU();
