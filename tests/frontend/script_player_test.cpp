// The script player on its own: when a program counts as waiting for the next
// event, by the polls it makes with the keyboard buffer empty, its own and
// those of an attached child.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "frontend/script.h"
#include "frontend/script_player.h"
#include "pc/host.h"
#include "pc/pc.h"

namespace {

using frontend::ScriptPlayer;
using pc::Poll;

// One run of polls: `repeat` polls of one kind, the child's last look a key
// read or not (for child looks).
struct Polls {
  Poll why;
  int repeat;
  bool child_reads = false;
};

struct WaitCase {
  const char* name;
  std::vector<Polls> polls;
  bool delivered;  // by the last poll
};

// A fresh headless machine with an empty keyboard buffer, and a player that
// holds the one event `key x`.
ScriptPlayer playerofkeyx() {
  pc::MachineOptions options;
  options.headless = true;
  pc::power_on(options, nullptr);
  frontend::Script script;
  script.path = "player.txt";
  std::string error;
  EXPECT_TRUE(frontend::parse_script("key x\n", script, error)) << error;
  return ScriptPlayer(script);
}

// The program polls with an empty buffer; what the last poll gets, and that
// none before it got anything.
bool deliveredbylast(const std::vector<Polls>& polls) {
  ScriptPlayer player = playerofkeyx();
  uint64_t now_us = 0;
  ScriptPlayer::Feed feed = ScriptPlayer::Feed::waiting;
  for (const Polls& run : polls) {
    pc::machine().child_reads = run.child_reads;
    for (int i = 0; i < run.repeat; ++i) {
      EXPECT_EQ(feed, ScriptPlayer::Feed::waiting) << "delivered before the last poll";
      feed = player.poll(run.why, now_us);
      now_us += frontend::headless_poll_us(run.why);
    }
  }
  return feed == ScriptPlayer::Feed::delivered && pc::read_key() == 0x2D78;
}

// The first look that finds the buffer empty starts the count at 0; each
// poll after it adds its headless cost (a key test 1 ms, the retrace 0.05 ms,
// a child's work nothing), and the event goes in at the look that brings the
// count to 50 ms.
const WaitCase kWaits[] = {
    {"a key read takes the key at once", {{Poll::key_read, 1}}, true},
    {"key tests for 49 ms are type-ahead checks", {{Poll::key_test, 50}}, false},
    {"key tests for 50 ms are a wait", {{Poll::key_test, 51}}, true},
    {"mouse polls look as key tests do", {{Poll::mouse_poll, 51}}, true},
    {"the clock counts between looks",
     {{Poll::key_test, 1}, {Poll::clock, 48}, {Poll::key_test, 1}}, false},
    {"the clock to 50 ms, then a look", {{Poll::key_test, 1}, {Poll::clock, 49}, {Poll::key_test, 1}}, true},
    {"the retrace counts at its own cost",
     {{Poll::key_test, 1}, {Poll::retrace, 979}, {Poll::key_test, 1}}, false},
    {"the retrace to 50 ms, then a look", {{Poll::key_test, 1}, {Poll::retrace, 980}, {Poll::key_test, 1}}, true},
    {"polls before the first look count nothing", {{Poll::clock, 100}, {Poll::key_test, 50}}, false},
    // An attached child looks through its parent: a look the parent passes on
    // counts as the child's key test or read, the child's work as nothing.
    {"a child's key read takes the key at once", {{Poll::child_look, 1, true}}, true},
    {"a child's key tests for 49 ms", {{Poll::child_look, 50}}, false},
    {"a child's key tests for 50 ms", {{Poll::child_look, 51}}, true},
    {"a child at work counts nothing",
     {{Poll::child_look, 1}, {Poll::child_wait, 5000}, {Poll::child_look, 49}}, false},
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class PlayerWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(PlayerWait, TheNextEventGoesInOnceTheProgramWaits) {
  EXPECT_EQ(deliveredbylast(GetParam().polls), GetParam().delivered) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Polls, PlayerWait, ::testing::ValuesIn(kWaits), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
});

// A key in the buffer restarts the count: the program holds input, so the
// next wait begins at the next empty look.
TEST(ScriptPlayer, AKeyInTheBufferStartsTheCountAgain) {
  ScriptPlayer player = playerofkeyx();
  for (int i = 0; i < 40; ++i) ASSERT_EQ(player.poll(Poll::key_test, 0), ScriptPlayer::Feed::waiting);
  pc::push_key(0x1E61);
  EXPECT_EQ(player.poll(Poll::key_test, 0), ScriptPlayer::Feed::waiting);
  pc::read_key();
  for (int i = 0; i < 50; ++i) ASSERT_EQ(player.poll(Poll::key_test, 0), ScriptPlayer::Feed::waiting) << i;
  EXPECT_EQ(player.poll(Poll::key_test, 0), ScriptPlayer::Feed::delivered);
}

}  // namespace
