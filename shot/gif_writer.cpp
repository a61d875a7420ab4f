// Writing animated GIFs through giflib's encoder, one frame at a time.
#include "shot/gif_writer.h"

#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "frontend/frame.h"

namespace shot {
namespace {

constexpr int kColourBits = 4;  // sixteen colours

// GifErrorString gives null for a code it does not know, so the number itself becomes the message.
std::string gif_error(int code) {
  const char* text = GifErrorString(code);
  return text ? text : "GIF error " + std::to_string(code);
}

}  // namespace

GifWriter::~GifWriter() { abandon(); }

// gif_ is null whenever no animation is open, which makes a repeated call harmless. The encoder is
// closed before the unfinished file is dropped, and its result is ignored because the file is not
// kept.
void GifWriter::abandon() {
  if (!gif_) return;
  int code = 0;
  EGifCloseFile(gif_, &code);
  gif_ = nullptr;
  file_.abandon();
}

bool GifWriter::open(const std::string& path, int width_px, int height_px, int delay_cs, std::string& error) {
  abandon();
  const int fd = file_.open(path, error);
  if (fd < 0) return false;
  int code = 0;
  gif_ = EGifOpenFileHandle(fd, &code);
  // Without an encoder nothing else owns the descriptor, so it is closed here; after success
  // EGifCloseFile closes it.
  if (!gif_) {
    ::close(fd);
    file_.abandon();
    error = gif_error(code);
    return false;
  }
  width_px_ = width_px;
  height_px_ = height_px;
  delay_cs_ = delay_cs;
  // The size set here is the one add_frame requires of each frame. The zeros are not compared with
  // anything, since first_ makes the first frame a full one.
  shown_.assign(static_cast<std::size_t>(width_px) * height_px, 0);
  first_ = true;
  // Must come before the screen description, which writes the file's signature; the extension
  // blocks below belong to GIF89.
  EGifSetGifVersion(gif_, true);

  GifColorType colours[16];
  for (int i = 0; i < 16; ++i) {
    const uint32_t rgb = frontend::kEgaPalette[i];
    colours[i] = {static_cast<GifByteType>(rgb >> 16), static_cast<GifByteType>(rgb >> 8),
                  static_cast<GifByteType>(rgb)};
  }
  ColorMapObject* map = GifMakeMapObject(16, colours);
  const bool described = map && EGifPutScreenDesc(gif_, width_px, height_px, kColourBits, 0, map) == GIF_OK;
  // The encoder keeps its own copy of the map, so this one is freed whether or not the description
  // was written.
  GifFreeMapObject(map);
  // The application block that asks players to loop for ever.
  static const GifByteType kLoopName[] = "NETSCAPE2.0";
  static const GifByteType kLoopForEver[] = {1, 0, 0};
  const bool looped = described && EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
                      EGifPutExtensionBlock(gif_, 11, kLoopName) == GIF_OK &&
                      EGifPutExtensionBlock(gif_, 3, kLoopForEver) == GIF_OK &&
                      EGifPutExtensionTrailer(gif_) == GIF_OK;
  if (!looped) {
    // The error is read first, because abandon frees the encoder that holds it.
    error = gif_error(gif_->Error);
    abandon();
    return false;
  }
  return true;
}

bool GifWriter::add_frame(std::span<const uint8_t> indices, std::string& error) {
  const std::size_t row_bytes = static_cast<std::size_t>(width_px_);
  if (indices.size() != shown_.size()) {
    error = "a frame of another size";
    return false;
  }
  // The rows and then the columns in which this frame differs from the last.
  int top = 0, bottom = height_px_ - 1, left = 0, right = width_px_ - 1;
  if (!first_) {
    auto row_differs = [&](int y) {
      return std::memcmp(&indices[y * row_bytes], &shown_[y * row_bytes], row_bytes) != 0;
    };
    while (top < height_px_ && !row_differs(top)) ++top;
    if (top == height_px_) {
      // Nothing changed: one unchanged pixel keeps the frame and its time.
      top = bottom = left = right = 0;
    } else {
      while (!row_differs(bottom)) --bottom;
      // The bounds start crossed, so the first differing row sets both and later rows can only
      // widen them. With a width of 8, a row differing at 3 and 5 gives 3..5; a next row differing
      // only at 6 gives 3..6, four columns.
      left = width_px_;
      right = -1;
      for (int y = top; y <= bottom; ++y) {
        const uint8_t* now = &indices[y * row_bytes];
        const uint8_t* before = &shown_[y * row_bytes];
        int x = 0;
        while (x < left && now[x] == before[x]) ++x;
        left = std::min(left, x);
        x = width_px_ - 1;
        while (x > right && now[x] == before[x]) --x;
        right = std::max(right, x);
      }
    }
  }
  // put_rectangle takes its pixels from shown_, so the new picture must be there before the call.
  std::copy(indices.begin(), indices.end(), shown_.begin());
  first_ = false;
  return put_rectangle(left, top, right - left + 1, bottom - top + 1, error);
}

bool GifWriter::put_rectangle(int left, int top, int width, int height, std::string& error) {
  GraphicsControlBlock control{};
  // Each frame's pixels stay on the screen, which lets the next one carry only its changed
  // rectangle.
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = delay_cs_;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
  // The control block applies to the image that follows it, so it goes first; the null map selects
  // the file's common colour table.
  bool written = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_OK &&
                 EGifPutImageDesc(gif_, left, top, width, height, false, nullptr) == GIF_OK;
  for (int y = top; written && y < top + height; ++y) {
    // The encoder masks the pixels of the line in place: it gets the copy.
    written = EGifPutLine(gif_, &shown_[static_cast<std::size_t>(y) * width_px_ + left], width) == GIF_OK;
  }
  if (!written) {
    error = gif_error(gif_->Error);
    // One failed write ends the whole animation: a later close finds gif_ null and reports that
    // none is open.
    abandon();
  }
  return written;
}

bool GifWriter::close(std::string& error) {
  if (!gif_) {
    error = "no animation is open";
    return false;
  }
  int code = 0;
  const bool closed = EGifCloseFile(gif_, &code) == GIF_OK;
  // Cleared whatever the result, so the destructor does not close the encoder a second time.
  gif_ = nullptr;
  if (closed) return file_.commit(error);
  error = gif_error(code);
  file_.abandon();
  return false;
}

}  // namespace shot
