// Pointing and identification: the graphics cursor and its keys, the hit
// tests of an execute (name area, the two bars, the right edge, the sky),
// the name of the nearest object and its information box.
#pragma once

#include <cstdint>

#include "control/commands.h"
#include "control/state.h"

// A left-button release, carried through the command table as a key word
// that no keyboard gives (scan code FFh), so that it can ask for a redraw
// like any command.
inline constexpr uint8_t kMouseClickScan = 0xFF;
inline constexpr uint16_t kMouseClickKey = kMouseClickScan << 8;

// `objsel` values from 5000 up name nothing (kNoObject is the usual one).
inline constexpr int kObjectLimit = 5000;

// Draws the light blue cross at (x, y) once: shows or removes it.
void togglecross(int x, int y);

// The cross at the cursor drawn once while the cursor is on: taken off
// before a change of the screen beneath it, put back after.
void flipcross();

// The object nearest to (x, y) within a city-block distance of 4 pixels
// among the bodies and the first n visible stars, named on the message line.
// Returns a star index, -1 - i for body i, or kNoObject.
int identify(int x, int y, int n);

// Right ascension, declination, magnitude or distance of an `objsel` object
// below kObjectLimit, on four rows over the lower left of the map.
void infobox(int object);

enum class Pointer { keyboard, mouse };
// What an Enter at the graphics cursor or a click at the mouse pointer does
// at (x, y).
Then execute(int x, int y, Pointer source);

Then cursortoggle();  // G, g
Then executekey();    // Enter
Then mouseclick();    // a left-button release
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
