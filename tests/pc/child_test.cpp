// One machine across a parent and its child: the child, started through
// spawn, sees and changes the parent's screen.
#include "machine_fixture.h"

namespace {

using pc::machine;

TEST(ChildProgram, ReadsAndWritesTheParentsScreen) {
  pc::MachineOptions options;
  pc::power_on(options, nullptr);
  pc::Registers regs;
  regs.ax = 18;
  pc::interrupt(0x10, regs);
  machine().planes[2][1234] = 0x5A;
  machine().planes[0][1235] = 0x00;
  const char* argv[] = {"pc_test_child", "1234", nullptr};
  EXPECT_EQ(pc::spawn("pc_test_child", argv), 0x5A);
  EXPECT_EQ(machine().planes[0][1235], 0xA5);
  EXPECT_EQ(pc::spawn("PC_TEST_CHILD.EXE", argv), 0x5A) << "DOS-style name not found";
}

TEST(ChildProgram, IsFoundOnlyBesideTheRunningProgram) {
  pc::power_on(pc::MachineOptions{}, nullptr);
  const char* argv[] = {"x", nullptr};
  EXPECT_EQ(pc::spawn("no_such_program", argv), -1);
  EXPECT_EQ(pc::spawn("../pc/pc_test_child", argv), -1);
  EXPECT_EQ(pc::spawn("/bin/true", argv), -1);
  EXPECT_EQ(pc::spawn("", argv), -1);
}

}  // namespace
