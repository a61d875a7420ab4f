// Reading input scripts: each command and its events, and the message for
// every line that cannot be understood.
#include <gtest/gtest.h>

#include "frontend/key_names.h"
#include "frontend/script.h"
#include "tests/frontend/run_program.h"

namespace {

using frontend::ScriptEvent;

// Feeds single lines and whole files to the script parser and checks the events or the error text
// that come back. parse() is for lines that must succeed and passes 7 as their line number; lines
// that must fail call the parser directly. Spelling variants are compared by turning both event
// lists into text with events_text(), while expected key words are written out as numbers or
// looked up by name.
std::vector<ScriptEvent> parse(const std::string& line) {
  std::vector<ScriptEvent> events;
  std::string error;
  EXPECT_TRUE(frontend::parse_script_line(line, 7, events, error)) << line << ": " << error;
  return events;
}

TEST(Script, KeyTypeAndKeysBecomeKeyEvents) {
  auto key = parse("key F2");
  ASSERT_EQ(key.size(), 1u);
  // A key word holds the scan code in its high byte and the character in its low byte: F2 is scan
  // code 3C with no character, hence 00.
  EXPECT_EQ(key[0].keys, std::vector<uint16_t>{0x3C00});
  EXPECT_EQ(key[0].line, 7);

  // One event per character, so each waits for an empty buffer.
  auto typed = parse("type Ab c");
  ASSERT_EQ(typed.size(), 4u);
  EXPECT_EQ(typed[0].keys, std::vector<uint16_t>{0x1E41});
  // Index 2 is the blank between the words, typed as a key of its own: A, b, blank and c make the
  // four events.
  EXPECT_EQ(typed[2].keys, std::vector<uint16_t>{0x3920});

  // Type-ahead: all in one event.
  auto ahead = parse("keys d d Esc");
  ASSERT_EQ(ahead.size(), 1u);
  EXPECT_EQ(ahead[0].keys, (std::vector<uint16_t>{0x2064, 0x2064, 0x011B}));
}

TEST(Script, MouseClickWaitAndShotCarryTheirArguments) {
  auto mouse = parse("  mouse 320 17  ");
  ASSERT_EQ(mouse.size(), 1u);
  EXPECT_EQ(mouse[0].kind, ScriptEvent::Kind::mouse);
  EXPECT_EQ(mouse[0].x, 320);
  EXPECT_EQ(mouse[0].y, 17);
  EXPECT_EQ(parse("click right")[0].button, 1);
  EXPECT_EQ(parse("click left")[0].button, 0);
  EXPECT_EQ(parse("wait 2500")[0].wait_ms, 2500u);
  // The carriage return of a file with CR LF line ends must not become part of the name.
  EXPECT_EQ(parse("shot out/a.png\r")[0].path, "out/a.png");
  EXPECT_TRUE(parse("# key nowhere").empty());
  EXPECT_TRUE(parse("   ").empty());
}

// What a script does, one line of text per event.
std::string events_text(const std::vector<ScriptEvent>& events) {
  // The line number is left out of the text, so events compare by what they do and not by where
  // they stand.
  std::string text;
  for (const ScriptEvent& e : events) {
    text += std::to_string(static_cast<int>(e.kind)) + ":";
    for (uint16_t k : e.keys) text += std::to_string(k) + ",";
    text += " " + std::to_string(e.x) + " " + std::to_string(e.y) + " " + std::to_string(e.button) + " " +
            std::to_string(e.wait_ms) + " " + e.path + "\n";
  }
  return text;
}

TEST(Script, AHashAfterACommandStartsACommentOnEveryKindOfLine) {
  const std::pair<const char*, const char*> same[] = {
      {"key F2   # leave the title", "key F2"},
      {"key F2#no blank needed", "key F2"},
      {"keys d d Esc # queued together", "keys d d Esc"},
      {"type Sirius   # one key at a time", "type Sirius"},
      {"type  two  blanks\t# kept inside and in front", "type  two  blanks"},
      {"type \"Sirius\" # quoted", "type Sirius"},
      {"mouse 10 20# aim", "mouse 10 20"},
      {"click right # open", "click right"},
      {"wait 5 #", "wait 5"},
      {"shot sky.png  # the end", "shot sky.png"},
  };
  for (const auto& [with, without] : same) EXPECT_EQ(events_text(parse(with)), events_text(parse(without))) << with;

  // In quotes a # is typed, like any other character.
  std::vector<ScriptEvent> expected = parse("type C");
  for (const char* name : {"#", " ", "m"}) {
    // Copying the first event keeps the fields other than the keys as the parser set them; with C
    // in front, the four events are C, #, blank and m.
    expected.push_back(expected[0]);
    expected.back().keys = {*frontend::key_word_for(name)};
  }
  EXPECT_EQ(events_text(parse("type \"C# m\"  # a chord")), events_text(expected));
}

TEST(Script, LinesThatCannotBeUnderstoodAreRefusedWithTheProblem) {
  struct Bad {
    // A std::string, because the last case holds a NUL byte that a C string would end at; its
    // length 5 counts the four characters of 'key ' and that byte.
    std::string line;
    const char* problem;
  };
  const Bad bad[] = {
      {"key Foo", "unknown key name 'Foo'"},
      {"key", "'key' needs one key name"},
      {"key a b", "'key' needs one key name"},
      {"keys", "'keys' needs at least one key name"},
      {"keys a b c d e f g h i j k l m n o p", "at most 15"},
      {"keys a Ctrl-Q7", "unknown key name 'Ctrl-Q7'"},
      {"type", "'type' needs the text"},
      {"type caf\xC3\xA9", "unknown key name"},
      {"type # no text before the comment", "'type' needs the text"},
      {"type \"\"", "'type' needs the text"},
      {"type \"no end", "needs its closing quote"},
      {"type \"a\" b", "followed by 'b'"},
      {"key # the key is in the comment", "'key' needs one key name"},
      {"mouse 10", "'mouse' needs two pixel coordinates"},
      {"mouse -1 5", "'mouse' needs two pixel coordinates"},
      {"mouse 1 2x", "'mouse' needs two pixel coordinates"},
      {"click middle", "'click' needs 'left' or 'right'"},
      {"wait soon", "'wait' needs a number of milliseconds"},
      {"wait 99999999999999999999", "'wait' needs a number of milliseconds"},
      {"shot", "'shot' needs one file name"},
      {"press a", "unknown command 'press'"},
      {"\v", "unknown command '\\x0b'"},
      {"  \f  ", "unknown command '\\x0c'"},
      {"key x\v", "unknown key name 'x\\x0b'"},
      {"key\vEsc", "unknown command 'key\\x0bEsc'"},
      {std::string("key \0", 5), "unknown key name '\\x00'"},
  };
  for (const Bad& b : bad) {
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(frontend::parse_script_line(b.line, 1, events, error)) << b.line;
    EXPECT_NE(error.find(b.problem), std::string::npos) << b.line << " gave: " << error;
  }
}

TEST(Script, ReadingNamesTheFileAndLineOfTheFirstBadLine) {
  const std::string dir = test_directory();
  write_file(dir + "/s.txt", "# start\nkey Enter\n\nwait 10\nkey Entr\nkey Esc\n");
  frontend::Script script;
  std::string error;
  EXPECT_FALSE(frontend::read_script(dir + "/s.txt", script, error));
  EXPECT_EQ(error, dir + "/s.txt:5: unknown key name 'Entr'");

  EXPECT_FALSE(frontend::read_script(dir + "/missing.txt", script, error));
  EXPECT_EQ(error, dir + "/missing.txt: cannot read the script");

  write_file(dir + "/good.txt", "key Enter\ntype hi\nwait 10\n");
  ASSERT_TRUE(frontend::read_script(dir + "/good.txt", script, error)) << error;
  // One event for Enter, two for hi and one for the wait; script also went through the failed
  // reads, so four shows that nothing of theirs remains.
  ASSERT_EQ(script.events.size(), 4u);
  EXPECT_EQ(script.events[3].line, 3);
}

}  // namespace
