// The star field: which catalogue stars are up, which are in the field, and
// their symbols on the map.
#pragma once

#include "data/arrays.h"

// The whole star pass of a redraw: a full pass (proper motion and horizon
// test for the whole catalogue) when datechanged is set, else a fast pass
// over the stars the last full pass kept. Fills vistar, nvisstars, viscon.
void drawstars();

// Draws count records of a vistar list with the star symbols.
void plotstars(const VisStar* list, int count);

// Entries of stararr and tempstar that the last full pass stored: the stars
// it kept above the horizon (at most 1400).
extern int nabove;
