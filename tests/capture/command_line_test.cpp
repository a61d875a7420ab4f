// pixvault's command line run in-process: the sample call of the save
// command, which message each kind of call leads to, and restoring by name.
#include <gtest/gtest.h>

#include "pc/pc.h"
#include "screen_fixture.h"

int program_main(int argc, char** argv);

using namespace capture_test;

namespace {

void runpixvault(std::vector<std::string> args) {
  args.insert(args.begin(), "pixvault");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  EXPECT_EQ(program_main(static_cast<int>(args.size()), argv.data()), 0);
}

TEST(CommandLine, SaveSortsTheCornersOfTheSampleCall) {
  showpattern(18);
  runpixvault({"1", "shot", "10", "100", "0", "0"});
  const auto file = readfile("shot");
  ASSERT_EQ(file.size(), 10u + 4 * 11 * 101);
  const int16_t header[5] = {0, 0, 10, 100, 18};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(headerword(file, i), header[i]) << "header word " << i;
}

// What the screen held while pixvault waited for its key.
std::unique_ptr<Planes> shownatkeywait;

TEST(CommandLine, RestoreAddsTheGivenCornerAndWaitsForAKeyBeforeTheOldMode) {
  showpattern(18);
  runpixvault({"1", "moved", "2", "3", "2", "3"});
  const uint8_t saved[4] = {patternbyte(0, 3 * 80 + 2), patternbyte(1, 3 * 80 + 2),
                            patternbyte(2, 3 * 80 + 2), patternbyte(3, 3 * 80 + 2)};
  usemode(16);
  testhost().onkeytest = [] {
    if (!shownatkeywait) {
      shownatkeywait = copyplanes();
      pc::push_key(0x1C0D);
    }
  };
  runpixvault({"2", "moved", "5", "7", "99", "99"});
  testhost().onkeytest = nullptr;

  ASSERT_TRUE(shownatkeywait) << "restoring did not wait for a key";
  for (int p = 0; p < 4; ++p) {
    for (int offset = 0; offset < 80 * 480; ++offset) {
      const uint8_t want = offset == 10 * 80 + 7 ? saved[p] : 0;
      ASSERT_EQ(pc::plane_byte(*shownatkeywait, p, static_cast<uint16_t>(offset)), want) << "plane " << p << " offset " << offset;
    }
  }
  EXPECT_EQ(getmode(), 16);
  // The key that ended the wait is still in the buffer.
  EXPECT_EQ(pc::read_key(), 0x1C0D);
}

// The same screen as the message printed on its own: which message it was.
struct Message {
  const char* name;
  int mode;
  std::vector<std::string> args;
  void (*expected)();
};

const Message kMessages[] = {
    {"TooFewNumbersInGraphicsMode", 18, {"1", "shot"}, [] { printusage(); }},
    {"TooFewNumbersInTextMode", 3, {"1", "shot"}, [] { printmoderefusal(3); }},
    {"SaveFromMode19", 19, {"1", "shot", "0", "0", "1", "1"}, [] { printmoderefusal(19); }},
    {"OperationThree", 18, {"3", "shot", "0", "0", "1", "1"}, [] { printusage(); }},
    {"NoArguments", 18, {}, [] { printusage(); }},
    {"SevenArguments", 18, {"1", "shot", "0", "0", "1", "1", "1"}, [] { printusage(); }},
};

class Messages : public ::testing::TestWithParam<Message> {};

TEST_P(Messages, ShowsTheRightTextAndSavesNothing) {
  const Message& c = GetParam();
  std::filesystem::remove("shot");
  usemode(c.mode);
  runpixvault(c.args);
  EXPECT_FALSE(fileexists("shot"));
  // Mode 19 has no font here: there the cursor tells which text went out.
  const auto shown = copyplanes();
  const auto text = pc::machine().text;
  const int row = pc::machine().cursor_row[0], col = pc::machine().cursor_col[0];
  usemode(c.mode);
  c.expected();
  EXPECT_TRUE(pc::machine().vram == *shown);
  EXPECT_TRUE(pc::machine().text == text);
  EXPECT_EQ(pc::machine().cursor_row[0], row);
  EXPECT_EQ(pc::machine().cursor_col[0], col);
}

INSTANTIATE_TEST_SUITE_P(Capture, Messages, ::testing::ValuesIn(kMessages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
