// The variable menu: the twelve values that define the sky shown, edited in
// a menu on the graphics screen and checked before they reach the state.
#pragma once

#include "screens/menu.h"

// Item i (2..13) of the menu shows valuetexts[i - 2].
inline constexpr int kVarItems = 14;
extern ValueText valuetexts[kVarItems - 2];

// Opens the menu with its first label at text cell (col, row) and runs it
// until the user finishes; the state holds every value committed.
void VARMENU(int col, int row);

// Reads `text` as the value of item i (the leading part that forms a
// number, 0 if none), brings it into the item's range and stores it.
void VARCOMMIT(int item, const char* text);
// Fills the value text of item i from the state; `opening` selects the
// precision shown when the menu opens (LT - UT has more digits then).
void VARTEXT(int item, bool opening);
