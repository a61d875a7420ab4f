// Screenshots of end-to-end runs read back, each failed read reported.
#include "tests/frontend/shots.h"

#include <gtest/gtest.h>

#include <sstream>

#include "frontend/png_file.h"

// Turns PNGs named by a path or by a script's shot lines into frames; a failed read still yields a
// frame, so positions keep matching the script.
frontend::Frame read_frame(const std::string& path) {
  frontend::Frame frame;
  std::string error;
  EXPECT_TRUE(frontend::read_png(path, frame, error)) << path << ": " << error;
  return frame;
}

std::vector<frontend::Frame> script_shots(const std::string& directory, const std::string& script) {
  std::vector<frontend::Frame> shots;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    // Only a line starting with "shot " matches; "shot a.png" gives "a.png".
    if (line.rfind("shot ", 0) == 0) shots.push_back(read_frame(directory + "/" + line.substr(5)));
  }
  return shots;
}
