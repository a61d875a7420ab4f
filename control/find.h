// Find: the prompt that reads a name and the F key that runs it.
#pragma once

#include "control/commands.h"

// The find routine: prompts on the bottom row, reads the name into `nm` and
// searches for it (searchname, control/findsearch.h). On success `azimuth`
// and `elevation` point at the object; otherwise `elevation` holds one of
// the search's codes (or is left 0 when fewer than two characters were
// typed).
void findobject();

// The F and f keys: the find routine under a saved bottom strip, then a new
// picture or one of the messages.
Then findcommand();
