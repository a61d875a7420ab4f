// A child program for the scripted-key tests: started attached to its
// parent's machine, it takes two keys the way its first argument says and
// leaves their characters in plane 0 from offset 0, for the parent to see.
//   read     a blocking read for each key
//   test     key tests until a key waits, then the read that takes it
//   discard  before each key, work that takes the host a while and then
//            the throwing away of whatever was typed ahead
//   nested   starts a child of its own that takes them with reads
#include <chrono>
#include <cstring>
#include <thread>

#include "pc/pc.h"

namespace {

constexpr int kKeys = 2;

enum class How { read, test, discard };

uint16_t take_key(How how) {
  if (how == How::test) {
    while (!pc::kbhit()) {
    }
  } else if (how == How::discard) {
    // Long enough for many of the parent's polls: a key it handed over now
    // would be thrown away below.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    while (pc::kbhit()) pc::read_key();
  }
  return pc::read_key();
}

}  // namespace

int program_main(int argc, char** argv) {
  if (argc != 2) return 100;
  if (std::strcmp(argv[1], "nested") == 0) {
    const char* words[] = {"machine_key_child", "read", nullptr};
    return pc::spawn("machine_key_child", words);
  }
  How how;
  if (std::strcmp(argv[1], "read") == 0) how = How::read;
  else if (std::strcmp(argv[1], "test") == 0) how = How::test;
  else if (std::strcmp(argv[1], "discard") == 0) how = How::discard;
  else return 100;
  for (int i = 0; i < kKeys; ++i)
    pc::set_plane_byte(pc::machine().vram, 0, static_cast<uint16_t>(i), static_cast<uint8_t>(take_key(how)));
  return kKeys;
}
