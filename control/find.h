// Find: a planet, the Sun, the Moon, a constellation or a star typed by
// name, and the view turned to it.
#pragma once

#include "control/commands.h"

// Characters `nm` holds, the terminating zero not counted.
inline constexpr int kNameChars = 50;

// Codes the find routine leaves in `elevation` when it does not turn the
// view: all above 90, the highest a real elevation can be.
inline constexpr double kBodyBelowHorizon = 94;
inline constexpr double kMoonBelowHorizon = 96;
inline constexpr double kObjectBelowHorizon = 97;
inline constexpr double kNotRecognized = 112;

// The find routine: prompts on the bottom row, reads the name into `nm`,
// searches bodies, constellations and star names in that order, and on
// success points `azimuth` and `elevation` at the object. Otherwise
// `elevation` holds one of the codes above (or is left 0 when fewer than two
// characters were typed).
void findobject();

// The search of the find routine over the n characters in `nm`: bodies,
// constellations by full name and abbreviation, then the find list; the
// first match wins and its direction is taken as above.
void searchname(int n);

// The F and f keys: the find routine under a saved bottom strip, then a new
// picture or one of the messages.
Then findcommand();
