// The input script of a machine run: one event per line (key, type, keys,
// mouse, click, wait, shot), read and checked before the machine starts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace frontend {

struct ScriptEvent {
  enum class Kind : uint8_t { keys, mouse, click, wait, shot };
  Kind kind = Kind::keys;
  int line = 0;                // line of the script it came from
  std::vector<uint16_t> keys;  // keys: queued together
  int x = 0, y = 0;            // mouse: screen position in pixels
  int button = 0;              // click: 0 left, 1 right
  uint64_t wait_ms = 0;        // wait
  std::string path;            // shot
};

struct Script {
  std::string path;
  std::vector<ScriptEvent> events;
  // The rest of a script made as the run goes, so that a long one takes no
  // more memory than a short one: once `events` are used up, it fills them
  // with the next few (false when nothing is left).
  std::function<bool(std::vector<ScriptEvent>& events)> more;
};

// Reads the script at `path`. On failure returns false and sets `error` to
// "FILE:LINE: problem" (or "FILE: problem" when it cannot be read).
bool read_script(const std::string& path, Script& script, std::string& error);

// Parses the whole text of a script named `script.path` (set by the caller)
// into its events; on failure returns false with "NAME:LINE: problem".
bool parse_script(const std::string& text, Script& script, std::string& error);

// Parses one line (without its newline) into `events` (none for blank lines
// and comments); on failure returns false with the problem in `error`.
bool parse_script_line(const std::string& text, int line, std::vector<ScriptEvent>& events,
                       std::string& error);

}  // namespace frontend
