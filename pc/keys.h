// The codes of the PC keyboard that programs compare key words with: a key
// word holds the character code in its low byte and the scan code in its
// high byte; an extended key (arrows, function keys, Alt- letters) has
// character code 0 and is told by its scan code.
#pragma once

#include <cstdint>

namespace pc {

// Character codes.
namespace key {
inline constexpr uint8_t ctrl_a = 0x01;
inline constexpr uint8_t backspace = 0x08;
inline constexpr uint8_t ctrl_enter = 0x0A;  // line feed
inline constexpr uint8_t enter = 0x0D;
inline constexpr uint8_t ctrl_t = 0x14;
inline constexpr uint8_t ctrl_y = 0x19;
inline constexpr uint8_t ctrl_z = 0x1A;
inline constexpr uint8_t esc = 0x1B;
inline constexpr uint8_t space = 0x20;
}  // namespace key

// Scan codes of the extended keys.
namespace scan {
inline constexpr uint8_t alt_t = 0x14;
inline constexpr uint8_t alt_y = 0x15;
inline constexpr uint8_t alt_z = 0x2C;
inline constexpr uint8_t alt_c = 0x2E;
inline constexpr uint8_t alt_b = 0x30;
inline constexpr uint8_t f1 = 0x3B;  // F2..F10 follow in order
inline constexpr uint8_t f2 = 0x3C;
inline constexpr uint8_t f5 = 0x3F;
inline constexpr uint8_t f6 = 0x40;
inline constexpr uint8_t f7 = 0x41;
inline constexpr uint8_t f8 = 0x42;
inline constexpr uint8_t home = 0x47;
inline constexpr uint8_t up = 0x48;
inline constexpr uint8_t pgup = 0x49;
inline constexpr uint8_t left = 0x4B;
inline constexpr uint8_t right = 0x4D;
inline constexpr uint8_t end = 0x4F;
inline constexpr uint8_t down = 0x50;
inline constexpr uint8_t pgdn = 0x51;
}  // namespace scan

}  // namespace pc
