// Constellation figures: lines between the figure stars of one constellation
// or of all those in view, clipped to the map and the horizon, in exclusive-or.
#pragma once

// One figure (sel below ncons) or every constellation listed in viscon.
void drawfigures(int sel);
void drawfigure(int c);
// One figure line, clipped to the map rectangle and to the horizon border.
void figureline(int x1, int y1, int x2, int y2, int colour);
