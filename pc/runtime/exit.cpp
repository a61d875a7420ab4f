// The end of a program: console flushed, the host told, the process ended.
#include <cstdlib>

#include "pc/devices.h"
#include "pc/host.h"

namespace pc {

void exit_program(int status) {
  runtime::flush_console();
  if (Host* h = host()) h->shutdown(status);
  std::exit(status);
}

}  // namespace pc
