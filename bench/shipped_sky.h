// The benchmarks' start: the shipped data folder as the working directory,
// and the shipped settings with the arrays they ask for.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "control/state.h"
#include "data/arrays.h"
#include "data/settings.h"
#include "graphics/video.h"

// share/ of the source tree this file is in, or of KOSMIRAN_SOURCE when set.
inline void entershippeddata() {
  const char* source = std::getenv("KOSMIRAN_SOURCE");
  const auto root = source ? std::filesystem::path(source) : std::filesystem::path(__FILE__).parent_path().parent_path();
  std::filesystem::current_path(root / "share");
}

// The shipped settings read and their arrays allocated, in mode 18 so that
// the progress messages stay on the emulated screen.
inline void loadshippedsettings() {
  entershippeddata();
  setvideomode(18);
  g.scrwidth = 640;
  READINI();
  ALLOCDATA();
  ALLOCVIEW();
}
