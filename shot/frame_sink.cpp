// The frames of a run as PNG files, written as every headless run writes
// its screenshots, or as the frames of one GIF.
#include "shot/frame_sink.h"

#include <vector>

#include "frontend/frame.h"
#include "frontend/png_file.h"
#include "pc/pc.h"
#include "shot/gif_writer.h"
#include "shot/options.h"

namespace shot {
namespace {

// Each add writes a complete PNG, so finish has nothing left to do. The request is held by
// reference and must outlive the sink.
class PngSink final : public FrameSink {
 public:
  PngSink(const ShotRequest& r, std::filesystem::path base) : request_(r), base_(std::move(base)) {}

  bool add(int number, std::string& error) override {
    const std::string name = frame_name(request_.output, request_.output_kind, number);
    frontend::render_screen(pc::machine(), frame_);
    std::string reason;
    // The sink joins the name to the starting folder because main moves into its private folder
    // before the frames are drawn. An absolute name replaces base_ in the join.
    if (frontend::write_png((base_ / name).string(), frame_, reason)) return true;
    error = "cannot write " + name + ": " + reason;
    return false;
  }
  bool finish(std::string&) override { return true; }

 private:
  const ShotRequest& request_;
  std::filesystem::path base_;
  frontend::Frame frame_;
};

// One animation spans the whole run: frame 1 opens the writer, later frames append to it, and
// finish puts the file at its final path. A sink destroyed before finish leaves no partial GIF,
// since the writer's destructor removes it.
class GifSink final : public FrameSink {
 public:
  GifSink(const ShotRequest& r, std::filesystem::path base) : request_(r), base_(std::move(base)) {}

  bool add(int number, std::string& error) override {
    const pc::MachineBlock& m = pc::machine();
    const pc::ModeGeometry g = frontend::shown_geometry(m.video_mode);
    if (g.kind != pc::ModeKind::planar) {
      error = request_.output + ": the screen is not in a graphics mode";
      return false;
    }
    std::string reason;
    if (number == 1) {
      // The writer counts in hundredths of a second, so 100 ms becomes 10. The option accepts
      // multiples of ten, so the division loses nothing.
      if (!writer_.open((base_ / request_.output).string(), g.width_px, g.height_px, request_.delay_ms / 10,
                        reason))
        return failed(reason, error);
      indices_.resize(static_cast<std::size_t>(g.width_px) * g.height_px);
    }
    frontend::planar_to_indices(m.vram, g.width_px, g.height_px, indices_);
    // failed() always returns false, so the right side fills in the error and also gives the
    // result.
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
