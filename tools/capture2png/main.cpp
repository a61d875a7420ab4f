// capture2png: a capture file made by pixvault as a PNG picture, in the
// colours the display shows, w x 8 pixels wide and h rows high.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "capture/capturefile.h"
#include "frontend/frame.h"
#include "frontend/png_file.h"

namespace {

constexpr const char* kUsage = "usage: capture2png CAPTURE-FILE PNG-FILE";

int fail(const std::string& message) {
  std::fprintf(stderr, "capture2png: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::printf(
        "%s\n"
        "A capture file made by pixvault (the key p of kosmiran: map1, map2, ...) as\n"
        "a PNG picture in the colours the display shows.\n\n"
        "Example: capture2png \"$(kosmiran --where)/map1\" map1.png\n",
        kUsage);
    return 0;
  }
  if (argc != 3) return fail(kUsage);
  const std::string capture = argv[1];
  std::FILE* file = std::fopen(capture.c_str(), "rb");
  if (file == nullptr) return fail(capture + ": cannot be opened");
  CaptureHeader header;
  const char* problem = readcaptureheader(file, header);
  // Each plane block packed as rows of w bytes: the layout of a screen w x 8
  // pixels wide, so the display's own conversion colours it.
  const long width = capturewidth(header), height = captureheight(header);
  const auto blockbytes = static_cast<std::size_t>(width * height);
  std::vector<uint8_t> block(blockbytes);
  auto planes = std::make_unique<pc::PlaneWords>();
  for (int p = 0; problem == nullptr && p < 4; ++p) {
    if (std::fread(block.data(), 1, blockbytes, file) != blockbytes) problem = "It is cut short";
    for (std::size_t i = 0; problem == nullptr && i < blockbytes; ++i)
      pc::set_plane_byte(*planes, p, static_cast<uint16_t>(i), block[i]);
  }
  std::fclose(file);
  if (problem != nullptr) return fail(capture + ": " + problem);

  frontend::Frame frame;
  frame.width_px = static_cast<int>(width * 8);
  frame.height_px = static_cast<int>(height);
  frame.pixels.resize(static_cast<std::size_t>(frame.width_px) * frame.height_px);
  frontend::planar_to_rgb(*planes, frame.width_px, frame.height_px, frame.pixels);
  std::string error;
  if (!frontend::write_png(argv[2], frame, error)) return fail(std::string(argv[2]) + ": " + error);
  return 0;
}
