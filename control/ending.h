// The ways the program ends from the sky picture and before it, and the
// window's close button, which takes the one that fits the phase.
#pragma once

// The quit of the sky picture: start mode back, mouse driver reset, settings
// written; does not return.
[[noreturn]] void QUIT();
// The end before the first picture: start mode back, nothing written.
[[noreturn]] void endbeforepicture();
// Closing the window: before `enterpicturephase` as endbeforepicture, after
// it as QUIT.
void installclosehandler();
void enterpicturephase();
