// The adapter's graphics controller, sequencer, latches and retrace bit, as
// the programs reach them through ports and A000h.
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "machine_fixture.h"

namespace {

using pc::machine;

// Starts each test in mode 18. The two helpers work on video memory directly, so preparing and
// checking planes does not pass through the registers under test.
class Adapter : public FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    set_mode(18);
  }
  static void fill_planes(uint16_t offset, std::array<uint8_t, 4> bytes) {
    for (int p = 0; p < 4; ++p) pc::set_plane_byte(machine().vram, p, offset, bytes[p]);
  }
  static std::array<uint8_t, 4> planes_at(uint16_t offset) {
    std::array<uint8_t, 4> bytes{};
    for (int p = 0; p < 4; ++p) bytes[p] = pc::plane_byte(machine().vram, p, offset);
    return bytes;
  }
};

struct WriteMode2Case {
  uint8_t bit_mask, map_mask, colour;
  std::array<uint8_t, 4> expected;
};

// First case: colour 5 has bits 0 and 2 set, and map mask 0x0B enables planes 0, 1 and 3. Under
// bit mask 0x3C plane 0 gains bits (0x0F to 0x3F), planes 1 and 3 lose them (0xF0 to 0xC0, 0xAA to
// 0x82), and plane 2 keeps 0x55.
TEST_F(Adapter, WriteMode2ExpandsColourThroughBitMaskAndMapMask) {
  const WriteMode2Case cases[] = {
      {0x3C, 0x0B, 0x05, {0x3F, 0xC0, 0x55, 0x82}},
      {0xFF, 0x0F, 0x0C, {0x00, 0x00, 0xFF, 0xFF}},
      {0x81, 0x04, 0x0F, {0x0F, 0xF0, 0xD5, 0xAA}},
  };
  for (const auto& c : cases) {
    // Refilled for each case, as the write changes the planes. Bits outside the bit mask come from
    // the latches, so the read must come before the write and at the same offset.
    fill_planes(1000, {0x0F, 0xF0, 0x55, 0xAA});
    set_gc(5, 0x02);
    set_gc(8, c.bit_mask);
    set_map_mask(c.map_mask);
    pc::vram_read(1000);  // loads the latches
    pc::vram_write(1000, c.colour);
    EXPECT_EQ(planes_at(1000), c.expected) << "bit mask " << int(c.bit_mask) << " map mask " << int(c.map_mask);
  }
}

// Pixel colours of one byte, leftmost first, written straight into the planes.
void set_byte_colours(uint16_t offset, std::array<uint8_t, 8> colours) {
  for (int p = 0; p < 4; ++p) {
    uint8_t bits = 0;
    // Pixel 0 lands in bit 7. For the colours 0, 5, 5, 7, 13, 5, 15, 4, plane 3 is set in pixels 4
    // and 6, which gives 0x0A.
    for (int i = 0; i < 8; ++i) bits |= static_cast<uint8_t>(((colours[i] >> p) & 1) << (7 - i));
    pc::set_plane_byte(machine().vram, p, offset, bits);
  }
}

TEST_F(Adapter, ReadMode1MarksPixelsOfTheCompareColourIgnoringDontCarePlanes) {
  struct Case {
    uint8_t compare, care;
    uint8_t expected;
  };
  const Case cases[] = {
      {5, 0x0F, 0x64},  // exactly colour 5: pixels 1, 2, 5
      {5, 0x07, 0x6C},  // plane 3 ignored: 13 matches too
      {5, 0x00, 0xFF},  // nothing compared: every pixel matches
      {0, 0x0F, 0x80},
  };
  set_byte_colours(77, {0, 5, 5, 7, 13, 5, 15, 4});
  // Selects read mode 1, where a read returns one match bit per pixel instead of a plane's byte.
  set_gc(5, 0x08);
  for (const auto& c : cases) {
    set_gc(2, c.compare);
    set_gc(7, c.care);
    EXPECT_EQ(pc::vram_read(77), c.expected) << "compare " << int(c.compare) << " care " << int(c.care);
  }
}

TEST_F(Adapter, ReadMode0ReturnsThePlaneOfReadMapSelect) {
  // Plane p holds 1 << p, so the value read back tells which plane it came from.
  fill_planes(5, {0x01, 0x02, 0x04, 0x08});
  for (uint8_t p = 0; p < 4; ++p) {
    set_gc(4, p);
    EXPECT_EQ(pc::vram_read(5), 1 << p);
  }
}

