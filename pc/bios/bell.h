// The BIOS bell: character 7 through the teletype sounds the PC speaker.
#pragma once

#include <cstdint>

namespace pc::bios {

inline constexpr uint16_t kBellDivisor = 1331;  // 896 Hz from the timer's 1.19 MHz
inline constexpr uint64_t kBellUs = 250000;     // a quarter of a second

// Sounds the bell tone for kBellUs of machine time and switches the speaker
// off again; the caller waits meanwhile, as it would on the machine.
void ring_bell();

}  // namespace pc::bios
