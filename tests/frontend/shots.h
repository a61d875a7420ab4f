// The PNGs that the programs under test write, read back as frames.
#pragma once

#include <string>
#include <vector>

#include "frontend/frame.h"

// The picture at `path`; a file that does not read is a test failure.
frontend::Frame read_frame(const std::string& path);

// The pictures that the script's "shot NAME" lines wrote in `directory`, in
// the script's order.
std::vector<frontend::Frame> script_shots(const std::string& directory, const std::string& script);
