// The menu engine: framed menus on the graphics screen in character cells,
// a highlight bar moved by the arrow keys, value fields and their editor.
#pragma once

#include <cstdint>

// A value field: at most 13 characters on the screen, 12 typed, and a NUL.
inline constexpr int kValueBytes = 14;
inline constexpr int kFieldCells = 13;
inline constexpr int kTypedChars = 12;
using ValueText = char[kValueBytes];

// Colour of the text on a highlight bar: exclusive-or (bit 7) of colour 6
// over the light grey bar.
inline constexpr int kMarkColour = 134;

// Return codes of MENUEDIT beside the item index (2..n - 1).
inline constexpr int kMenuFinished = -1;     // Enter or ESC with nothing typed
inline constexpr int kMenuCommitEnd = 20;    // + item: Enter, ESC or a blank ended the typing
inline constexpr int kMenuCommitF2 = 100;    // + item: F2 ended the typing
inline constexpr int kMenuF2 = 98;           // F2 with nothing typed

// Held between calls: where value texts begin (set by MENUDRAW), what was
// typed for the value being edited, and the item each routine highlighted
// last, so that a menu opens where it was left.
extern int16_t valuecol;
extern char editbuf[kValueBytes];
extern int16_t pickcursor, editcursor;

// labels[0] and [1] are title lines, labels[2..n-1] the items; item i sits
// on row `row` + i and shows values[i - 2].
void MENUDRAW(const char* const* labels, const ValueText* values, int n, int col, int row, int extra);
void MENUBOX(int x1, int y1, int x2, int y2, int colour);
void MENUITEMS(const char* const* labels, const ValueText* values, int col, int row, int n);
void MENUMARK(int col, int row, const char* text, int colour);
void MENUVALUE(const ValueText* values, int fieldcol, int row, int i);
void MENUCHAR(int col, int row, char ch, int colour);

// The chosen item (3..n - 1), or -1 for q, Q or ESC.
int MENUPICK(int col, int row, int n, const char* const* labels);
// One edit over the value fields (from column `valuecol`, MENUDRAW's);
// returns one of the codes above or the index of the item whose typed value
// is to be committed.
int MENUEDIT(int row, int n, ValueText* values);
