// The frames of a run as PNG files, written as every headless run writes
// its screenshots, or as the frames of one GIF; with --caption each has the
// caption strip under the screen.
#include "shot/frame_sink.h"

#include <algorithm>
#include <vector>

#include "frontend/frame.h"
#include "frontend/png_file.h"
#include "pc/pc.h"
#include "shot/caption.h"
#include "shot/gif_writer.h"
#include "shot/options.h"

namespace shot {
namespace {

// The caption strips of a run's frames, or none: every frame's strip has the
// rows of the first, so that all frames have one size.
class Captions {
 public:
  explicit Captions(const ShotRequest& r) : request_(r) {}
  // The strip of the picture now drawn on a screen of this mode.
  std::vector<uint8_t> strip(const pc::ModeGeometry& g) {
    if (!request_.caption) return {};
    CaptionStrip strip = caption_strip(g.width_px, g.cell_height, request_.place, rows_);
    rows_ = strip.rows;
    return std::move(strip.pixels);
  }

 private:
  const ShotRequest& request_;
  int rows_ = 0;
};

class PngSink final : public FrameSink {
 public:
  PngSink(const ShotRequest& r, std::filesystem::path base) : request_(r), captions_(r), base_(std::move(base)) {}

  bool add(int number, std::string& error) override {
    const std::string name = frame_name(request_.output, request_.output_kind, number);
    const pc::MachineBlock& m = pc::machine();
    frontend::render_screen(m, frame_);
    for (const uint8_t index : captions_.strip(frontend::shown_geometry(m.video_mode)))
      frame_.pixels.push_back(frontend::kEgaPalette[index]);
    frame_.height_px = static_cast<int>(frame_.pixels.size() / static_cast<std::size_t>(frame_.width_px));
    std::string reason;
    if (frontend::write_png((base_ / name).string(), frame_, reason)) return true;
    error = "cannot write " + name + ": " + reason;
    return false;
  }
  bool finish(std::string&) override { return true; }

 private:
  const ShotRequest& request_;
  Captions captions_;
  std::filesystem::path base_;
  frontend::Frame frame_;
};

class GifSink final : public FrameSink {
 public:
  GifSink(const ShotRequest& r, std::filesystem::path base) : request_(r), captions_(r), base_(std::move(base)) {}

  bool add(int number, std::string& error) override {
    const pc::MachineBlock& m = pc::machine();
    const pc::ModeGeometry g = frontend::shown_geometry(m.video_mode);
    if (g.kind != pc::ModeKind::planar) {
      error = request_.output + ": the screen is not in a graphics mode";
      return false;
    }
    std::string reason;
    const std::vector<uint8_t> strip = captions_.strip(g);
    const std::size_t screen = static_cast<std::size_t>(g.width_px) * g.height_px;
    if (number == 1) {
      const int height = g.height_px + static_cast<int>(strip.size() / static_cast<std::size_t>(g.width_px));
      if (!writer_.open((base_ / request_.output).string(), g.width_px, height, request_.delay_ms / 10, reason))
        return failed(reason, error);
      indices_.resize(screen + strip.size());
    }
    frontend::planar_to_indices(m.vram, g.width_px, g.height_px, indices_);
    std::copy(strip.begin(), strip.end(), indices_.begin() + static_cast<std::ptrdiff_t>(screen));
    return writer_.add_frame(indices_, reason) || failed(reason, error);
  }

  bool finish(std::string& error) override {
    std::string reason;
    return writer_.close(reason) || failed(reason, error);
  }

 private:
  bool failed(const std::string& reason, std::string& error) const {
    error = "cannot write " + request_.output + ": " + reason;
    return false;
  }

  const ShotRequest& request_;
  Captions captions_;
  std::filesystem::path base_;
  GifWriter writer_;
  std::vector<uint8_t> indices_;
};

}  // namespace

std::unique_ptr<FrameSink> make_frame_sink(const ShotRequest& request, const std::filesystem::path& base) {
  // Single and numbered PNGs share a sink, because frame_name already tells them apart.
  if (request.output_kind == OutputKind::gif) return std::make_unique<GifSink>(request, base);
  return std::make_unique<PngSink>(request, base);
}

}  // namespace shot
