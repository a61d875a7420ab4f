// Text on the graphics screen by character cells, through the video BIOS.
#pragma once

void setcursor(int col, int row);
void puttext(int col, int row, const char* text, int colour);
void putcell(int col, int row, char ch, int attr);
