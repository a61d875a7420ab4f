// The state of the emulated PC as one plain block, so that a parent and its
// child program can share it through one mapping (see runtime/shared_block).
#pragma once

#include <array>
#include <cstdint>

namespace pc {

inline constexpr int kPlaneBytes = 65536;
inline constexpr int kTextBytes = 32768;  // B800h: eight 4 KiB pages
inline constexpr int kKeyBufferWords = 16;

// Which display adapter (and BIOS) the machine pretends to have.
enum class AdapterProfile : uint8_t {
  vesa,                  // VGA with a VESA BIOS that offers 102h (default)
  vesa_without_102,      // VESA BIOS, but 4F01h fails for 102h
  vesa_102_unsupported,  // 102h known, attribute bit 0 (hardware support) clear
  vga,                   // plain VGA, no VESA BIOS
  ega,                   // EGA: mode 18 cannot be set
  vga_in_mode_18,        // plain VGA already in mode 18 at power-on
};

// The graphics controller's registers by index (what port 3CEh selects), and
// the sequencer's Map Mask (port 3C4h).
inline constexpr uint8_t kGcSetReset = 0;
inline constexpr uint8_t kGcEnableSetReset = 1;
inline constexpr uint8_t kGcColourCompare = 2;
inline constexpr uint8_t kGcFunction = 3;  // Data Rotate: the count and the function
inline constexpr uint8_t kGcReadMap = 4;
inline constexpr uint8_t kGcMode = 5;
inline constexpr uint8_t kGcMiscellaneous = 6;
inline constexpr uint8_t kGcDontCare = 7;
inline constexpr uint8_t kGcBitMask = 8;
inline constexpr uint8_t kSeqMapMask = 2;

struct GraphicsController {
  uint8_t index = 0;
  std::array<uint8_t, 9> reg{0, 0, 0, 0, 0, 0, 0, 0x0F, 0xFF};  // by the indices above
  // The write path of the registers above and the sequencer's Map Mask,
  // decoded when one of them is written (see adapter.h). On the decoded
  // paths a byte write brings, plane p in byte p, the value
  // fixed | (colour of the data & from_colour) | (data & from_data), less the
  // latch bits in from_latch (all of them to replace, none to exclusive-or),
  // under the bit mask (the Bit Mask in every plane's byte) into the latches.
  struct DecodedWrite {
    enum class Path : uint8_t {
      masks,    // the value above, stored into the planes the Map Mask enables
      colour,   // write mode 2, replace, every plane: the colour of the data alone
      general,  // through the whole controller
    };
    uint32_t fixed = 0, from_colour = 0, from_data = 0xFFFFFFFF, from_latch = 0xFFFFFFFF, bit_mask = 0xFFFFFFFF;
    Path path = Path::masks;
    bool operator==(const DecodedWrite&) const = default;
  } write;
};

struct Sequencer {
  uint8_t index = 0;
  std::array<uint8_t, 5> reg{0, 0, 0x0F, 0, 0};  // the Map Mask at kSeqMapMask
};

struct MouseState {
  int16_t x = 0, y = 0;  // driver position, clamped to the ranges
  int16_t min_x = 0, max_x = 639, min_y = 0, max_y = 199;
  int16_t mickeys_x = 0, mickeys_y = 0;  // motion since the last function 11
  uint16_t releases[2] = {0, 0};         // since the last function 6, per button
  int16_t release_x[2] = {0, 0}, release_y[2] = {0, 0};
  uint16_t buttons_down = 0;
  uint16_t event_mask = 0;    // call mask of the installed user routine
  uint16_t pending_events = 0;  // events waiting to be handed to the routine
  bool installed = false;       // a driver exists on this machine
};

// Channel 2 of the interval timer and port 61h (see speaker.h).
struct SpeakerState {
  uint16_t divisor = 0;        // timer input clocks per period; 0 stands for 65536
  uint8_t access = 0x30;       // control-word access bits: low then high byte
  bool high_byte_next = false;
  uint8_t system_control = 0;  // port 61h; bits 0 and 1 switch the tone on
};

// The adapter's memory, the four planes interleaved: one word per byte
// address of the A000h window, plane p's byte in bits 8p to 8p + 7, so that
// a read loads the four latches in one access and a write stores the four
// planes in one.
using PlaneWords = std::array<uint32_t, kPlaneBytes>;

// Everything below lives in the shared block; no pointers, no host objects.
struct MachineBlock {
  uint32_t magic = 0;
  AdapterProfile profile = AdapterProfile::vesa;
  bool headless = true;

  // adapter
  PlaneWords vram{};
  uint32_t latch = 0;  // the four latches, plane p in byte p
  GraphicsController gc;
  Sequencer seq;
  std::array<uint8_t, kTextBytes> text{};

  // BIOS
  uint16_t video_mode = 3;    // BIOS mode, or VESA mode number (258)
  uint8_t active_page = 0;
  uint8_t cursor_col[8] = {}, cursor_row[8] = {};
  std::array<uint16_t, kKeyBufferWords> keys{};
  uint8_t key_head = 0, key_tail = 0;  // ring: head == tail is empty
  MouseState mouse;
  SpeakerState speaker;

  // run-time
  uint64_t time_us = 0;         // machine time since power-on
  uint32_t mode_generation = 0;  // bumped on every mode set, so hosts can resize
  // An attached child's looks for input that found the keyboard buffer
  // empty, for the parent's host that feeds it. The child waits at each
  // look until the parent has answered it, so that the parent sees every
  // look once, with the buffer as the child saw it (see runtime/child).
  bool child_reads = false;           // the last look was a key read, which waits for certain
  uint32_t child_looks = 0;           // counted on by the child
  uint32_t child_looks_answered = 0;  // counted on by the parent
};

// One plane's byte at `offset` of the window, read and changed straight in
// the memory (for the BIOS, front-ends and tests; the programs go through
// vram_read and vram_write).
inline uint8_t plane_byte(const PlaneWords& vram, int plane, uint16_t offset) {
  return static_cast<uint8_t>(vram[offset] >> (8 * plane));
}
inline void set_plane_byte(PlaneWords& vram, int plane, uint16_t offset, uint8_t value) {
  const int shift = 8 * plane;
  vram[offset] = (vram[offset] & ~(0xFFu << shift)) | uint32_t{value} << shift;
}

namespace detail {
extern MachineBlock* current_block;  // null until first use or power-on
MachineBlock& private_block();       // a machine for code that runs before power-on
}  // namespace detail

// The machine of this process (owned by runtime/shared_block). Inline: every
// adapter byte access goes through it.
inline MachineBlock& machine() {
  return detail::current_block ? *detail::current_block : detail::private_block();
}

}  // namespace pc