TEST_F(Adapter, WriteMode1CopiesTheLatchesIntoTheMapMaskPlanes) {
  fill_planes(10, {0x12, 0x34, 0x56, 0x78});
  fill_planes(500, {0xEE, 0xEE, 0xEE, 0xEE});
  // The latches keep offset 10 through the register writes that follow. Map mask 0x0D leaves out
  // plane 1, which stays 0xEE, and the CPU byte 0x99 must not show up anywhere.
  pc::vram_read(10);
  set_gc(5, 0x01);
  set_gc(8, 0x00);  // the bit mask does not apply to latch copies
  set_map_mask(0x0D);
  pc::vram_write(500, 0x99);
  EXPECT_EQ(planes_at(500), (std::array<uint8_t, 4>{0x12, 0xEE, 0x56, 0x78}));
}

TEST_F(Adapter, LogicalFunctionsCombineDataWithTheLatches) {
  struct Case {
    uint8_t rotate_function;  // Data Rotate register
    uint8_t expected;
  };
  // Data 0xAA meets latch 0xCC. The low three bits of the register are the rotate count, the next
  // two the function: 0x19 turns 0xAA into 0x55, and 0x55 XOR 0xCC is 0x99.
  const Case cases[] = {
      {0x00, 0xAA},  // replace
      {0x08, 0x88},  // AND
      {0x10, 0xEE},  // OR
      {0x18, 0x66},  // XOR
      {0x19, 0x99},  // XOR with the data rotated right by one
  };
  set_map_mask(0x01);
  for (const auto& c : cases) {
    pc::set_plane_byte(machine().vram, 0, 300, 0xCC);
    set_gc(3, c.rotate_function);
    pc::vram_read(300);
    pc::vram_write(300, 0xAA);
    EXPECT_EQ(pc::plane_byte(machine().vram, 0, 300), c.expected) << "register 3 = " << int(c.rotate_function);
  }
}

TEST_F(Adapter, SetResetReplacesDataOfEnabledPlanesUnderTheBitMask) {
  // The high four bits are replaced and the low four come from the latches. Plane 0 is set (0xF0),
  // plane 1 reset (0x0F), plane 2 takes the 3 of 0x3C (0x3F), and plane 3 is set over a zero low
  // half (0xF0).
  fill_planes(40, {0x00, 0xFF, 0x0F, 0xF0});
  set_gc(0, 0x09);  // planes 0 and 3 set
  set_gc(1, 0x0B);  // plane 2 takes the CPU data
  set_gc(8, 0xF0);
  pc::vram_read(40);
  pc::vram_write(40, 0x3C);
  EXPECT_EQ(planes_at(40), (std::array<uint8_t, 4>{0xF0, 0x0F, 0x3F, 0xF0}));
}

// Register states for the differential tests: every register random, but
// with the drawing routines' own values (replace, no rotation, write modes
// 0 and 2, full masks) often enough that the decoded path is taken.
struct RandomState {
  // The fixed seed repeats the same states in every run, which the path counts checked below rely
  // on.
  std::mt19937 random{1234};
  uint8_t byte() { return static_cast<uint8_t>(random()); }
  // About a third of the picks are fully random. The rest are drawn evenly from the list, so a
  // value listed twice comes up twice as often.
  uint8_t pick(std::initializer_list<uint8_t> usual) {
    if (random() % 3 == 0) return byte();
    return usual.begin()[random() % usual.size()];
  }
  static void set_gc(uint8_t index, uint8_t value) {
    // A word write sends the low byte to the index port and the high byte to the data port after
    // it.
    pc::outw(pc::kPortGcIndex, static_cast<uint16_t>(index | (value << 8)));
  }
  void program_registers() {
    set_gc(0, byte());
    set_gc(1, pick({0x00, 0x0F, 0x05}));
    set_gc(2, byte());
    set_gc(3, pick({0x00, 0x00, 0x08, 0x10, 0x18, 0x03}));
    set_gc(4, byte());
    set_gc(5, pick({0x00, 0x02, 0x02, 0x01, 0x03, 0x08}));
    set_gc(7, byte());
    set_gc(8, pick({0xFF, 0x80, 0x3C}));
    pc::outw(pc::kPortSequencerIndex, static_cast<uint16_t>(2 | (pick({0x0F, 0x0F, 0x01, 0x0A}) << 8)));
    // Set directly, so the latches can hold values that no earlier read put there.
    machine().latch = static_cast<uint32_t>(random());
  }
};

