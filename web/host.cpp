// The web page front-end: the canvas, the page's input, the browser's turns.
// The page's own script (web/page.js) keeps the canvas and the
// input queue; these calls are the only way between it and the machine.
#include "web/host.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "frontend/key_names.h"
#include "frontend/poll_time.h"
#include "pc/bios/modes.h"
#include "pc/pc.h"
#include "web/screen_text.h"

namespace web {
namespace {

// The page's input as it reaches the machine.
enum PageEvent : int { kNone = 0, kKey = 1, kMove = 2, kButton = 3, kLinkRequest = 4, kAlmanacRequest = 5 };

// The display's refresh: the busy program hands the browser its turn (and
// the canvas its picture) this often, and a program that times something
// while it waits for input is woken as often.
constexpr double kFrameMs = 1000.0 / 60;
constexpr int kWaitForEver = -1;

// clang-format off
EM_JS(void, page_present, (const uint8_t* rgba, int width_px, int height_px, int left, int top, int width, int height), {
  KosmiranPage.present(new Uint8ClampedArray(HEAPU8.buffer, rgba, width_px * height_px * 4), width_px, height_px,
                       left, top, width, height);
});

EM_JS(int, page_take_event, (int* numbers, char* name, int name_bytes), {
  const e = KosmiranPage.takeEvent();
  if (!e) return 0;
  HEAP32[numbers >> 2] = e.x | 0;
  HEAP32[(numbers >> 2) + 1] = e.y | 0;
  stringToUTF8(e.name || "", name, name_bytes);
  return e.kind;
});

EM_ASYNC_JS(void, page_wait_for_input, (int timeout_ms, double work_ms), {
  await KosmiranPage.waitForInput(timeout_ms, work_ms);
});

EM_ASYNC_JS(void, page_rest, (int timeout_ms), {
  await KosmiranPage.rest(timeout_ms);
});

EM_ASYNC_JS(void, page_yield, (), {
  await KosmiranPage.yieldTurn();
});

EM_JS(void, page_show_link, (const char* address), {
  KosmiranPage.showLink(UTF8ToString(address));
});

EM_JS(void, page_show_almanac, (const char* json), {
  KosmiranPage.showAlmanac(UTF8ToString(json));
});

EM_JS(void, page_ended, (int status), {
  KosmiranPage.ended(status);
});

EM_JS(void, page_printed, (const char* line, int text_mode), {
  KosmiranPage.printed(UTF8ToString(line), text_mode !== 0);
});

EM_JS(void, page_text_screen, (const char* text), {
  KosmiranPage.textScreen(UTF8ToString(text));
});
// clang-format on

// Until the display's next frame starts, in machine time.
uint64_t us_to_next_frame() { return pc::kFrameUs - pc::machine().time_us % pc::kFrameUs; }

bool text_mode(uint16_t mode) { return pc::mode_geometry(mode).kind == pc::ModeKind::text; }

bool looks_for_input(pc::Poll why) {
  return why == pc::Poll::key_test || why == pc::Poll::key_read || why == pc::Poll::mouse_poll;
}

constexpr uint32_t rgba_of(uint32_t rgb) {
  return 0xFF000000u | (rgb >> 16 & 0xFFu) | (rgb & 0xFF00u) | (rgb & 0xFFu) << 16;
}

constexpr std::array<uint32_t, 16> kRgbaPalette = [] {
  std::array<uint32_t, 16> palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = rgba_of(frontend::kEgaPalette[i]);
  return palette;
}();

// The eight pixels of one byte of the planes (plane p in byte p of `word`,
// the leftmost pixel in the top bit) as the canvas's RGBA.
void byte_to_rgba(uint32_t word, uint8_t* out) {
  for (int bit = 7; bit >= 0; --bit, out += 4) {
    const uint32_t index = (word >> bit & 1) | (word >> (bit + 7) & 2) | (word >> (bit + 14) & 4) | (word >> (bit + 21) & 8);
    std::memcpy(out, &kRgbaPalette[index], 4);
  }
}

}  // namespace

WebHost::WebHost(std::optional<frontend::Script> script, WebRequests requests) : requests_(requests) {
  // The address's keys are typed as a script is, shots aside: the person
  // takes over when they are used up.
  if (script) player_.emplace(std::move(*script), [](const std::string&) { return true; });
  start_ms_ = emscripten_get_now();
}

void WebHost::follow_wall_clock(double now_ms, uint64_t at_most_us) {
  const auto since_start = static_cast<uint64_t>((now_ms - start_ms_) * 1000.0);
  if (since_start > advanced_us_) {
    const uint64_t step_us = std::min(since_start - advanced_us_, at_most_us);
    pc::advance_time_us(step_us);
    advanced_us_ += step_us;
  }
}

// A program that waits for the retrace would spin through the rest of the
// display's frame: the page rests until it is due (in a hidden tab until it
// shows again), and the machine's clock stands at the retrace's start when
// the browser wakes it late.
void WebHost::rest_until_retrace(double now_ms) {
  const uint64_t into_frame_us = pc::machine().time_us % pc::kFrameUs;
  if (into_frame_us < pc::kRetraceUs) return;
  const uint64_t due_in_us = pc::kFrameUs - into_frame_us;
  if (now_ms - last_present_ms_ >= kFrameMs) present();
  page_rest(static_cast<int>((due_in_us + 999) / 1000));
  follow_wall_clock(std::max(emscripten_get_now(), now_ms), due_in_us);
  take_page_input();
}

void WebHost::present() {
  last_present_ms_ = emscripten_get_now();
  if (present_changed_bytes()) return;
  const pc::MachineBlock& m = pc::machine();
  if (!shown_screen_.take_if_changed(m)) return;
  frontend::render_screen(m, frame_);
  rgba_.resize(frame_.pixels.size() * 4);
  auto* out = rgba_.data();
  for (const uint32_t rgb : frame_.pixels) {
    const uint32_t rgba = rgba_of(rgb);
    std::memcpy(out, &rgba, 4);
    out += 4;
  }
  page_present(rgba_.data(), frame_.width_px, frame_.height_px, 0, 0, frame_.width_px, frame_.height_px);
  screen_changed_ = true;
  // A graphics screen: the next presents need only what changes on it.
  const pc::ModeGeometry g = frontend::shown_geometry(m.video_mode);
  planar_shown_ = g.kind == pc::ModeKind::planar;
  if (!planar_shown_) return;
  shown_mode_ = m.video_mode;
  shown_generation_ = m.mode_generation;
  shown_words_.assign(m.vram.begin(), m.vram.begin() + g.width_px / 8 * g.height_px);
}

// The same graphics screen as presented last: only the bytes of the planes
// that changed since are turned into the canvas's pixels, and only the
// rectangles around them handed to the canvas, one for each run of rows
// with changes (an animation moves a few points a frame). False when the
// screen must be made anew.
bool WebHost::present_changed_bytes() {
  const pc::MachineBlock& m = pc::machine();
  if (!planar_shown_ || m.video_mode != shown_mode_ || m.mode_generation != shown_generation_) return false;
  const pc::ModeGeometry g = frontend::shown_geometry(m.video_mode);
  const int row_bytes = g.width_px / 8;
  struct Rectangle {
    int first_row = -1, last_row = -1, first_byte = 0, last_byte = 0;
  } run;
  auto show = [&] {
    if (run.first_row < 0) return;
    page_present(rgba_.data(), g.width_px, g.height_px, 8 * run.first_byte, run.first_row,
                 8 * (run.last_byte - run.first_byte + 1), run.last_row - run.first_row + 1);
    screen_changed_ = true;
    run = {};
  };
  for (int row = 0; row < g.height_px; ++row) {
    int first = row_bytes, last = -1;
    for (int column = 0; column < row_bytes; ++column) {
      const std::size_t i = static_cast<std::size_t>(row * row_bytes + column);
      if (m.vram[i] == shown_words_[i]) continue;
      shown_words_[i] = m.vram[i];
      byte_to_rgba(m.vram[i], &rgba_[i * 32]);
      first = std::min(first, column);
      last = column;
    }
    if (last < 0) {
      show();
      continue;
    }
    if (run.first_row < 0) run = {row, row, first, last};
    run.last_row = row;
    run.first_byte = std::min(run.first_byte, first);
    run.last_byte = std::max(run.last_byte, last);
  }
  show();
  // The copy of the whole screen no longer holds what is shown.
  shown_screen_.forget();
  return true;
}

// The screen's text for the page's live region, when it has changed: once
// the program waits after input, or for good (an animation that times its
// frames is read at its next input, not at every frame).
void WebHost::mirror_screen_text() {
  if (!screen_changed_ || (timing_ && !input_since_mirror_)) return;
  screen_changed_ = input_since_mirror_ = false;
  std::string text = screen_text(pc::machine(), rgba_);
  if (text == mirrored_screen_) return;
  mirrored_screen_ = std::move(text);
  page_text_screen(mirrored_screen_.c_str());
}

// A line ends at its line feed, or where the mode changes under it.
void WebHost::console_text(char c, bool text_mode) {
  if (c == '\r') return;
  if (!printed_line_.empty() && text_mode != printed_in_text_mode_) {
    page_printed(printed_line_.c_str(), printed_in_text_mode_);
    printed_line_.clear();
  }
  printed_in_text_mode_ = text_mode;
  if (c != '\n') {
    printed_line_ += c;
    return;
  }
  page_printed(printed_line_.c_str(), text_mode);
  printed_line_.clear();
}

void WebHost::take_page_input() {
  int numbers[2];
  char name[32];
  for (int kind; (kind = page_take_event(numbers, name, sizeof name)) != kNone;) {
    // While the address's keys are typed, the person's input waits its turn
    // and is dropped, so that it cannot land in the middle of them.
    const bool scripted = player_.has_value();
    switch (kind) {
      case kKey:
        if (const auto key = frontend::key_word_for(name); key && !scripted) {
          pc::push_key(*key);
          if (requests_.key_given) requests_.key_given(*key);
        }
        break;
      case kMove:
        if (!scripted) pc::mouse_move_to(numbers[0], numbers[1]);
        break;
      case kButton:
        if (!scripted && (numbers[0] == 0 || numbers[0] == 1)) pc::mouse_button(numbers[0], numbers[1] != 0);
        break;
      case kLinkRequest:
        page_show_link(requests_.address_of_view ? requests_.address_of_view().c_str() : "");
        break;
      case kAlmanacRequest:
        page_show_almanac(requests_.almanac_of_view ? requests_.almanac_of_view().c_str() : "{}");
        break;
      default: break;
    }
    looking_ = false;
    input_taken_ms_ = emscripten_get_now();
    input_since_mirror_ = true;
  }
}

// The same rule as the script player's: a key read that finds no key waits
// for certain; key tests and the rest wait once the program has gone on
// polling with the buffer empty for a person's reaction, counted at the
// headless cost of its polls, so that the key test or two with which it
// throws type-ahead away never holds it up.
bool WebHost::program_waits(pc::Poll why) {
  if (!looks_for_input(why)) {
    if (looking_) {
      looked_us_ += frontend::headless_poll_us(why);
      timing_ = timing_ || why == pc::Poll::clock || why == pc::Poll::retrace;
    }
    return false;
  }
  if (!frontend::keyboard_empty()) {
    looking_ = false;
    return false;
  }
  if (!looking_) {
    looking_ = true;
    looked_us_ = 0;
    timing_ = false;
  }
  looked_us_ += frontend::headless_poll_us(why);
  return why == pc::Poll::key_read || looked_us_ >= frontend::kReactionUs;
}

void WebHost::poll(pc::Poll why) {
  const double now_ms = emscripten_get_now();
  if (!(hold_clock_ && why == pc::Poll::retrace)) follow_wall_clock(now_ms);
  hold_clock_ = false;
  if (player_) {
    // The script's keys are the view's too: those it put in the buffer.
    const pc::MachineBlock& machine = pc::machine();
    const uint8_t tail = machine.key_tail;
    if (player_->poll(why, machine.time_us) == frontend::ScriptPlayer::Feed::used_up) player_.reset();
    for (uint8_t at = tail; at != machine.key_tail; at = static_cast<uint8_t>((at + 1) % pc::kKeyBufferWords))
      if (requests_.key_given) requests_.key_given(machine.keys[at]);
  }

  if (looks_for_input(why) && !looked_for_input_) {
    looked_for_input_ = true;
    if (requests_.first_input) requests_.first_input();
  }
  if (program_waits(why)) {
    // How long the program worked on the last input (a redraw, mostly).
    const double work_ms = now_ms - input_taken_ms_;
    if (requests_.settled) requests_.settled(why, player_.has_value());
    present();
    mirror_screen_text();
    // Nothing runs until the page has input for the program, unless the
    // program times something, or the address's keys are still to come.
    const uint64_t due_in_us = us_to_next_frame();
    page_wait_for_input(player_ ? 0 : timing_ ? static_cast<int>((due_in_us + 999) / 1000) : kWaitForEver, work_ms);
    // The screen is as presented before the wait: the next frame is due a
    // frame from now, not at once.
    last_present_ms_ = emscripten_get_now();
    // A program that times something woke at the next frame: the machine's
    // clock stands at its start, where a retrace poll right after finds it
    // (the browser's timers come a millisecond or two late, past the
    // retrace).
    if (timing_) {
      follow_wall_clock(last_present_ms_, due_in_us);
      hold_clock_ = true;
    } else {
      follow_wall_clock(last_present_ms_);
    }
    looking_ = false;
    take_page_input();
    return;
  }
  if (why == pc::Poll::retrace) {
    rest_until_retrace(now_ms);
    return;
  }
  // The page's input is taken at the browser's turns: while the program
  // works, a key typed waits for the next frame at most.
  if (now_ms - last_present_ms_ >= kFrameMs) {
    present();
    page_yield();
    take_page_input();
  }
}

void WebHost::shutdown(int status) {
  if (!printed_line_.empty()) console_text('\n', text_mode(pc::machine().video_mode));
  present();
  if (requests_.keep_on_end) requests_.keep_on_end();
  page_ended(status);
}

}  // namespace web
