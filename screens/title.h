// The title screen: the program's name in block letters, its version, and
// a small solar system that turns until a key is pressed.
#pragma once

// Draws the name and the version in the graphics mode chosen at start-up.
void TITLE();
// Prints the key prompt and runs the animation until a key is waiting; the
// key is left in the keyboard buffer.
void PRESSKEY();
