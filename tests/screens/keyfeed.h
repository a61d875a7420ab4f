// The emulated PC for the screens tests, powered on headless with a host
// that types a list of keys one at a time, each only after the program has
// once found the keyboard empty (as a user answers a prompt on the screen),
// and that presses ESC, and says so, when the list has run out, so that no
// waiting routine can hang a test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "control/state.h"
#include "graphics/video.h"
#include "graphics/videoselect.h"
#include "pc/host.h"
#include "pc/pc.h"

namespace keyfeed {

constexpr uint16_t scan(int code) { return static_cast<uint16_t>(code << 8); }
constexpr uint16_t kEnter = 0x1C0D, kEsc = 0x011B, kSpace = 0x3920, kBackspace = 0x0E08;
constexpr uint16_t kUp = scan(0x48), kDown = scan(0x50), kPgUp = scan(0x49), kPgDn = scan(0x51);
constexpr uint16_t kF2 = scan(0x3C), kF9 = scan(0x43);

class KeyFeed : public pc::Host {
 public:
  std::deque<uint16_t> keys;
  bool randry = false;
  // Called once when the list has run out, before the closing ESC.
  std::function<void()> ondry;
  // No key arrives before this machine time.
  uint64_t holduntil_us = 0;

  void poll(pc::Poll why) override {
    pc::advance_time_us(why == pc::Poll::retrace ? 50 : 1000);
    if ((why != pc::Poll::key_test && why != pc::Poll::key_read) || !empty() || pc::machine().time_us < holduntil_us) return;
    if (!foundempty_) {
      foundempty_ = true;
      return;
    }
    foundempty_ = false;
    if (keys.empty()) {
      if (!randry && ondry) ondry();
      randry = true;
      pc::push_key(kEsc);
      return;
    }
    pc::push_key(keys.front());
    keys.pop_front();
  }
  void shutdown(int) override {}
  void reset() {
    keys.clear();
    randry = false;
    ondry = nullptr;
    holduntil_us = 0;
    foundempty_ = false;
    pc::machine().key_head = pc::machine().key_tail;
  }

 private:
  static bool empty() { return pc::machine().key_head == pc::machine().key_tail; }
  bool foundempty_ = false;
};

inline KeyFeed& feed() {
  static KeyFeed host;
  static bool on = false;
  if (!on) {
    pc::MachineOptions options;
    options.headless = true;
    pc::power_on(options, &host);
    on = true;
  }
  return host;
}

// Characters of a text as key words (ASCII, no scan code needed here).
inline std::vector<uint16_t> typed(const char* text) {
  std::vector<uint16_t> words;
  for (; *text; ++text) words.push_back(static_cast<uint8_t>(*text));
  return words;
}

// A fresh feed with these keys, the keyboard buffer emptied.
inline KeyFeed& start(std::initializer_list<std::vector<uint16_t>> groups) {
  KeyFeed& host = feed();
  host.reset();
  for (const auto& group : groups) host.keys.insert(host.keys.end(), group.begin(), group.end());
  return host;
}

// The graphics mode of the map (its geometry in `g`, the primitives bound).
inline void graphicsmode(int mode) {
  feed();
  setmodegeometry(selectvideomode(mode));
}

}  // namespace keyfeed
