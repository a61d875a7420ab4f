// INT 16h: the BIOS keyboard buffer of 16-bit key words (low byte the
// character code, high byte the scan code), key test and key read.
#include "pc/devices.h"
#include "pc/host.h"

namespace pc {
namespace {

bool key_waiting(const MachineBlock& m) { return m.key_head != m.key_tail; }

// The program looks for a key: the host may hand over input now, and the
// mouse routine and a close request run here, between two of its statements.
void look_for_key(MachineBlock& m) {
  if (Host* h = host()) h->poll(Poll::key_test);
  deliver_pending_events();
  // The parent's host feeds a waiting child: tell it whether the child waits.
  if (runtime::attached()) m.child_waits_for_key = !key_waiting(m);
}

}  // namespace

bool push_key(uint16_t key_word) {
  MachineBlock& m = machine();
  const auto next = static_cast<uint8_t>((m.key_tail + 1) % kKeyBufferWords);
  if (next == m.key_head) return false;  // one slot stays free: full
  m.keys[m.key_tail] = key_word;
  m.key_tail = next;
  return true;
}

namespace bios {

void keyboard_interrupt(Registers& regs) {
  MachineBlock& m = machine();
  switch (regs.ah()) {
    case 0x00:  // read: wait for a key and take it
      for (;;) {
        look_for_key(m);
        if (key_waiting(m)) break;
        if (!host()) {  // nothing could ever type: no key
          regs.ax = 0;
          return;
        }
      }
      regs.ax = m.keys[m.key_head];
      m.key_head = static_cast<uint8_t>((m.key_head + 1) % kKeyBufferWords);
      break;
    case 0x01:  // test: the waiting key without taking it; ZF when none
      look_for_key(m);
      regs.zf = !key_waiting(m);
      if (!regs.zf) regs.ax = m.keys[m.key_head];
      break;
    default: break;
  }
}

}  // namespace bios

bool kbhit() {
  Registers regs;
  regs.set_ah(0x01);
  interrupt(0x16, regs);
  return !regs.zf;
}

uint16_t read_key() {
  Registers regs;
  regs.set_ah(0x00);
  interrupt(0x16, regs);
  return regs.ax;
}

}  // namespace pc
