// The seam between the machine and the front-end that shows its screen and
// feeds it input (an SDL2 window, or headless with a script).
#pragma once

#include <cstdint>
#include <string>

#include "pc/machine.h"

namespace pc {

// Why the program is polling the machine. Input is handed over only on
// key_test, key_read and mouse_poll, so the mouse routine never runs inside a
// drawing. key_read: a key read that found the buffer empty and waits.
// child_wait: a parent waits while its attached child works; child_look: the
// child has looked for input, found the buffer empty, and waits for the
// parent's host to deal with the look (as with the parent's own key_test or
// key_read, by child_reads) before it goes on.
enum class Poll : uint8_t { clock, key_test, key_read, mouse_poll, retrace, child_wait, child_look };

class Host {
 public:
  virtual ~Host() = default;
  // The program polls the machine; the host may refresh the display, pump
  // input into the machine (keyboard buffer, mouse), and, headless, advance
  // machine time.
  virtual void poll(Poll why) = 0;
  // The program ends (status already chosen); write screenshots, close windows.
  virtual void shutdown(int status) = 0;
  // A character the program prints through the run-time's console, already
  // on the screen. `text_mode`: a text mode is set, where the console stands
  // for the terminal the program was started from; this default copies such
  // text to standard output.
  virtual void console_text(char c, bool text_mode);
};

struct MachineOptions {
  bool headless = false;
  AdapterProfile profile = AdapterProfile::vesa;
  std::size_t heap_bytes = 512 * 1024;
  bool mouse = true;   // false: a machine without a mouse driver
  int attach_fd = -1;  // a child attaches to its parent's machine block
  std::string program_name;
};

// Power the machine on (or attach to the parent's) and install the host.
void power_on(const MachineOptions& options, Host* host);
Host* host();
const MachineOptions& options();

// Input from the host into the machine.
bool push_key(uint16_t key_word);  // false when the BIOS buffer is full
void mouse_move_to(int x, int y);  // driver position; adds the motion in mickeys
void mouse_button(int button, bool down);  // 0 left, 1 right; release counts
void request_close();              // the window was closed
// Runs the pending mouse events through the user routine, and a pending close
// through the close handler; called by the pc layer on key_test/mouse_poll.
void deliver_pending_events();

// Machine time: headless hosts advance it, windowed hosts follow the wall clock.
void advance_time_us(uint64_t us);

// Where no process can be started (a web page), the programs that sit beside
// the running one are linked into it: spawn runs the entry registered under
// the program's name on this same machine. The entry returns its status.
using ProgramEntry = int (*)(int argc, char** argv);
void link_program(const char* name, ProgramEntry entry);

}  // namespace pc
