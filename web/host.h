// The web page front-end: shows the machine's screen in the page's canvas,
// turns the page's keys, mouse and buttons into machine input, lets machine
// time follow the wall clock, and hands the browser its turn: while the
// program works, at every frame; while it waits for input, until input comes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frontend/frame.h"
#include "frontend/screen_copy.h"
#include "frontend/script_player.h"
#include "pc/host.h"

namespace web {

// What the page asks of the program's side, besides machine input, and
// what it tells it.
struct WebRequests {
  // "link to this view": the address of what is on the screen, or empty
  // when the screen shows no map.
  std::string (*address_of_view)() = nullptr;
  // "Almanac": the rise, transit and set of the day and place on the
  // screen, as JSON.
  std::string (*almanac_of_view)() = nullptr;
  // The program has ended: keep what must outlast the page (the settings).
  void (*keep_on_end)() = nullptr;
  // The program looks for its first input: its start-up has set its state.
  void (*first_input)() = nullptr;
  // A key given to the program: the person's, or of the script.
  void (*key_given)(uint16_t key) = nullptr;
  // The program has dealt with its input and waits for more, as `why` says
  // (a key read: it reads a line, or a menu's key); `scripted`: keys of the
  // script are still to come.
  void (*settled)(pc::Poll why, bool scripted) = nullptr;
};

class WebHost final : public pc::Host {
 public:
  // `script`: keys that lead the program to the view of the page's address,
  // typed before the person's input is taken.
  WebHost(std::optional<frontend::Script> script, WebRequests requests);

  void poll(pc::Poll why) override;
  void shutdown(int status) override;
  // The program's printed lines go to the page as text, for the screen
  // readers and the end of a run.
  void console_text(char c, bool text_mode) override;

  // Shows the screen as it is now (the capture offers this picture), unless
  // the canvas shows it already.
  void present();

 private:
  void take_page_input();
  bool program_waits(pc::Poll why);
  // Moves the machine's clock on to `now_ms`, by at most `at_most_us`.
  void follow_wall_clock(double now_ms, uint64_t at_most_us = UINT64_MAX);
  void rest_until_retrace(double now_ms);
  void mirror_screen_text();
  bool present_changed_bytes();

  std::optional<frontend::ScriptPlayer> player_;
  WebRequests requests_;
  frontend::ScreenCopy shown_screen_;
  frontend::Frame frame_;
  std::vector<uint8_t> rgba_;
  // The planes as the canvas shows them, while it shows a graphics screen.
  bool planar_shown_ = false;
  uint16_t shown_mode_ = 0;
  uint32_t shown_generation_ = 0;
  std::vector<uint32_t> shown_words_;
  std::string printed_line_, mirrored_screen_;
  bool printed_in_text_mode_ = false;
  bool screen_changed_ = false, input_since_mirror_ = true;
  bool looked_for_input_ = false;
  double start_ms_ = 0, last_present_ms_ = 0, input_taken_ms_ = 0;
  uint64_t advanced_us_ = 0;
  // Since the program last found a key or got input: the machine time its
  // polls would cost headless, and whether it polled the clock or the
  // retrace (it times something: an animation, the automatic mode's pause).
  bool looking_ = false;
  uint64_t looked_us_ = 0;
  bool timing_ = false;
  // The clock stands at a frame's start for the retrace poll that follows
  // a timed wait.
  bool hold_clock_ = false;
};

}  // namespace web
