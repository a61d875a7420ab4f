// INT 16h and INT 33h: the key buffer, and the mouse driver with its user
// routine, which runs only when the program looks for input.
#include <vector>

#include "machine_fixture.h"

namespace {

using pc::machine;

using Keyboard = FreshMachine;

TEST_F(Keyboard, BufferHoldsFifteenKeyWordsInOrder) {
  for (uint16_t k = 1; k <= 15; ++k) EXPECT_TRUE(pc::push_key(static_cast<uint16_t>(0x1E00 + k)));
  EXPECT_FALSE(pc::push_key(0x3B00)) << "a full buffer took a sixteenth key";
  for (uint16_t k = 1; k <= 15; ++k) {
    ASSERT_TRUE(pc::kbhit());
    EXPECT_EQ(pc::read_key(), 0x1E00 + k);
  }
  EXPECT_FALSE(pc::kbhit());
  // After fifteen words in and out, the ends stand away from where they began, so the ring must
  // reuse its slots.
  EXPECT_TRUE(pc::push_key(0x011B)) << "the ring did not wrap";
  EXPECT_EQ(pc::read_key(), 0x011B);
}

TEST_F(Keyboard, KeyTestShowsTheKeyWithoutTakingIt) {
  pc::Registers regs;
  regs.ax = 0x0100;
  pc::interrupt(0x16, regs);
  EXPECT_TRUE(regs.zf);
  pc::push_key(0x4800);  // Up: extended, character code 0
  // AX is loaded again because function 01h returns the key word in the register that chose the
  // function.
  regs.ax = 0x0100;
  pc::interrupt(0x16, regs);
  EXPECT_FALSE(regs.zf);
  EXPECT_EQ(regs.ax, 0x4800);
  EXPECT_EQ(pc::read_key(), 0x4800);
}

TEST_F(Keyboard, GetcheEchoesTheCharacterAtTheCursor) {
  // The scan code 1Eh sits in the high byte and 'a' (61h) in the low one; getche hands back the
  // low byte alone.
  pc::push_key(0x1E61);
  testing::internal::CaptureStdout();
  EXPECT_EQ(pc::getche(), 'a');
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "a");
  EXPECT_EQ(machine().text[0], 'a');
}

// The routine is given nothing but the event bits, so it records them in a global, which SetUp
// empties before each test.
std::vector<uint16_t> g_events;
void record_event(uint16_t bits) { g_events.push_back(bits); }

class Mouse : public FreshMachine {
 protected:
  // The reset comes before install because function 0 also removes the user routine. The ranges
  // 0..639 and 0..479 are the pixels of mode 18, and movement is counted from the start at (100,
  // 100).
  void SetUp() override {
    FreshMachine::SetUp();
    g_events.clear();
    set_mode(18);
    ASSERT_EQ(bios(0x33, 0), 0xFFFF);
    bios(0x33, 7, 0, 0, 639);
    bios(0x33, 8, 0, 0, 479);
    bios(0x33, 4, 0, 100, 100);
    // Mask 21 is 1 + 4 + 16: movement, left release and right release. Presses are left out.
    install(21, record_event);
  }
  static pc::MouseRoutine install(uint16_t mask, pc::MouseRoutine routine) {
    pc::Registers regs;
    regs.ax = 20;
    regs.cx = mask;
    regs.routine = routine;
    pc::interrupt(0x33, regs);
    return regs.routine;
  }
  // Function 6 gives the buttons held in AX, the releases since it was last asked in BX, and their
  // position in CX and DX. As an INT 33h call it also delivers pending events.
  static pc::Registers releases(uint16_t button) {
    pc::Registers regs;
    regs.ax = 6;
    regs.bx = button;
    pc::interrupt(0x33, regs);
    return regs;
  }
};

TEST_F(Mouse, RoutineRunsOnlyWhenTheProgramLooksForInput) {
  pc::mouse_move_to(130, 90);
  pc::outb(pc::kPortGcIndex, 5);  // drawing, the clock and the retrace port never deliver
  pc::vram_write(0, 1);
  pc::clock_ms();
  pc::inb(pc::kPortInputStatus1);
  EXPECT_TRUE(g_events.empty());
  pc::kbhit();
  ASSERT_EQ(g_events, std::vector<uint16_t>{1});
  pc::Registers regs;
  regs.ax = 11;
  pc::interrupt(0x33, regs);
  // From (100, 100) to (130, 90) is +30 and -10; the registers are unsigned words, so -10 needs
  // the signed cast.
  EXPECT_EQ(static_cast<int16_t>(regs.cx), 30);
  EXPECT_EQ(static_cast<int16_t>(regs.dx), -10);
  regs = pc::Registers{};
  regs.ax = 11;
  pc::interrupt(0x33, regs);
  EXPECT_EQ(regs.cx, 0) << "motion counters not cleared by reading";
}

TEST_F(Mouse, ReleasesAreCountedPerButtonWithTheirPosition) {
  pc::mouse_move_to(200, 300);
  for (int i = 0; i < 2; ++i) {
    pc::mouse_button(1, true);
    pc::mouse_button(1, false);
  }
  pc::mouse_button(0, true);  // held, not released
  const pc::Registers right = releases(1);
  EXPECT_EQ(right.ax, 0x0001) << "left button down";
  EXPECT_EQ(right.bx, 2);
  EXPECT_EQ(right.cx, 200);
  EXPECT_EQ(right.dx, 300);
  EXPECT_EQ(releases(1).bx, 0);
  EXPECT_EQ(releases(0).bx, 0);
  // Bits 1 and 16 gather until a releases call delivers them together, and the second click adds
  // no second call.
  EXPECT_EQ(g_events, std::vector<uint16_t>{17}) << "move and right release, in one call";
}

TEST_F(Mouse, PositionIsClampedToTheRanges) {
  // The ends are swapped to 10..600, so x = -50 stops at 10, while y = 5000 stops at the 479 from
  // SetUp.
  bios(0x33, 7, 0, 600, 10);  // given the wrong way round
  pc::mouse_move_to(-50, 5000);
  EXPECT_EQ(machine().mouse.x, 10);
  EXPECT_EQ(machine().mouse.y, 479);
}

TEST_F(Mouse, ExchangeReturnsTheOldRoutineAndResetRemovesIt) {
  EXPECT_EQ(install(1, nullptr), &record_event);
  EXPECT_EQ(install(21, record_event), nullptr);
  bios(0x33, 0);
  pc::mouse_move_to(10, 10);
  pc::kbhit();
  EXPECT_TRUE(g_events.empty());
}

TEST_F(Mouse, EventsOutsideTheMaskAreNotDelivered) {
  // Movement, press and release all happen before the poll, yet the routine gets bit 4 alone.
  install(4, record_event);
  pc::mouse_move_to(300, 300);
  pc::mouse_button(0, true);
  pc::mouse_button(0, false);
  pc::kbhit();
  EXPECT_EQ(g_events, std::vector<uint16_t>{4});
}

TEST_F(Mouse, MachineWithoutDriverAnswersResetWithZero) {
  power(pc::AdapterProfile::vesa, false);
  EXPECT_EQ(bios(0x33, 0), 0);
}

bool g_closed = false;
TEST_F(Mouse, CloseRequestRunsTheHandlerAtTheNextPoll) {
  g_closed = false;
  pc::set_close_handler([] { g_closed = true; });
  pc::request_close();
  // Reading the clock does not run the handler; the INT 33h call inside releases does.
  pc::clock_ms();
  EXPECT_FALSE(g_closed);
  releases(0);
  EXPECT_TRUE(g_closed);
  pc::set_close_handler(nullptr);
}

}  // namespace
