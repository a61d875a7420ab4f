// The three help pages of the text mode: built into text pages 1 to 3 of
// the adapter and shown by copying one of them over the visible page 0.
#pragma once

#include <cstdint>

inline constexpr int kHelpPages = 3;

// Writes the three pages; called after every switch into text mode 3 that
// leads to them.
void HELPBUILD();
// Writes `text` at (row, col) of text page `page`, each character with
// `attribute`; nothing else of the page is touched, nothing beyond it.
void HELPTEXT(int row, int col, const char* text, uint8_t attribute, int page);
// Copies text page `page` (1..3) over the visible page 0.
void HELPSHOW(int page);
// Shows the pages from `page` on until the user leaves: with `quitflag` set
// to 'q' to leave the program, or with it untouched (F2) to run the map.
void HELPBROWSE(int page);
