// The status panel: date, universal time, place, view and field of view in
// a block of text over the upper left of the map.
#pragma once

inline constexpr int kStatusNothing = 0;
inline constexpr int kStatusShow = 1;
inline constexpr int kStatusTakeDown = 2;

// Request 1 saves the screen beneath the panel and draws it, 2 puts the
// saved screen back, 0 does nothing. The caller keeps statshown.
void statuspanel(int request);
