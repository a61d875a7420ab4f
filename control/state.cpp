// The one instance of the program state.
#include "control/state.h"

ProgramState g{};