TEST_F(Adapter, DecodedWritePathMatchesTheWholeControllerInEveryRegisterState) {
  using Path = pc::GraphicsController::DecodedWrite::Path;
  // A mode set leaves the registers and their decoded path in step.
  EXPECT_EQ(machine().gc.write, pc::detail::decode_write(machine().gc.reg, machine().seq.reg[2]));
  RandomState state;
  std::array<int, 3> rounds_on{};  // register states seen per path
  for (int round = 0; round < 2000; ++round) {
    state.program_registers();
    const Path path = machine().gc.write.path;
    ++rounds_on[static_cast<std::size_t>(path)];
    for (unsigned data = 0; data < 256; ++data) {
      pc::MachineBlock& m = machine();
      const auto offset = static_cast<uint16_t>(state.random());
      const auto stored = static_cast<uint32_t>(state.random());
      // The full controller's result serves as the reference. First the decoded result is compared
      // with it, then the stored word, where planes outside the map mask must keep their random
      // old contents.
      const uint32_t planes = pc::detail::through_controller(m, static_cast<uint8_t>(data));
      ASSERT_EQ(pc::detail::planes_for_write(m, static_cast<uint8_t>(data)), planes)
          << "round " << round << " data " << data;
      m.vram[offset] = stored;
      pc::vram_write(offset, static_cast<uint8_t>(data));
      ASSERT_EQ(m.vram[offset], pc::detail::merge_planes(stored, planes, m.seq.reg[2]))
          << "round " << round << " path " << static_cast<int>(path) << " data " << data;
    }
  }
  // The comparison covered every path, not only the fallback.
  EXPECT_GT(rounds_on[static_cast<std::size_t>(Path::masks)], 200);
  // The thresholds are far below the 2000 rounds; they fail when a change to the decoder or to the
  // value lists leaves a path almost unused.
  EXPECT_GT(rounds_on[static_cast<std::size_t>(Path::colour)], 20);
  EXPECT_GT(rounds_on[static_cast<std::size_t>(Path::general)], 200);
}

TEST_F(Adapter, StringStoresMatchOneWritePerByteAcrossTheWindowEnd) {
  RandomState state;
  std::vector<uint8_t> data(1200);
  for (int round = 0; round < 300; ++round) {
    for (auto& word : machine().vram) word = static_cast<uint32_t>(state.random());
    state.program_registers();
    const bool fill = round % 2 == 0;
    // Offsets near the end of the window make every other store wrap to 0.
    const auto offset = static_cast<uint16_t>(round % 4 < 2 ? state.random() : 65536 - state.random() % 600);
    // Runs from 0 to 1199, so empty stores are covered too. From offset 65000, a count of 1000
    // puts 536 bytes before the window's end and 464 from offset 0.
    const std::size_t count = state.random() % data.size();
    for (auto& byte : data) byte = state.byte();

    // vram_write works on the live machine, so the byte-by-byte reference runs there. The second
    // swap moves its result into `expected` and puts the untouched starting state back for the
    // string store.
    const auto expected = std::make_unique<pc::MachineBlock>(machine());
    pc::MachineBlock& m = machine();
    std::swap(m, *expected);
    for (std::size_t i = 0; i < count; ++i)
      pc::vram_write(static_cast<uint16_t>(offset + i), fill ? data[0] : data[i]);
    std::swap(m, *expected);
    if (fill) {
      pc::vram_fill(offset, data[0], count);
    } else {
      pc::vram_write_span(offset, std::span(data).first(count));
    }
    ASSERT_EQ(m.vram, expected->vram) << "round " << round << (fill ? " fill" : " span") << " offset "
                                          << offset << " count " << count;
    // String stores must leave the latches as single writes do, or a later masked write would
    // differ.
    ASSERT_EQ(m.latch, expected->latch);
  }
}

TEST_F(Adapter, UnknownRegistersAndPortsAreIgnored) {
  const auto gc = machine().gc.reg;
  const auto seq = machine().seq.reg;
  set_gc(0x40, 0x77);
  pc::outw(pc::kPortSequencerIndex, 0x7720);
  pc::outb(0x1234, 0x55);
  EXPECT_EQ(machine().gc.reg, gc);
  EXPECT_EQ(machine().seq.reg, seq);
  EXPECT_EQ(pc::inb(0x1234), 0xFF);
  // Selecting an unknown index is allowed; reading its data then gives 0xFF, as an unknown port
  // does.
  pc::outb(pc::kPortGcIndex, 0x40);
  EXPECT_EQ(pc::inb(pc::kPortGcData), 0xFF);
}

TEST_F(Adapter, RetraceBitFollowsMachineTime) {
  // The next frame boundary strictly after now, even when the time is already on one. Retrace
  // opens the frame, and its bit is clear again exactly kRetraceUs later.
  const uint64_t frame_start = (machine().time_us / pc::kFrameUs + 1) * pc::kFrameUs;
  pc::advance_time_us(frame_start - machine().time_us);
  EXPECT_EQ(pc::inb(pc::kPortInputStatus1) & 0x08, 0x08);
  pc::advance_time_us(pc::kRetraceUs);
  EXPECT_EQ(pc::inb(pc::kPortInputStatus1) & 0x08, 0x00);
}

}  // namespace
