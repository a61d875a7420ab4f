// The VESA BIOS extension as far as the adapter profiles offer it: 4F00h
// (controller information), 4F01h (mode information), 4F02h (set mode).
#include <algorithm>
#include <cstring>

#include "pc/bios/modes.h"
#include "pc/bios/video.h"

namespace pc::bios {
namespace {

constexpr uint16_t kVesaOk = 0x004F;
constexpr uint16_t kVesaFailed = 0x014F;
constexpr std::size_t kInfoBytes = 512;
constexpr std::size_t kModeInfoBytes = 256;
// Where the controller information keeps its OEM string and its mode list.
// The far pointers at offsets 6 and 14 hold these offsets into the caller's
// buffer (segment 0): this machine has no ROM to point into.
constexpr std::size_t kOemOffset = 256;
constexpr std::size_t kModeListOffset = 288;

bool has_vesa(AdapterProfile p) {
  return p == AdapterProfile::vesa || p == AdapterProfile::vesa_without_102 ||
         p == AdapterProfile::vesa_102_unsupported;
}

// Writes into the caller's buffer, never past its end.
void put(std::span<uint8_t> buffer, std::size_t offset, const void* data, std::size_t size) {
  if (offset >= buffer.size()) return;
  std::memcpy(buffer.data() + offset, data, std::min(size, buffer.size() - offset));
}
void put16(std::span<uint8_t> buffer, std::size_t offset, uint16_t value) {
  const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
  put(buffer, offset, bytes, 2);
}

void controller_info(AdapterProfile profile, std::span<uint8_t> buffer) {
  std::fill_n(buffer.begin(), std::min(buffer.size(), kInfoBytes), uint8_t{0});
  put(buffer, 0, "VESA", 4);
  put16(buffer, 4, 0x0102);  // version 1.2
  put16(buffer, 6, kOemOffset);
  put16(buffer, 14, kModeListOffset);
  put16(buffer, 18, 4);  // 256 KiB of display memory, in 64 KiB blocks
  static constexpr char kOem[] = "KOSMIRAN PC adapter";
  put(buffer, kOemOffset, kOem, sizeof kOem);
  std::size_t at = kModeListOffset;
  if (profile != AdapterProfile::vesa_without_102) {
    put16(buffer, at, kModeVesa102);
    at += 2;
  }
  put16(buffer, at, 0xFFFF);
}

void mode_info_102(bool hardware_support, std::span<uint8_t> buffer) {
  std::fill_n(buffer.begin(), std::min(buffer.size(), kModeInfoBytes), uint8_t{0});
  // Attributes: 1 supported by the hardware, 2 extended information,
  // 4 BIOS text output, 8 colour, 16 graphics.
  put16(buffer, 0, hardware_support ? 0x1F : 0x1E);
  const uint8_t window_a = 7;  // exists, readable, writable
  put(buffer, 2, &window_a, 1);
  put16(buffer, 4, 64);  // window granularity, KiB
  put16(buffer, 6, 64);  // window size, KiB
  put16(buffer, 8, 0xA000);
  const ModeGeometry g = mode_geometry(kModeVesa102);
  put16(buffer, 16, static_cast<uint16_t>(g.row_bytes));
  put16(buffer, 18, static_cast<uint16_t>(g.width_px));
  put16(buffer, 20, static_cast<uint16_t>(g.height_px));
  // char width, char height, planes, bits per pixel, banks, memory model (planar), bank size, pages, reserved
  const uint8_t layout[] = {8, static_cast<uint8_t>(g.cell_height), 4, 4, 1, 3, 0, 0, 1};
  put(buffer, 22, layout, sizeof layout);
}

}  // namespace

void vesa_call(MachineBlock& m, Registers& regs) {
  if (!has_vesa(m.profile)) return;  // no VESA BIOS: AX comes back as it went in
  const bool offers_102 = m.profile != AdapterProfile::vesa_without_102;
  switch (regs.al()) {
    case 0x00:
      controller_info(m.profile, regs.buffer);
      regs.ax = kVesaOk;
      break;
    case 0x01:
      if (offers_102 && (regs.cx & 0x1FF) == kModeVesa102) {
        mode_info_102(m.profile == AdapterProfile::vesa, regs.buffer);
        regs.ax = kVesaOk;
      } else {
        regs.ax = kVesaFailed;
      }
      break;
    case 0x02: {
      const uint16_t mode = regs.bx & 0x1FF;
      const bool ok = mode == kModeVesa102 ? m.profile == AdapterProfile::vesa && set_mode(m, mode)
                                           : mode < 0x100 && set_mode(m, mode);
      regs.ax = ok ? kVesaOk : kVesaFailed;
      break;
    }
    default: regs.ax = kVesaFailed; break;
  }
}

}  // namespace pc::bios
