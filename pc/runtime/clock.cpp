// Machine time: the millisecond clock the programs read, advanced by the host.
#include "pc/host.h"
#include "pc/pc.h"

namespace pc {

uint32_t clock_ms() {
  if (Host* h = host()) h->poll(Poll::clock);
  return static_cast<uint32_t>(machine().time_us / 1000);
}

void advance_time_us(uint64_t us) { machine().time_us += us; }

}  // namespace pc
