// Port I/O of the adapter: graphics controller, sequencer, input status 1.
#include "pc/adapter.h"

#include "pc/host.h"

namespace pc {

void outb(uint16_t port, uint8_t value) {
  MachineBlock& m = machine();
  switch (port) {
    case kPortGcIndex: m.gc.index = value; break;
    case kPortGcData:
      if (m.gc.index < m.gc.reg.size()) m.gc.reg[m.gc.index] = value;
      break;
    case kPortSequencerIndex: m.seq.index = value; break;
    case kPortSequencerData:
      if (m.seq.index < m.seq.reg.size()) m.seq.reg[m.seq.index] = value;
      break;
    default: break;  // no device: the write goes nowhere
  }
}

void outw(uint16_t port, uint16_t value) {
  outb(port, static_cast<uint8_t>(value));
  outb(static_cast<uint16_t>(port + 1), static_cast<uint8_t>(value >> 8));
}

uint8_t inb(uint16_t port) {
  MachineBlock& m = machine();
  switch (port) {
    case kPortGcIndex: return m.gc.index;
    case kPortGcData: return m.gc.index < m.gc.reg.size() ? m.gc.reg[m.gc.index] : 0xFF;
    case kPortSequencerIndex: return m.seq.index;
    case kPortSequencerData: return m.seq.index < m.seq.reg.size() ? m.seq.reg[m.seq.index] : 0xFF;
    case kPortInputStatus1: {
      if (Host* h = host()) h->poll(Poll::retrace);
      const bool retrace = (m.time_us % kFrameUs) < kRetraceUs;
      return retrace ? 0x09 : 0x00;  // bit 3 vertical retrace, bit 0 display disabled
    }
    default: return 0xFF;  // an empty bus reads as all ones
  }
}

}  // namespace pc
