// The time keys: date and time steps, chaining into a day step where the
// calendar needs one.
#include "astro/calendar.h"
#include "control/commands.h"
#include "control/state.h"

namespace {

// A step that ends in a day step hands it to the loop as the next command,
// so the gap rule is applied to the date in between.
Then chain(int daydir) {
  if (daydir == 0) return REDRAW;
  g.lastkey = daydir > 0 ? 'D' : 'd';
  return NEXTCOMMAND;
}

}  // namespace

Then hourforward() { return chain(hourstep(1)); }
Then hourback() { return chain(hourstep(-1)); }
Then dayforward() { return daystep(1), REDRAW; }
Then dayback() { return daystep(-1), REDRAW; }
Then monthforward() { return monthstep(1), REDRAW; }
Then monthback() { return monthstep(-1), REDRAW; }
Then yearforward() { return chain(yearstep(1)); }
Then yearback() { return chain(yearstep(-1)); }
Then centuryforward() { return chain(centurystep(1, 100)); }
Then centuryback() { return chain(centurystep(-1, 100)); }
Then millenniumforward() { return chain(centurystep(1, 1000)); }
Then millenniumback() { return chain(centurystep(-1, 1000)); }
