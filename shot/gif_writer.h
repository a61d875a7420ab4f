// Animated GIF files of 16-colour frames (giflib): the EGA palette as the
// colour table, and each frame after the first only as the rectangle that
// changed, drawn over the frame before it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "frontend/output_file.h"

struct GifFileType;

namespace shot {

class GifWriter {
 public:
  GifWriter() = default;
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;
  // An animation still open is abandoned: its file is removed and a file
  // that was at its path before stays as it was.
  ~GifWriter();

  // Each call returns false with the reason in `error` when it fails.
  // Starts the file: a `width_px` x `height_px` screen, each frame shown
  // for `delay_cs` hundredths of a second, the whole played in a loop. The
  // frames go into an unfinished file (frontend::OutputFile) that takes the
  // place of `path` at close.
  bool open(const std::string& path, int width_px, int height_px, int delay_cs, std::string& error);
  // One frame of palette indices 0..15, row by row.
  bool add_frame(std::span<const uint8_t> indices, std::string& error);
  // Ends the file and puts it at its path; false (and the file removed)
  // when it could not be written.
  bool close(std::string& error);

 private:
  bool put_rectangle(int left, int top, int width, int height, std::string& error);
  void abandon();

  GifFileType* gif_ = nullptr;
  frontend::OutputFile file_;
  int width_px_ = 0, height_px_ = 0, delay_cs_ = 0;
  std::vector<uint8_t> shown_;  // the picture as the frames so far leave it
  bool first_ = true;
};

}  // namespace shot
