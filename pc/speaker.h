// The PC speaker and channel 2 of the interval timer that drives it: the
// timer's control port 43h and data port 42h, and the gate and speaker-data
// bits of system control port 61h.
#pragma once

#include <cstdint>

namespace pc {

inline constexpr uint16_t kPortTimer2 = 0x42;
inline constexpr uint16_t kPortTimerControl = 0x43;
inline constexpr uint16_t kPortSystemControl = 0x61;
inline constexpr uint8_t kSpeakerOn = 0x03;  // port 61h: timer 2 gate and speaker data
inline constexpr double kTimerClockHz = 1193182.0;

// Port access for these three ports; other ports are left alone.
void speaker_out(uint16_t port, uint8_t value);
uint8_t speaker_in(uint16_t port);

// The tone the speaker gives now, in hertz: the timer's square wave while
// both bits of port 61h are set, else 0 (silence).
double speaker_tone_hz();

}  // namespace pc
