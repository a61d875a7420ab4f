// The command handlers of the main loop and what the loop does after each.
#pragma once

#include <cstdint>

// After a command: rebuild the picture, wait for the next command with the
// picture as it is, or carry out the command now in `lastkey` (a chained
// day step).
enum Then : uint8_t { REDRAW, INPLACE, NEXTCOMMAND };
using Command = Then (*)();

// Carries out `lastkey` and every command it chains to, each after the
// October 1582 gap rule. True when the picture must be rebuilt.
bool carryout();

// Turning, tilting and zooming.
Then turnright();
Then turnleft();
Then tiltup();
Then tiltdown();
Then zoomout();
Then zoomin();
Then zoommaximum();
Then zoomdefault();

// The planet boxes, the status panel and the screen capture.
Then boxesdefault();
Then boxestoggle();
Then mercurybox();
Then venusbox();
Then marsbox();
Then jupiterbox();
Then saturnbox();
Then uranusbox();
Then neptunebox();
Then plutobox();
Then allplanetboxes();
Then statusdefault();
Then statustoggle();
Then capturekey();

// The time keys.
Then hourforward();
Then hourback();
Then dayforward();
Then dayback();
Then monthforward();
Then monthback();
Then yearforward();
Then yearback();
Then centuryforward();
Then centuryback();
Then millenniumforward();
Then millenniumback();

// The menus and the help pages.
Then variablemenukey();
Then automationkey();
Then helpkey();
