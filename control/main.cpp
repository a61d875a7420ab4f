// The program entry of the planetarium.
#include "control/mainloop.h"
#include "control/startup.h"

int program_main(int argc, char** argv) {
  STARTUP(argc, argv);
  MAINLOOP();
}
