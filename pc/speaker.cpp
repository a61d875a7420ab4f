// The PC speaker: channel 2 of the interval timer loaded through ports 43h
// and 42h, switched onto the speaker by port 61h.
#include "pc/speaker.h"

#include "pc/machine.h"

namespace pc {
namespace {

constexpr uint8_t kChannelBits = 0xC0, kChannel2 = 0x80;
constexpr uint8_t kAccessBits = 0x30, kLatchCommand = 0x00, kLowByteOnly = 0x10, kHighByteOnly = 0x20;

}  // namespace

void speaker_out(uint16_t port, uint8_t value) {
  SpeakerState& s = machine().speaker;
  switch (port) {
    case kPortTimerControl:
      // Only channel 2 reaches the speaker; a latch command changes no count.
      if ((value & kChannelBits) != kChannel2 || (value & kAccessBits) == kLatchCommand) return;
      s.access = static_cast<uint8_t>(value & kAccessBits);
      s.high_byte_next = s.access == kHighByteOnly;
      break;
    case kPortTimer2:
      if (s.high_byte_next) {
        s.divisor = static_cast<uint16_t>((s.divisor & 0x00FF) | (value << 8));
      } else {
        s.divisor = static_cast<uint16_t>((s.divisor & 0xFF00) | value);
      }
      // Low byte then high byte, unless the channel was set for one of them.
      if (s.access != kLowByteOnly && s.access != kHighByteOnly) s.high_byte_next = !s.high_byte_next;
      break;
    case kPortSystemControl: s.system_control = value; break;
    default: break;
  }
}

uint8_t speaker_in(uint16_t port) {
  return port == kPortSystemControl ? machine().speaker.system_control : 0xFF;
}

double speaker_tone_hz() {
  const SpeakerState& s = machine().speaker;
  if ((s.system_control & kSpeakerOn) != kSpeakerOn) return 0;
  return kTimerClockHz / (s.divisor == 0 ? 65536.0 : s.divisor);  // a count of 0 stands for 65536
}

}  // namespace pc
