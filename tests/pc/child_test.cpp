// One machine across a parent and its child: the child, started through
// spawn, sees and changes the parent's screen.
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "machine_fixture.h"

namespace {

using pc::machine;

TEST(ChildProgram, ReadsAndWritesTheParentsScreen) {
  pc::MachineOptions options;
  pc::power_on(options, nullptr);
  pc::Registers regs;
  regs.ax = 18;
  pc::interrupt(0x10, regs);
  pc::set_plane_byte(machine().vram, 2, 1234, 0x5A);
  pc::set_plane_byte(machine().vram, 0, 1235, 0x00);
  const char* argv[] = {"pc_test_child", "1234", nullptr};
  EXPECT_EQ(pc::spawn("pc_test_child", argv), 0x5A);
  EXPECT_EQ(pc::plane_byte(machine().vram, 0, 1235), 0xA5);
  EXPECT_EQ(pc::spawn("PC_TEST_CHILD.EXE", argv), 0x5A) << "DOS-style name not found";
}

// A block some other process wrote may hold anything: the child refuses it
// (status 2) before it uses a field no machine leaves there.
TEST(ChildProgram, RefusesABlockWithAFieldNoMachineLeaves) {
  struct {
    const char* what;
    std::size_t offset;
    uint8_t value;
  } cases[] = {
      {"key ring head past the buffer", offsetof(pc::MachineBlock, key_head), 255},
      {"key ring tail past the buffer", offsetof(pc::MachineBlock, key_tail), 16},
      {"headless flag neither 0 nor 1", offsetof(pc::MachineBlock, headless), 2},
      {"mouse flag neither 0 nor 1", offsetof(pc::MachineBlock, mouse) + offsetof(pc::MouseState, installed), 0x80},
      {"unknown adapter", offsetof(pc::MachineBlock, profile), 6},
      {"unknown video mode", offsetof(pc::MachineBlock, video_mode), 7},
      {"display page past the eighth", offsetof(pc::MachineBlock, active_page), 8},
  };
  const char* argv[] = {"pc_test_child", "1234", nullptr};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pc::power_on(pc::MachineOptions{}, nullptr);
    pc::Registers regs;
    regs.ax = 18;
    pc::interrupt(0x10, regs);
    pc::set_plane_byte(machine().vram, 2, 1234, 0x5A);
    ASSERT_EQ(pc::spawn("pc_test_child", argv), 0x5A) << "the sound block first";
    std::memcpy(reinterpret_cast<unsigned char*>(&machine()) + c.offset, &c.value, 1);
    EXPECT_EQ(pc::spawn("pc_test_child", argv), 2);
  }
}

TEST(ChildProgram, IsFoundOnlyBesideTheRunningProgram) {
  pc::power_on(pc::MachineOptions{}, nullptr);
  const char* argv[] = {"x", nullptr};
  EXPECT_EQ(pc::spawn("no_such_program", argv), -1);
  EXPECT_EQ(pc::spawn("../pc/pc_test_child", argv), -1);
  EXPECT_EQ(pc::spawn("/bin/true", argv), -1);
  EXPECT_EQ(pc::spawn("", argv), -1);
}


// A program linked into this one (as in a web page) runs on this machine
// under its DOS name, with its own copy of the words, and gives its status.
int linked_child(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[0], "linked_child") != 0) return 99;
  pc::set_plane_byte(machine().vram, 1, static_cast<uint16_t>(std::atoi(argv[1])), static_cast<uint8_t>(std::atoi(argv[2])));
  argv[1][0] = 'x';  // the caller's words stay as they were
  return 7;
}

TEST(ChildProgram, LinkedProgramRunsOnTheSameMachineUnderItsDosName) {
  pc::power_on(pc::MachineOptions{}, nullptr);
  pc::link_program("linked_child", linked_child);
  char position[] = "321";
  const char* argv[] = {"LINKED_CHILD.EXE", position, "165", nullptr};
  EXPECT_EQ(pc::spawn("LINKED_CHILD.EXE", argv), 7);
  EXPECT_EQ(pc::plane_byte(machine().vram, 1, 321), 165);
  EXPECT_STREQ(position, "321");
  EXPECT_EQ(pc::spawn("./linked_child", argv), -1) << "a path never names a linked program";
}

}  // namespace
