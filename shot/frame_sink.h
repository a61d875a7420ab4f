// Where the frames of a run go: one PNG, numbered PNGs, or one animated GIF.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "shot/request.h"

namespace shot {

class FrameSink {
 public:
  virtual ~FrameSink() = default;
  // Frame `number` (from 1): the machine's screen as shown now. On failure
  // `error` names the file and the reason.
  virtual bool add(int number, std::string& error) = 0;
  // After the last frame.
  virtual bool finish(std::string& error) = 0;
};

// The sink of the request's output; relative names are taken from `base`
// (the folder the command was started in).
std::unique_ptr<FrameSink> make_frame_sink(const ShotRequest& request, const std::filesystem::path& base);

}  // namespace shot
