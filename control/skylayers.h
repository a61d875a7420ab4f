// The switchable layers of the sky picture: constellation figures, their
// labels and the RA/DEC grid, drawn in a redraw and toggled in place.
#pragma once

#include "control/commands.h"

// Redraw steps 14 to 16: the grid, the figures and the labels, as the
// defaults ask.
void drawskylayers();

Then constellationdefault();  // C
Then constellationtoggle();   // c
Then allconstellations();     // Alt-C
Then labeldefault();          // L
Then labeltoggle();           // l
Then griddefaultkey();        // R
Then gridtoggle();            // r
