// Key names of scripts and the window against the words a PC keyboard gives.
#include <gtest/gtest.h>

#include <optional>

#include "frontend/key_names.h"

namespace {

// The word holds the scan code in its high byte and the character in its low byte: "a" is 0x1E61,
// scan code 0x1E and 'a' as 0x61. Keys without a character, such as F1 at 0x3B00, have a low byte
// of zero.
struct KeyCase {
  const char* name;
  uint16_t word;
};

// Different spellings may share a word: "A" and "Shift-a" both give 0x1E41. Ctrl with a letter
// keeps the scan code and gives the letter's place in the alphabet, so Ctrl-C ends in 03.
constexpr KeyCase kKeys[] = {
    {"a", 0x1E61},        {"A", 0x1E41},         {"Shift-a", 0x1E41},  {"q", 0x1071},
    {"1", 0x0231},        {"!", 0x0221},         {"0", 0x0B30},        {"?", 0x353F},
    {"/", 0x352F},        {"#", 0x0423},         {"+", 0x0D2B},        {"-", 0x0C2D},
    {" ", 0x3920},        {"Space", 0x3920},     {"Enter", 0x1C0D},    {"enter", 0x1C0D},
    {"Esc", 0x011B},      {"Backspace", 0x0E08}, {"Tab", 0x0F09},      {"Shift-Tab", 0x0F00},
    {"F1", 0x3B00},       {"F2", 0x3C00},        {"F10", 0x4400},      {"F11", 0x8500},
    {"F12", 0x8600},      {"Shift-F1", 0x5400},  {"Ctrl-F1", 0x5E00},  {"Alt-F1", 0x6800},
    {"Up", 0x4800},       {"Down", 0x5000},      {"Left", 0x4B00},     {"Right", 0x4D00},
    {"Home", 0x4700},     {"End", 0x4F00},       {"PgUp", 0x4900},     {"PgDn", 0x5100},
    {"Ins", 0x5200},      {"Del", 0x5300},       {"Ctrl-Left", 0x7300}, {"Ctrl-PgUp", 0x8400},
    {"Ctrl-A", 0x1E01},   {"ctrl-z", 0x2C1A},    {"Ctrl-C", 0x2E03},   {"Alt-X", 0x2D00},
    {"Alt-a", 0x1E00},    {"Alt-1", 0x7800},     {"Alt-0", 0x8100},    {"Ctrl-Enter", 0x1C0A},
};

TEST(KeyNames, GiveThePcKeyWordForEachScriptKey) {
  for (const KeyCase& k : kKeys) {
    const std::optional<uint16_t> word = frontend::key_word_for(k.name);
    // The assertion stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(word.has_value()) << k.name;
    EXPECT_EQ(*word, k.word) << k.name;
  }
}

TEST(KeyNames, RejectNamesAndCombinationsThePcKeyboardLacks) {
  // F0 and F13 lie just outside F1 to F12, and "\xC3\xA9" is one accented letter in two UTF-8
  // bytes.
  for (const char* name : {"", "Ctrl-", "Enterr", "F13", "F0", "Ctrl-Alt-A", "Ctrl-!", "Alt-Enter",
                           "Hyper-A", "ab", "\xC3\xA9", "\t"}) {
    EXPECT_FALSE(frontend::key_word_for(name).has_value()) << name;
  }
}

}  // namespace
