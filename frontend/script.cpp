// Reading and checking input scripts, line by line, with messages that name
// the line and what is wrong with it.
#include "frontend/script.h"

#include <charconv>
#include <fstream>
#include <sstream>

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
std::string shown(const std::string& word) {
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

}  // namespace

bool parse_script_line(const std::string& raw, int line, std::vector<ScriptEvent>& events,
                       std::string& error) {
  std::string text = raw;
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
    text.pop_back();
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos || text[start] == '#') return true;
  text.erase(0, start);

  const std::vector<std::string> words = split_words(text);
  const std::string& verb = words[0];
  const std::size_t args = words.size() - 1;
  ScriptEvent event;
  event.line = line;

  if (verb == "key" || verb == "keys") {
    const std::vector<std::string> names(words.begin() + 1, words.end());
    if (names.empty() || (verb == "key" && names.size() != 1)) {
      error = verb == "key" ? "'key' needs one key name" : "'keys' needs at least one key name";
      return false;
    }
    if (names.size() > kTypeAheadKeys) {
      error = "'keys' queues at most " + std::to_string(kTypeAheadKeys) +
              " keys (the keyboard buffer holds no more)";
      return false;
    }
    for (const std::string& name : names) {
      uint16_t key_word = 0;
      if (!parse_key(name, key_word, error)) return false;
      event.keys.push_back(key_word);
    }
    events.push_back(event);
    return true;
  }
  if (verb == "type") {
    // Everything after "type " is typed, spaces included, one key at a time.
    const std::string word = text.size() > 5 ? text.substr(5) : "";
    if (word.empty()) {
      error = "'type' needs the text to type";
      return false;
    }
    for (char c : word) {
      uint16_t key_word = 0;
      if (!parse_key(std::string(1, c), key_word, error)) return false;
      event.keys = {key_word};
      events.push_back(event);
    }
    return true;
  }
  if (verb == "mouse") {
    long long x = 0, y = 0;
    if (args != 2 || !parse_number(words[1], 0, 32767, x) || !parse_number(words[2], 0, 32767, y)) {
      error = "'mouse' needs two pixel coordinates X Y (0..32767)";
      return false;
    }
    event.kind = ScriptEvent::Kind::mouse;
    event.x = static_cast<int>(x);
    event.y = static_cast<int>(y);
    events.push_back(event);
    return true;
  }
  if (verb == "click") {
    if (args != 1 || (words[1] != "left" && words[1] != "right")) {
      error = "'click' needs 'left' or 'right'";
      return false;
    }
    event.kind = ScriptEvent::Kind::click;
    event.button = words[1] == "left" ? 0 : 1;
    events.push_back(event);
    return true;
  }
  if (verb == "wait") {
    long long ms = 0;
    if (args != 1 || !parse_number(words[1], 0, 86'400'000, ms)) {
      error = "'wait' needs a number of milliseconds (0..86400000)";
      return false;
    }
    event.kind = ScriptEvent::Kind::wait;
    event.wait_ms = static_cast<uint64_t>(ms);
    events.push_back(event);
    return true;
  }
  if (verb == "shot") {
    if (args != 1) {
      error = "'shot' needs one file name";
      return false;
    }
    event.kind = ScriptEvent::Kind::shot;
    event.path = words[1];
    events.push_back(event);
    return true;
  }
  error = "unknown command '" + shown(verb) + "' (expected key, type, keys, mouse, click, wait or shot)";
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
