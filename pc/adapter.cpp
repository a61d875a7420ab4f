// Port input of the adapter (controller registers read back, input status
// 1), and the decoding of its write path.
#include "pc/adapter.h"

#include "pc/host.h"

namespace pc {

void detail::redecode_write(MachineBlock& m) { m.gc.write = decode_write(m.gc.reg, m.seq.reg[kSeqMapMask]); }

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
    default: return speaker_in(port);  // the speaker's port 61h, else an empty bus: all ones
  }
}

}  // namespace pc
