// Helpers of the capture tests: a recognisable picture in the planes, files
// made and read byte by byte, and capture files built by hand.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "capture/capturefile.h"
#include "capture/pixvault.h"
#include "pc/host.h"
#include "pc/machine.h"

namespace capture_test {

using Planes = pc::PlaneWords;

// A byte that differs between planes, neighbouring columns and rows, so a
// swapped plane or a shifted copy shows.
inline uint8_t patternbyte(int plane, int offset) {
  return static_cast<uint8_t>((offset * 37 + (offset >> 7) * 11 + plane * 89 + 1) ^ (plane << 6));
}

// A headless host that lets a test look at the screen while the program
// waits for a key.
class TestHost : public pc::Host {
 public:
  void (*onkeytest)() = nullptr;
  void poll(pc::Poll why) override {
    if (why == pc::Poll::key_test && onkeytest) onkeytest();
  }
  void shutdown(int) override {}
};

inline TestHost& testhost() {
  static TestHost host;
  static const bool on = [] {
    pc::MachineOptions options;
    options.headless = true;
    pc::power_on(options, &host);
    return true;
  }();
  (void)on;
  return host;
}

// Sets the mode on the test machine (which clears the screen).
inline void usemode(int mode) {
  testhost();
  setmode(mode);
}

// Sets the mode and fills the whole of every plane.
inline void showpattern(int mode) {
  usemode(mode);
  auto& planes = pc::machine().vram;
  for (int p = 0; p < 4; ++p)
    for (int i = 0; i < pc::kPlaneBytes; ++i) pc::set_plane_byte(planes, p, static_cast<uint16_t>(i), patternbyte(p, i));
}

inline std::unique_ptr<Planes> copyplanes() { return std::make_unique<Planes>(pc::machine().vram); }

inline std::vector<uint8_t> readfile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writefile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline int16_t headerword(const std::vector<uint8_t>& file, int index) {
  return static_cast<int16_t>(file.at(2 * index) | (file.at(2 * index + 1) << 8));
}

// The header followed by `body_bytes` bytes counting up from `seed`.
inline std::vector<uint8_t> capturefile(CaptureHeader h, long body_bytes, uint8_t seed = 1) {
  std::vector<uint8_t> bytes;
  for (int16_t v : {h.x1, h.y1, h.x2, h.y2, h.mode}) {
    bytes.push_back(static_cast<uint8_t>(v));
    bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
  }
  for (long i = 0; i < body_bytes; ++i) bytes.push_back(static_cast<uint8_t>(seed + i));
  return bytes;
}

inline bool fileexists(const std::string& path) { return std::filesystem::exists(path); }

}  // namespace capture_test
