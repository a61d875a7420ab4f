// The choice of the graphics mode at start-up.
#pragma once

#include "control/modes.h"

// Chooses and sets the graphics mode for the command-line number (0: the
// automatic choice), binds the primitives for its row width and returns the
// screen it chose; the refused requests end the program with their messages.
VideoGeometry selectvideomode(int requested);
