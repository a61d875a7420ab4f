// The run-time's console: formatted output at the BIOS cursor through the
// teletype, and handed to the host. In text modes the hosts copy it to
// standard output, which stands for the DOS screen the program was started from.
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "pc/bios/modes.h"
#include "pc/devices.h"
#include "pc/host.h"

namespace pc {
namespace {

// The teletype colour of console text in graphics modes. Our BIOS model: the
// graphics controller's Set/Reset value when it is non-zero, else white.
uint8_t console_colour(const MachineBlock& m) {
  const uint8_t set_reset = m.gc.reg[kGcSetReset] & 0x0F;
  return set_reset ? set_reset : 15;
}

void teletype(uint8_t code, uint8_t colour) {
  Registers regs;
  regs.ax = static_cast<uint16_t>(0x0E00 | code);
  regs.bx = colour;
  interrupt(0x10, regs);
}

// Text printed while a text mode is set stands on the terminal the program
// was started from.
void copy_to_stdout(char c, bool text_mode) {
  if (!text_mode) return;
  std::fwrite(&c, 1, 1, stdout);
  if (c == '\n') std::fflush(stdout);
}

}  // namespace

void Host::console_text(char c, bool text_mode) { copy_to_stdout(c, text_mode); }

void put_char(char c) {
  MachineBlock& m = machine();
  const uint8_t colour = console_colour(m);
  if (c == '\n') teletype('\r', colour);  // the run-time writes a line end as CR LF
  teletype(static_cast<uint8_t>(c), colour);
  const bool text_mode = mode_geometry(m.video_mode).kind == ModeKind::text;
  if (Host* h = host()) {
    h->console_text(c, text_mode);
  } else {
    copy_to_stdout(c, text_mode);
  }
}

int print(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  va_copy(again, args);
  char small[256];
  const int length = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (length < 0) {
    va_end(again);
    return length;
  }
  const char* text = small;
  std::vector<char> large;
  if (static_cast<std::size_t>(length) >= sizeof small) {
    large.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(large.data(), large.size(), format, again);
    text = large.data();
  }
  va_end(again);
  for (int i = 0; i < length; ++i) put_char(text[i]);
  return length;
}

int getche() {
  const auto code = static_cast<uint8_t>(read_key());
  if (code) put_char(static_cast<char>(code));
  return code;
}

namespace runtime {
void flush_console() { std::fflush(stdout); }
}  // namespace runtime

}  // namespace pc
