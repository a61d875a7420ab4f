// Start-up: from the command line to the first picture.
#pragma once

// Everything the main loop needs, in its fixed order; returns with the
// graphics mode set and the mouse initialised.
void STARTUP(int argc, char** argv);
