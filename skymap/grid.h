// The RA/DEC grid of the displayed date: dotted hour circles and parallels
// with their labels, in exclusive-or.
#pragma once

// Draws the grid over the map in its own colours (a second call with the
// same view removes it).
void GRID();

// The two line families over the sky area of the field, in degrees.
void gridmeridians(double decmin, double decmax, double ramin, double ramax);
void gridparallels(double decmin, double decmax, double ramin, double ramax);
