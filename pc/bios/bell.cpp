// The BIOS bell: timer channel 2 loaded with the bell's tone and switched onto
// the speaker for a quarter of a second of machine time.
#include "pc/bios/bell.h"

#include "pc/adapter.h"
#include "pc/host.h"

namespace pc::bios {
namespace {

constexpr uint8_t kChannel2SquareWave = 0xB6;  // channel 2, low then high byte, mode 3

}  // namespace

void ring_bell() {
  outb(kPortTimerControl, kChannel2SquareWave);
  outb(kPortTimer2, static_cast<uint8_t>(kBellDivisor & 0xFF));
  outb(kPortTimer2, static_cast<uint8_t>(kBellDivisor >> 8));
  // The clock is read first, as by any wait: a window host may have spent a
  // while (opening the window) since machine time last followed it. Machine
  // time moves on only while a host is polled; a machine without one cuts
  // the tone at once rather than wait for ever.
  Host* h = host();
  if (h) h->poll(Poll::clock);
  const uint64_t end = machine().time_us + kBellUs;
  const uint8_t control = inb(kPortSystemControl);
  outb(kPortSystemControl, static_cast<uint8_t>(control | kSpeakerOn));
  while (h && machine().time_us < end) h->poll(Poll::clock);
  outb(kPortSystemControl, static_cast<uint8_t>(control & ~kSpeakerOn));
}

}  // namespace pc::bios
