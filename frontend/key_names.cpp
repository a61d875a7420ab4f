// Key names to PC key words: the US keyboard's scan codes, with the words the
// BIOS gives for the Shift-, Ctrl- and Alt- forms of each key.
#include "frontend/key_names.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "pc/keys.h"

namespace frontend {
namespace {

// One key of the keyboard and the word it gives in each shift state
// (0: that combination gives nothing).
struct KeyRow {
  std::string name;  // a key name, or the unshifted character of the key
  char shifted = 0;  // the character with Shift held, for character keys
  uint16_t plain = 0, shift = 0, ctrl = 0, alt = 0;
};

constexpr uint16_t word(uint8_t scan, uint8_t ascii) {
  return static_cast<uint16_t>(scan << 8 | ascii);
}

// The character keys of the US layout: unshifted, shifted, scan code.
struct CharKey {
  char plain, shifted;
  uint8_t scan;
};
constexpr std::array<CharKey, 47> kCharKeys{{
    {'1', '!', 0x02}, {'2', '@', 0x03}, {'3', '#', 0x04}, {'4', '$', 0x05}, {'5', '%', 0x06},
    {'6', '^', 0x07}, {'7', '&', 0x08}, {'8', '*', 0x09}, {'9', '(', 0x0A}, {'0', ')', 0x0B},
    {'-', '_', 0x0C}, {'=', '+', 0x0D}, {'q', 'Q', 0x10}, {'w', 'W', 0x11}, {'e', 'E', 0x12},
    {'r', 'R', 0x13}, {'t', 'T', 0x14}, {'y', 'Y', 0x15}, {'u', 'U', 0x16}, {'i', 'I', 0x17},
    {'o', 'O', 0x18}, {'p', 'P', 0x19}, {'[', '{', 0x1A}, {']', '}', 0x1B}, {'a', 'A', 0x1E},
    {'s', 'S', 0x1F}, {'d', 'D', 0x20}, {'f', 'F', 0x21}, {'g', 'G', 0x22}, {'h', 'H', 0x23},
    {'j', 'J', 0x24}, {'k', 'K', 0x25}, {'l', 'L', 0x26}, {';', ':', 0x27}, {'\'', '"', 0x28},
    {'`', '~', 0x29}, {'\\', '|', 0x2B}, {'z', 'Z', 0x2C}, {'x', 'X', 0x2D}, {'c', 'C', 0x2E},
    {'v', 'V', 0x2F}, {'b', 'B', 0x30}, {'n', 'N', 0x31}, {'m', 'M', 0x32}, {',', '<', 0x33},
    {'.', '>', 0x34}, {'/', '?', 0x35},
}};

std::vector<KeyRow> build_table() {
  std::vector<KeyRow> rows;
  for (const CharKey& k : kCharKeys) {
    KeyRow row{std::string(1, k.plain), k.shifted, word(k.scan, k.plain), word(k.scan, k.shifted)};
    if (k.plain >= 'a' && k.plain <= 'z') {
      row.ctrl = word(k.scan, static_cast<uint8_t>(k.plain - 'a' + 1));
      row.alt = word(k.scan, 0);
    } else if (k.plain >= '0' && k.plain <= '9') {
      // Alt with the digit row gives scan codes 78h (1) .. 81h (0).
      row.alt = word(static_cast<uint8_t>(k.plain == '0' ? 0x81 : 0x77 + (k.plain - '0')), 0);
      if (k.plain == '2') row.ctrl = word(0x03, 0);
      if (k.plain == '6') row.ctrl = word(0x07, 0x1E);
    }
    rows.push_back(row);
  }
  const uint16_t space = word(0x39, pc::key::space), enter = word(0x1C, pc::key::enter);
  rows.push_back({"space", 0, space, space, space, space});
  rows.push_back({"enter", 0, enter, enter, word(0x1C, pc::key::ctrl_enter), 0});
  rows.push_back({"esc", 0, 0x011B, 0x011B, 0x011B, 0});
  rows.push_back({"backspace", 0, 0x0E08, 0x0E08, 0x0E7F, 0});
  rows.push_back({"tab", 0, 0x0F09, 0x0F00, 0});
  // F1..F10: plain 3Bh.., Shift 54h.., Ctrl 5Eh.., Alt 68h..; F11 and F12 apart.
  for (int n = 1; n <= 10; ++n) {
    const auto i = static_cast<uint8_t>(n - 1);
    rows.push_back({"f" + std::to_string(n), 0, word(pc::scan::f1 + i, 0), word(0x54 + i, 0),
                    word(0x5E + i, 0), word(0x68 + i, 0)});
  }
  rows.push_back({"f11", 0, 0x8500, 0x8700, 0x8900, 0x8B00});
  rows.push_back({"f12", 0, 0x8600, 0x8800, 0x8A00, 0x8C00});
  // The cursor keys: the same word with Shift, others with Ctrl and Alt.
  const auto cursorkey = [&](const char* name, uint8_t scan, uint16_t ctrl, uint16_t alt) {
    rows.push_back({name, 0, word(scan, 0), word(scan, 0), ctrl, alt});
  };
  cursorkey("up", pc::scan::up, 0x8D00, 0x9800);
  cursorkey("down", pc::scan::down, 0x9100, 0xA000);
  cursorkey("left", pc::scan::left, 0x7300, 0x9B00);
  cursorkey("right", pc::scan::right, 0x7400, 0x9D00);
  cursorkey("home", pc::scan::home, 0x7700, 0x9700);
  cursorkey("end", pc::scan::end, 0x7500, 0x9F00);
  cursorkey("pgup", pc::scan::pgup, 0x8400, 0x9900);
  cursorkey("pgdn", pc::scan::pgdn, 0x7600, 0xA100);
  cursorkey("ins", 0x52, 0x9200, 0xA200);
  cursorkey("del", 0x53, 0x9300, 0xA300);
  return rows;
}

const std::vector<KeyRow>& table() {
  static const std::vector<KeyRow> rows = build_table();
  return rows;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool take_prefix(std::string_view& name, std::string_view prefix) {
  if (name.size() <= prefix.size() || lower(name.substr(0, prefix.size())) != prefix) return false;
  name.remove_prefix(prefix.size());
  return true;
}

}  // namespace

std::optional<uint16_t> key_word_for(std::string_view name) {
  bool ctrl = false, alt = false, shift = false;
  for (bool more = true; more;) {
    more = false;
    if (take_prefix(name, "ctrl-")) more = ctrl = true;
    if (take_prefix(name, "alt-")) more = alt = true;
    if (take_prefix(name, "shift-")) more = shift = true;
  }
  if (name.empty() || int{ctrl} + int{alt} + int{shift} > 1) return std::nullopt;
  if (name == " ") name = "space";

  for (const KeyRow& row : table()) {
    const bool is_char = name.size() == 1;
    if (is_char && row.shifted != 0 && name[0] == row.shifted) {
      // A shifted character: with Ctrl or Alt only a letter keeps its meaning.
      if (ctrl || alt) {
        if (!std::isalpha(static_cast<unsigned char>(name[0]))) return std::nullopt;
      } else {
        shift = true;
      }
    } else if (is_char ? name != row.name : lower(name) != row.name) {
      continue;
    }
    const uint16_t result = ctrl ? row.ctrl : alt ? row.alt : shift ? row.shift : row.plain;
    if (result == 0) return std::nullopt;
    return result;
  }
  return std::nullopt;
}

}  // namespace frontend
