// PNG files of frames (libpng): the screenshots of a run, and reading them
// back for the tests that compare them with the planes.
#pragma once

#include <string>

#include "frontend/frame.h"

namespace frontend {

// Writes `frame` as a 4-bit palette PNG of the sixteen colours, or as an
// 8-bit RGB PNG when it holds others (a picture scaled down), through an
// OutputFile: a failure leaves the file that was at `path` as it was. On
// failure returns false with the reason in `error`.
bool write_png(const std::string& path, const Frame& frame, std::string& error);

// Reads a PNG (palette, grey, RGB or RGBA) into `frame` (alpha dropped).
bool read_png(const std::string& path, Frame& frame, std::string& error);

// Renders the machine's screen now and writes it to `path`; on failure prints
// "PATH: cannot write the screenshot: reason" on standard error and returns
// false (the caller ends the run with status 2).
bool write_screenshot(const std::string& path);

}  // namespace frontend
