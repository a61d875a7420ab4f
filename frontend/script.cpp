// Reading and checking input scripts, line by line, through a table of
// verbs, with messages that name the line and what is wrong with it.
#include "frontend/script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

#include "frontend/key_names.h"
#include "pc/machine.h"

namespace frontend {
namespace {

// The BIOS ring keeps one slot free, so this many keys can wait in it.
constexpr std::size_t kTypeAheadKeys = pc::kKeyBufferWords - 1;

// A script far larger than any run needs is not a script (or never ends,
// like a device): it is refused before it fills the memory.
constexpr std::size_t kMaxScriptBytes = 4 << 20;

// Words are separated by blanks and tabs only, the same characters that are
// trimmed from the ends of a line, so that a line holding other control
// characters (a vertical tab, a form feed) is a word that cannot be
// understood rather than a line of no words.
bool is_separator(char c) { return c == ' ' || c == '\t'; }

std::string trimmed(std::string_view text) {
  while (!text.empty() && is_separator(text.front())) text.remove_prefix(1);
  while (!text.empty() && (text.back() == '\r' || is_separator(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

std::vector<std::string> split_words(const std::string& text) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < text.size();) {
    while (at < text.size() && is_separator(text[at])) ++at;
    const std::size_t start = at;
    while (at < text.size() && !is_separator(text[at])) ++at;
    if (at > start) words.push_back(text.substr(start, at - start));
  }
  return words;
}

// A word as a message shows it: bytes that do not print as \xNN.
std::string shown(std::string_view word) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (const char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      text += c;
    } else {
      text += "\\x";
      text += kHex[byte >> 4];
      text += kHex[byte & 15];
    }
  }
  return text;
}

bool parse_number(const std::string& text, long long low, long long high, long long& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= low && value <= high;
}

bool parse_key(const std::string& name, uint16_t& key_word, std::string& error) {
  const auto found = key_word_for(name);
  if (!found) {
    error = "unknown key name '" + shown(name) + "'";
    return false;
  }
  key_word = *found;
  return true;
}

// One line after its verb: the words (a comment cut off) and, for `type`,
// the text as written.
struct Command {
  std::vector<std::string> args;
  std::string text;
};

// Each verb reads its command into `event` (pushed once by the caller) or,
// for `type`, pushes its own events; false with the problem in `error`.
using ReadVerb = bool (*)(const Command&, ScriptEvent& event, std::vector<ScriptEvent>& events, std::string& error);

bool read_keys(const Command& c, std::size_t most, const char* needs, ScriptEvent& event, std::string& error) {
  if (c.args.empty() || c.args.size() > most) {
    error = needs;
    return false;
  }
  for (const std::string& name : c.args) {
    uint16_t key_word = 0;
    if (!parse_key(name, key_word, error)) return false;
    event.keys.push_back(key_word);
  }
  return true;
}

bool read_key(const Command& c, ScriptEvent& event, std::vector<ScriptEvent>&, std::string& error) {
  return read_keys(c, 1, "'key' needs one key name", event, error);
}

bool read_type_ahead(const Command& c, ScriptEvent& event, std::vector<ScriptEvent>&, std::string& error) {
  if (c.args.size() > kTypeAheadKeys) {
    error = "'keys' queues at most " + std::to_string(kTypeAheadKeys) + " keys (the keyboard buffer holds no more)";
    return false;
  }
  return read_keys(c, kTypeAheadKeys, "'keys' needs at least one key name", event, error);
}

// The text of a `type` line: in double quotes (which may hold a #), or
// everything up to a comment. Returns false with the problem in `error`.
bool typed_text(const std::string& written, std::string& text, std::string& error) {
  const std::size_t open = written.find_first_not_of(" \t");
  if (open == std::string::npos || written[open] != '"') {
    // Blanks after the one that ends the verb belong to the text, as typed.
    std::string body = !written.empty() && is_separator(written[0]) ? written.substr(1) : written;
    body.erase(std::min(body.find('#'), body.size()));
    while (!body.empty() && is_separator(body.back())) body.pop_back();
    text = body;
    return true;
  }
  const std::size_t close = written.find('"', open + 1);
  if (close == std::string::npos) {
    error = "'type' text in quotes needs its closing quote";
    return false;
  }
  const std::string after = trimmed(written.substr(close + 1));
  if (!after.empty() && after[0] != '#') {
    error = "'type' text in quotes is followed by '" + shown(after) + "' (only a # comment may follow)";
    return false;
  }
  text = written.substr(open + 1, close - open - 1);
  return true;
}

bool read_type(const Command& c, ScriptEvent& event, std::vector<ScriptEvent>& events, std::string& error) {
  // One event per character, so each waits for an empty buffer.
  std::string text;
  if (!typed_text(c.text, text, error)) return false;
  if (text.empty()) {
    error = "'type' needs the text to type";
    return false;
  }
  for (char ch : text) {
    uint16_t key_word = 0;
    if (!parse_key(std::string(1, ch), key_word, error)) return false;
    event.keys = {key_word};
    events.push_back(event);
  }
  return true;
}

bool read_mouse(const Command& c, ScriptEvent& event, std::vector<ScriptEvent>&, std::string& error) {
  long long x = 0, y = 0;
  if (c.args.size() != 2 || !parse_number(c.args[0], 0, 32767, x) || !parse_number(c.args[1], 0, 32767, y)) {
    error = "'mouse' needs two pixel coordinates X Y (0..32767)";
    return false;
  }
  event.kind = ScriptEvent::Kind::mouse;
  event.x = static_cast<int>(x);
  event.y = static_cast<int>(y);
  return true;
}

bool read_click(const Command& c, ScriptEvent& event, std::vector<ScriptEvent>&, std::string& error) {
  if (c.args.size() != 1 || (c.args[0] != "left" && c.args[0] != "right")) {
    error = "'click' needs 'left' or 'right'";
    return false;
  }
  event.kind = ScriptEvent::Kind::click;
  event.button = c.args[0] == "left" ? 0 : 1;
  return true;
}

bool read_wait(const Command& c, ScriptEvent& event, std::vector<ScriptEvent>&, std::string& error) {
  long long ms = 0;
  if (c.args.size() != 1 || !parse_number(c.args[0], 0, 86'400'000, ms)) {
    error = "'wait' needs a number of milliseconds (0..86400000)";
    return false;
  }
  event.kind = ScriptEvent::Kind::wait;
  event.wait_ms = static_cast<uint64_t>(ms);
  return true;
}

bool read_shot(const Command& c, ScriptEvent& event, std::vector<ScriptEvent>&, std::string& error) {
  if (c.args.size() != 1) {
    error = "'shot' needs one file name";
    return false;
  }
  event.kind = ScriptEvent::Kind::shot;
  event.path = c.args[0];
  return true;
}

struct Verb {
  std::string_view name;
  ReadVerb read;
  bool pushes_own_events;  // type: one event per character
};
constexpr std::array<Verb, 7> kVerbs{{
    {"key", read_key, false},
    {"type", read_type, true},
    {"keys", read_type_ahead, false},
    {"mouse", read_mouse, false},
    {"click", read_click, false},
    {"wait", read_wait, false},
    {"shot", read_shot, false},
}};

}  // namespace

bool parse_script_line(const std::string& raw, int line, std::vector<ScriptEvent>& events, std::string& error) {
  const std::string text = trimmed(raw);
  if (text.empty() || text[0] == '#') return true;
  const std::size_t verb_end = std::min(text.find_first_of(" \t#"), text.size());
  const std::string verb = text.substr(0, verb_end);
  for (const Verb& v : kVerbs) {
    if (v.name != verb) continue;
    Command command;
    command.text = text.substr(verb_end);
    command.args = split_words(command.text.substr(0, command.text.find('#')));
    ScriptEvent event;
    event.line = line;
    if (!v.read(command, event, events, error)) return false;
    if (!v.pushes_own_events) events.push_back(event);
    return true;
  }
  std::string known;
  for (std::size_t i = 0; i < kVerbs.size(); ++i)
    known += (i == 0 ? "" : i + 1 == kVerbs.size() ? " or " : ", ") + std::string(kVerbs[i].name);
  error = "unknown command '" + shown(verb) + "' (expected " + known + ")";
  return false;
}
bool read_script(const std::string& path, Script& script, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  std::string whole;
  char chunk[4096];
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
    whole.append(chunk, static_cast<std::size_t>(file.gcount()));
    if (whole.size() > kMaxScriptBytes) {
      error = path + ": larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB, not a script";
      return false;
    }
  }
  if (!file.eof()) {
    error = path + ": cannot read the script";
    return false;
  }
  script.path = path;
  return parse_script(whole, script, error);
}

bool parse_script(const std::string& text, Script& script, std::string& error) {
  script.events.clear();
  std::istringstream in(text);
  std::string line_text;
  for (int line = 1; std::getline(in, line_text); ++line) {
    std::string problem;
    if (!parse_script_line(line_text, line, script.events, problem)) {
      error = script.path + ":" + std::to_string(line) + ": " + problem;
      return false;
    }
  }
  return true;
}

}  // namespace frontend
