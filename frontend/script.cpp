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

std::vector<std::string> split_words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool parse_number(const std::string& text, long long low, long long high, long long& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= low && value <= high;
}

bool parse_key(const std::string& name, uint16_t& key_word, std::string& error) {
  const auto found = key_word_for(name);
  if (!found) {
    error = "unknown key name '" + name + "'";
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
  error = "unknown command '" + verb + "' (expected key, type, keys, mouse, click, wait or shot)";
  return false;
}

bool read_script(const std::string& path, Script& script, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot read the script";
    return false;
  }
  script.path = path;
  script.events.clear();
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::string problem;
    if (!parse_script_line(text, line, script.events, problem)) {
      error = path + ":" + std::to_string(line) + ": " + problem;
      return false;
    }
  }
  if (in.bad()) {
    error = path + ": cannot read the script";
    return false;
  }
  return true;
}

}  // namespace frontend
