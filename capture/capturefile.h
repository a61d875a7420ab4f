// The capture file: a 10-byte header (corners and video mode) and four plane
// blocks, with the checks a file from outside must pass before it is used.
#pragma once

#include <cstdint>
#include <cstdio>

struct CaptureHeader {
  int16_t x1, y1, x2, y2;  // byte columns and pixel rows, x1 <= x2, y1 <= y2
  int16_t mode;            // BIOS video mode the screen was captured in
};

inline constexpr int kCaptureHeaderBytes = 10;
// One plane block must fit a 64 KiB segment buffer.
inline constexpr long kMaxPlaneBlockBytes = 65535;

inline long capturewidth(const CaptureHeader& h) { return long{h.x2} - h.x1 + 1; }
inline long captureheight(const CaptureHeader& h) { return long{h.y2} - h.y1 + 1; }

// The 16-colour four-plane modes: 16 and 18 (80-byte rows), 20 and above
// (the 800-pixel mode, 100-byte rows); 19 is the one-plane 256-colour mode.
inline bool isplanarmode(int mode) { return mode >= 16 && mode != 19; }
inline int rowbytesformode(int mode) { return mode <= 18 ? 80 : 100; }
inline int screenrowsformode(int mode) { return mode == 16 ? 350 : mode <= 18 ? 480 : 600; }

// Writes the header little-endian; false when the write fails.
bool writecaptureheader(std::FILE* file, const CaptureHeader& header);

// Reads and checks the header of a file opened for binary reading and leaves
// the file at plane 0. Returns why the file cannot be used, or nullptr.
const char* readcaptureheader(std::FILE* file, CaptureHeader& header);
