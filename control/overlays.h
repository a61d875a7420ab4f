// What lies over the sky layers of the map: the status panel or an
// information box in the saved region, and the graphics cursor's cross on
// top of everything. An in-place change beneath them lifts them off first
// and puts them back after, so that the picture ends as a redraw of the same
// state would draw it.
#pragma once

// Takes the cross off, then the status panel when it is shown, else
// whatever region is saved (an information box, which then counts as
// closed).
void liftoverlays();

// Puts the status panel back when it counts as shown, then the cross.
void putbackoverlays();
