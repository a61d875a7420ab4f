// The reader of the five catalogue files of epoch 2000.
#pragma once

#include <cstdint>

#include "data/files.h"

// The catalogue positions of the two special display classes.
inline constexpr int16_t kClass41Positions[] = {346, 490, 711, 712, 721, 892, 942, 1164, 1479, 1722, 2208};
inline constexpr int16_t kClass40Positions[] = {1487, 1879};

// Display class of the star at catalogue position `position`.
int16_t displayclass(int position, float magnitude);

// Fills stardata, starintmag, starxy, starvel, condata, starname and
// starnameind from the files, or ends the program naming the missing file.
void READSTARS();
