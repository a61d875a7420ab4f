// Decoding a GIF with giflib and drawing its frames one over the other.
#include "tests/shot/gif_frames.h"

#include <gif_lib.h>

#include <cstring>

// Decodes a whole GIF with giflib and replays it, so that tests can check both the stored
// rectangles and the picture they build up. One screen, black at the start, lives through the
// loop: a frame is painted over it and the result is copied into that frame. A failure returns
// early with `error` set and `read` still false.
GifFile read_gif(const std::string& path) {
  GifFile out;
  int code = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &code);
  if (!gif) {
    out.error = GifErrorString(code);
    return out;
  }
  if (DGifSlurp(gif) != GIF_OK || !gif->SColorMap) {
    out.error = GifErrorString(gif->Error);
    DGifCloseFile(gif, &code);
    return out;
  }
  out.width = gif->SWidth;
  out.height = gif->SHeight;
  for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
    const GifColorType c = gif->SColorMap->Colors[i];
    out.palette.push_back(static_cast<uint32_t>(c.Red << 16 | c.Green << 8 | c.Blue));
  }
  frontend::Frame screen{out.width, out.height,
                         std::vector<uint32_t>(static_cast<size_t>(out.width) * out.height, 0)};
  for (int n = 0; n < gif->ImageCount; ++n) {
    const SavedImage& image = gif->SavedImages[n];
    for (int e = 0; e < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& block = image.ExtensionBlocks[e];
      if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
          std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0)
        out.loops = true;
    }
    GraphicsControlBlock control{};
    DGifSavedExtensionToGCB(gif, n, &control);
    GifFrame frame{image.ImageDesc.Left, image.ImageDesc.Top, image.ImageDesc.Width, image.ImageDesc.Height,
                   control.DelayTime, {}};
    // Checked before painting, as the index below has no bound of its own: a frame 8 wide at left
    // 10 on a 16 wide screen would run two pixels into the next row.
    if (frame.left + frame.width > out.width || frame.top + frame.height > out.height) {
      out.error = "frame " + std::to_string(n) + " lies outside the screen";
      DGifCloseFile(gif, &code);
      return out;
    }
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x) {
        const int index = image.RasterBits[y * frame.width + x];
        screen.pixels[static_cast<size_t>(frame.top + y) * out.width + frame.left + x] = out.palette.at(index);
      }
    // A copy, since the next frame is painted over this same screen.
    frame.picture = screen;
    out.frames.push_back(std::move(frame));
  }
  DGifCloseFile(gif, &code);
  out.read = true;
  return out;
}
