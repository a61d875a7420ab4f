// The redraw stage: the whole picture from the program state, in the fixed
// order of its steps. Every drawing part of the picture is called from here.
#include <cmath>

#include "astro/calendar.h"
#include "control/mainloop.h"
#include "control/mouse.h"
#include "control/state.h"
#include "pc/pc.h"

void redraw() {
  g.statshown = 0;
  g.condrawn = 0;
  g.labdrawn = 0;
  g.julday = DAYNUMBER(g.year, g.month, g.day);  // step 3
  g.objsel = 10000;                              // nothing identified yet
  picturetime();                                 // step 10
  // Until the sky is drawn: the date line as text.
  pc::print("%s %d/%d/%.0f %02d%02d LT\n", dayname[weekday(g.julday)], g.month, g.day,
            std::trunc(g.year), static_cast<int>(g.hour), static_cast<int>(g.minute));
  mouseshowcursor();  // step 21
}
