// The wait stage: one key taken, type-ahead thrown away, and the automatic
// mode that hears only its stop keys.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>

#include "control/mainloop.h"
#include "control/state.h"
#include "pc/host.h"
#include "pc/pc.h"

namespace {

class WaitStage : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::MachineOptions options;
    options.headless = true;
    options.mouse = false;
    pc::power_on(options, nullptr);
    g = ProgramState{};
    reset_interaction_state(g);
  }
  static void type(std::initializer_list<uint16_t> keys) {
    for (uint16_t key : keys) pc::push_key(key);
  }
};

TEST_F(WaitStage, TakesTheFirstKeyAndThrowsTheTypeAheadAway) {
  type({'D', 'A', 'E'});
  waitcommand();
  EXPECT_EQ(g.lastkey, 'D');
  EXPECT_FALSE(pc::kbhit());
}

TEST_F(WaitStage, AutomaticModeRepeatsItsKeyAndThrowsOtherKeysAway) {
  g.autoon = 1, g.autokey = 'h', g.extradelay = 0;
  type({'D', 'x'});
  waitcommand();
  EXPECT_EQ(g.lastkey, 'h');
  EXPECT_EQ(g.autoon, 1);
  EXPECT_FALSE(pc::kbhit());
}

TEST_F(WaitStage, StopKeyEndsTheAutomaticModeAfterOneMoreStep) {
  for (uint16_t stop : {uint16_t{27}, uint16_t{'q'}, uint16_t{'Q'}}) {
    g.autoon = 1, g.autokey = 'h', g.extradelay = 0, g.lastkey = 'h';
    type({'D', stop, 'y'});
    waitcommand();
    EXPECT_EQ(g.autoon, 0);
    EXPECT_EQ(g.lastkey, 'h');  // the step already chosen is carried out once more
    ASSERT_TRUE(pc::kbhit());   // reading stopped at the stop key
    EXPECT_EQ(pc::read_key(), 'y');
  }
}

TEST_F(WaitStage, PauseOfZeroOrNegativeTicksReturnsAtOnce) {
  const uint32_t start = pc::clock_ms();
  pause(0);
  pause(-5);
  EXPECT_LT(pc::clock_ms() - start, 5u);
}

// A user who presses ESC once a minute of machine time has passed; each
// look at the machine moves the time on by a second.
class EscAfterAMinute final : public pc::Host {
 public:
  void poll(pc::Poll) override {
    pc::advance_time_us(1'000'000);
    if (!pressed_ && pc::machine().time_us >= 60'000'000) pressed_ = pc::push_key(27);
  }
  void shutdown(int) override {}

 private:
  bool pressed_ = false;
};

TEST_F(WaitStage, ALongestDelayOfTheAutomaticModeStillHearsTheStopKey) {
  EscAfterAMinute user;
  pc::MachineOptions options;
  options.headless = true;
  options.mouse = false;
  pc::power_on(options, &user);
  g.autoon = 1, g.autokey = 'h', g.extradelay = INT32_MAX;
  waitcommand();
  EXPECT_EQ(g.autoon, 0);
  EXPECT_EQ(g.lastkey, 'h');
  EXPECT_LT(pc::clock_ms(), 70'000u) << "the stop key waited for the whole delay";
}

// A user who waits; each look at the machine moves the time on by 10 ms,
// and after `patience` looks presses ESC.
class PatientUser final : public pc::Host {
 public:
  explicit PatientUser(int patience) : patience_(patience) {}
  void poll(pc::Poll) override {
    pc::advance_time_us(10'000);
    if (++looks_ == patience_) pc::push_key(27);
  }
  void shutdown(int) override {}

 private:
  int patience_, looks_ = 0;
};

TEST_F(WaitStage, APauseAcrossTheWrapOfTheMillisecondClockEndsOnTime) {
  constexpr uint64_t kWrapUs = (uint64_t{1} << 32) * 1000;  // 49.7 days
  // Ten-second pauses that start before the wrap and end after it; ESC
  // after an hour of machine time ends one that does not.
  for (const uint64_t before_wrap_ms : {5000, 1000, 50}) {
    SCOPED_TRACE(before_wrap_ms);
    PatientUser user(360'000);
    pc::MachineOptions options;
    options.headless = true;
    options.mouse = false;
    pc::power_on(options, &user);
    pc::machine().time_us = kWrapUs - before_wrap_ms * 1000;
    const uint64_t start_us = pc::machine().time_us;
    pause(10'000);
    EXPECT_FALSE(pc::kbhit());
    EXPECT_NEAR(static_cast<double>(pc::machine().time_us - start_us), 10'000'000, 100'000);
  }
}

}  // namespace
