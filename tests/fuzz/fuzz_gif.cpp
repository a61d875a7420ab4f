// Fuzz target: the GIF writer. The input is a small screen size, a delay
// and frames of 16-colour pixels; the file written is read back with
// giflib's decoder, and every frame drawn over the ones before must be
// exactly the frame given, with its delay, the loop and the palette.
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/frame.h"
#include "shot/gif_writer.h"
#include "tests/fuzz/scratch.h"
#include "tests/shot/gif_frames.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setup(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int width = 1 + data[0] % 40, height = 1 + data[1] % 30, delay_cs = data[2];
  data += 3, size -= 3;
  // Each frame: a run of the input's pixels (low nibble), then the frame
  // before with a rectangle of one colour drawn over it, as frames of a
  // time-lapse change; the high bits choose which.
  const std::size_t pixels = static_cast<std::size_t>(width) * height;
  std::vector<std::vector<uint8_t>> frames;
  std::vector<uint8_t> frame(pixels, 0);
  do {  // at least one frame, as every animation has
    if (frames.empty() || data[0] & 0x80) {
      for (std::size_t i = 0; i < pixels; ++i) frame[i] = size > 0 ? data[i % size] & 15 : 0;
      const std::size_t used = std::min(size, pixels);
      data += used, size -= used;
    } else if (size >= 4) {
      const int left = data[0] % width, top = data[1] % height;
      const int right = left + data[2] % (width - left), bottom = top + data[3] % (height - top);
      const uint8_t colour = static_cast<uint8_t>(data[1] >> 4);
      for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) frame[static_cast<std::size_t>(y) * width + x] = colour;
      data += 4, size -= 4;
    } else {
      data += size, size = 0;  // an unchanged frame
    }
    frames.push_back(frame);
  } while (size > 0 && frames.size() < 12);

  shot::GifWriter writer;
  std::string error;
  if (!writer.open("f.gif", width, height, delay_cs, error)) fuzz::broken("a GIF that cannot be opened");
  for (const std::vector<uint8_t>& f : frames)
    if (!writer.add_frame(f, error)) fuzz::broken("a frame that cannot be added");
  if (!writer.close(error)) fuzz::broken("a GIF that cannot be closed");

  const GifFile gif = read_gif("f.gif");
  if (!gif.read) fuzz::broken("a GIF that does not read back");
  if (gif.width != width || gif.height != height) fuzz::broken("another screen size");
  if (gif.palette != std::vector<uint32_t>(frontend::kEgaPalette.begin(), frontend::kEgaPalette.end()))
    fuzz::broken("another palette");
  if (!gif.loops) fuzz::broken("no loop");
  if (gif.frames.size() != frames.size()) fuzz::broken("another number of frames");
  for (std::size_t n = 0; n < frames.size(); ++n) {
    if (gif.frames[n].delay_cs != delay_cs) fuzz::broken("another delay");
    const std::vector<uint32_t>& shown = gif.frames[n].picture.pixels;
    if (shown.size() != pixels) fuzz::broken("a frame of another size");
    for (std::size_t i = 0; i < pixels; ++i)
      if (shown[i] != frontend::kEgaPalette[frames[n][i]]) fuzz::broken("a pixel read back as another colour");
  }
  return 0;
}
