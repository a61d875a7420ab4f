// The graphics cursor: a light blue cross over the map, switched by G and
// moved by the arrow keys, F5..F8, Home, End, PgUp and PgDn.
#pragma once

#include "control/commands.h"

// Draws the cross at (x, y) once: shows or removes it.
void togglecross(int x, int y);

// The cross at the cursor drawn once while the cursor is on: taken off
// before a change of the screen beneath it, put back after.
void flipcross();

Then cursortoggle();  // G, g
Then cursorleft();
Then cursorright();
Then cursorup();
Then cursordown();
Then cursorcellleft();   // F5
Then cursorcellright();  // F7
Then cursorcellup();     // F8
Then cursorcelldown();   // F6
Then cursorcorner();     // End
Then cursorcentre();     // Home
Then cursortop();        // PgUp
Then cursorbottom();     // PgDn
