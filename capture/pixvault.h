// The routines of pixvault: saving a rectangle of the planar screen into a
// capture file and putting such a file back, straight on the adapter.
#pragma once

// Messages (standard output, at the BIOS cursor).
void printusage();
void printmoderefusal(int mode);

// Video BIOS: the current mode (INT 10h AH = 0Fh) and setting one (AH = 00h,
// or VESA 4F02h from 256 on); false when the VESA BIOS refuses the mode.
int getmode();
bool setmode(int mode);
// "WORKING..." at text row 20, columns 40 to 49, in exclusive-or.
void drawprogress(int colour);

// Operation 1: ncorners of x1, y1, x2, y2 were given on the command line.
void savescreen(const char* filename, int ncorners, const int* corners);

// Operation 2, steps up to the copy: puts the file on the screen moved by
// (dx, dy). Returns the video mode found before, or -1 when nothing was put.
int loadcapture(const char* filename, int dx, int dy);
// Operation 2 whole: loadcapture, then a key press brings the old mode back.
void restorescreen(const char* filename, int dx, int dy);
