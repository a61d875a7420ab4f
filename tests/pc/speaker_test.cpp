// The PC speaker: timer channel 2 and port 61h, and the BIOS bell that
// sounds it for a quarter of a second of machine time.
#include <gtest/gtest.h>

#include <vector>

#include "pc/speaker.h"
#include "tests/pc/machine_fixture.h"

namespace {

using Speaker = FreshMachine;

TEST_F(Speaker, GivesTheTimersToneOnlyWhileGateAndDataBitsAreBothSet) {
  struct Case {
    uint8_t control;                // port 43h
    std::vector<uint8_t> counts;    // port 42h, in order
    uint8_t system_control;         // port 61h
    double tone_hz;
  };
  const Case cases[] = {
      {0xB6, {0x33, 0x05}, 0x03, 1193182.0 / 1331},  // low then high byte: 1331
      {0xB6, {0x00, 0x00}, 0x03, 1193182.0 / 65536},  // a count of 0 is 65536
      {0xB6, {0x33, 0x05}, 0x4F, 1193182.0 / 1331},  // other bits of 61h do not matter
      {0xB6, {0x33, 0x05}, 0x01, 0},                 // gate without data
      {0xB6, {0x33, 0x05}, 0x02, 0},                 // data without gate
      {0x96, {0x40}, 0x03, 1193182.0 / 0x40},         // low byte only
      {0xA6, {0x04}, 0x03, 1193182.0 / 0x0400},       // high byte only
  };
  for (const Case& c : cases) {
    power();
    pc::outb(pc::kPortTimerControl, c.control);
    for (uint8_t count : c.counts) pc::outb(pc::kPortTimer2, count);
    pc::outb(pc::kPortSystemControl, c.system_control);
    EXPECT_DOUBLE_EQ(pc::speaker_tone_hz(), c.tone_hz) << int(c.control) << " " << int(c.system_control);
    EXPECT_EQ(pc::inb(pc::kPortSystemControl), c.system_control);
  }
  // Channel 0 (the clock) and a latch command leave channel 2's count alone.
  pc::outb(pc::kPortTimerControl, 0x36);
  pc::outb(pc::kPortTimerControl, 0x80);
  pc::outb(pc::kPortTimer2, 0x08);
  EXPECT_DOUBLE_EQ(pc::speaker_tone_hz(), 1193182.0 / 0x0800) << "still the high byte of the last case";
}

// A host that hears the speaker at every clock poll and moves time on by a
// millisecond, as a headless run does.
class Listener final : public pc::Host {
 public:
  void poll(pc::Poll why) override {
    if (why != pc::Poll::clock) return;
    tones.push_back(pc::speaker_tone_hz());
    pc::advance_time_us(1000);
  }
  void shutdown(int) override {}
  std::vector<double> tones;
};

TEST(Bell, TeletypeBellSoundsA896HertzToneForAQuarterSecondAndWritesNothing) {
  for (const uint16_t mode : {0x0003, 0x0012}) {
    SCOPED_TRACE(mode);
    Listener listener;
    pc::MachineOptions options;
    options.headless = true;
    pc::power_on(options, &listener);
    pc::Registers set;
    set.ax = mode;
    pc::interrupt(0x10, set);
    static pc::MachineBlock before;
    before = pc::machine();
    pc::put_char('\a');
    const pc::MachineBlock& after = pc::machine();
    // One clock poll per millisecond of machine time: 250 of them hear the tone.
    int heard = 0;
    for (double tone : listener.tones) {
      if (tone == 0) continue;
      ++heard;
      EXPECT_NEAR(tone, 896.4, 0.1);
    }
    EXPECT_EQ(heard, 250);
    EXPECT_EQ(after.time_us - before.time_us, 1000u * listener.tones.size());
    EXPECT_EQ(pc::speaker_tone_hz(), 0) << "silent again";
    EXPECT_EQ(after.cursor_col[0], before.cursor_col[0]);
    EXPECT_EQ(after.text, before.text);
    EXPECT_EQ(after.vram, before.vram);
  }
  pc::power_on(pc::MachineOptions{}, nullptr);  // the listener goes out of scope
}

TEST_F(Speaker, BellOnAMachineWithoutAHostReturnsAtOnceAndSilent) {
  const uint64_t start = pc::machine().time_us;
  pc::put_char('\a');
  EXPECT_EQ(pc::machine().time_us, start);
  EXPECT_EQ(pc::speaker_tone_hz(), 0);
}

}  // namespace
