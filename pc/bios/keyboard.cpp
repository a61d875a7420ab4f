// INT 16h: the BIOS keyboard buffer of 16-bit key words (low byte the
// character code, high byte the scan code), key test and key read, and the
// look for input that they share with the mouse driver.
#include "pc/devices.h"
#include "pc/host.h"

namespace pc {
namespace {

bool key_waiting(const MachineBlock& m) { return m.key_head != m.key_tail; }

}  // namespace

void look_for_input(Poll why) {
  if (Host* h = host()) h->poll(why);
  deliver_pending_events();
}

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
        look_for_input(key_waiting(m) ? Poll::key_test : Poll::key_read);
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
      look_for_input(Poll::key_test);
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
