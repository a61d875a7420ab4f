// The SDL2 window front-end: display refresh, input pumping, the speaker's
// sound and wall-clock time, all driven from the program's polls.
#include "frontend/window_host.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <thread>

#include "frontend/png_file.h"
#include "frontend/key_names.h"
#include "frontend/quiet_libraries.h"
#include "frontend/sdl_keys.h"
#include "pc/pc.h"
#include "pc/speaker.h"

namespace frontend {
namespace {

constexpr auto kPumpInterval = std::chrono::milliseconds(4);
constexpr auto kFrameInterval = std::chrono::microseconds(pc::kFrameUs);  // 70 Hz, as the adapter
// A window manager's title bar and borders, as the window's default scale
// counts them before the window has its own.
constexpr int kFrameAllowanceW = 16, kFrameAllowanceH = 48;

// SDL's software renderer, drawing into the window's own X image: the same
// pixels as the OpenGL renderer at whole-pixel scales, in a fifth of its
// memory, the OpenGL stack never loaded, and a fraction of its processor time
// for each frame. SDL falls back to its other renderers where the window has
// no image of its own; SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in
// the environment choose otherwise.
SDL_Renderer* create_renderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, 0);
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::unique_ptr<WindowHost> WindowHost::create(const LaunchOptions& options, std::string& error) {
  // Ctrl-C in the terminal should stop the process, not become a window close.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::optional<QuietLibraries> quiet(std::in_place);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError() + " (use --headless to run without one)";
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing and give
  // no input: the program would wait for ever. Only on explicit request.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
    SDL_Quit();
    error = "cannot open a window: no display found (use --headless to run without one)";
    return nullptr;
  }
  quiet.reset();
  std::unique_ptr<WindowHost> host(new WindowHost(options));
  return host;
}

}  // namespace frontend

// The module's entry, found by name when the module is loaded.
extern "C" frontend::WindowHostEntry* kosmiran_open_window_host(const frontend::LaunchOptions& options,
                                                               std::string& error) {
  return frontend::WindowHost::create(options, error).release();
}

namespace frontend {

WindowHost::WindowHost(const LaunchOptions& options)
    : title_(upper(options.machine.program_name)),
      screenshot_path_(options.screenshot_path),
      scale_option_(options.scale),
      fullscreen_(options.fullscreen),
      mute_(options.mute),
      start_(Clock::now()) {
  if (options.has_script) player_.emplace(options.script);
}

WindowHost::~WindowHost() { close_window(); }

void WindowHost::machine_powered_on() {
  start_generation_ = pc::machine().mode_generation;
  start_ = Clock::now();
  advanced_us_ = 0;
}

// The window ends with the process, which the X server takes away with its
// window and connections. SDL's own teardown is left out on purpose: it
// destroys the window on one connection while a wake-up message SDL sent the
// window over its second connection may not have been taken yet; the server
// answers that message with an error, and Xlib's answer to an error is to
// exit from inside the teardown (status 1, or a crash as the exit runs the
// teardown again). Only the sound is stopped, so that no audio callback runs
// while the process ends.
void WindowHost::close_window() {
  speaker_.reset();
  static_cast<void>(texture_.release());
  static_cast<void>(renderer_.release());
  static_cast<void>(window_.release());
}

void WindowHost::open_speaker() {
  speaker_tried_ = true;
  std::string problem;
  speaker_ = SpeakerAudio::open(problem);
  if (!speaker_)
    std::fprintf(stderr, "%s: no sound (%s)\n", pc::options().program_name.c_str(), problem.c_str());
}

void WindowHost::follow_wall_clock(Clock::time_point now, uint64_t at_most_us) {
  const auto since_start =
      static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now - start_).count());
  if (since_start > advanced_us_) {
    const uint64_t step_us = std::min(since_start - advanced_us_, at_most_us);
    pc::advance_time_us(step_us);
    advanced_us_ += step_us;
  }
}

int WindowHost::scale_for(const pc::ModeGeometry& g) {
  SDL_Rect usable{0, 0, 0, 0};
  const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
  if (scale_option_ <= 0) {
    if (!known) return 1;
    // The window with its frame fits the usable area (the screen less its
    // panels): the frame the window has, or room for one before it opens.
    int top = 0, left = 0, bottom = 0, right = 0;
    int frame_w = kFrameAllowanceW, frame_h = kFrameAllowanceH;
    if (window_ && SDL_GetWindowBordersSize(window_.get(), &top, &left, &bottom, &right) == 0) {
      frame_w = left + right;
      frame_h = top + bottom;
    }
    return std::max(1, std::min((usable.w - frame_w) / g.width_px, (usable.h - frame_h) / g.height_px));
  }
  // A scale asked for is capped at what the screen holds: a larger window
  // would only cost memory (a gigabyte at 16) for pixels nobody sees.
  const int fits = std::max(1, std::min(usable.w / g.width_px, usable.h / g.height_px));
  if (!known || scale_option_ <= fits) return scale_option_;
  if (!told_scale_cap_)
    std::fprintf(stderr, "%s: --scale %d does not fit the screen (%d x %d): the window is at scale %d\n",
                 pc::options().program_name.c_str(), scale_option_, usable.w, usable.h, fits);
  told_scale_cap_ = true;
  return fits;
}

void WindowHost::show_current_mode() {
  const pc::MachineBlock& m = pc::machine();
  shown_generation_ = m.mode_generation;
  const pc::ModeGeometry g = shown_geometry(m.video_mode);
  const bool same_size = window_ && g.width_px == shown_.width_px && g.height_px == shown_.height_px;
  shown_ = g;
  if (same_size) return;
  const int scale = scale_for(g);
  if (!window_) {
    const Uint32 flags = fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    window_.reset(SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   g.width_px * scale, g.height_px * scale, flags));
    if (window_) renderer_.reset(create_renderer(window_.get()));
    if (!window_ || !renderer_) {
      std::fprintf(stderr, "%s: cannot open the window: %s\n", pc::options().program_name.c_str(),
                   SDL_GetError());
      pc::exit_program(2);
    }
  } else if (!fullscreen_) {
    SDL_SetWindowSize(window_.get(), g.width_px * scale, g.height_px * scale);
  }
  // The logical size keeps whole-pixel scaling in full screen and turns mouse
  // positions into screen pixels.
  SDL_RenderSetLogicalSize(renderer_.get(), g.width_px, g.height_px);
  SDL_RenderSetIntegerScale(renderer_.get(), SDL_TRUE);
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                   g.width_px, g.height_px));
  shown_screen_.forget();
}

void WindowHost::present_if_changed() {
  if (shown_screen_.take_if_changed(pc::machine())) present();
}

// The program waits for input: show what it waits over, then sleep until
// an input event or the start of the display's next frame (when a program
// that animates while it waits finds its retrace), whichever comes first.
void WindowHost::rest() {
  present_if_changed();
  const uint64_t now_us = pc::machine().time_us;
  const uint64_t next_frame_us = (now_us / pc::kFrameUs + 1) * pc::kFrameUs;
  const int timeout_ms = std::max<int>(1, static_cast<int>((next_frame_us - now_us) / 1000));
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeout_ms)) {
    handle(event);
    pump_events();
  }
  last_pump_ = Clock::now();
}

// A program that waits for the retrace would spin through the rest of the
// display's frame: the host sleeps until the retrace is due instead, and the
// machine's clock stands at its start when the host wakes late.
void WindowHost::sleep_until_retrace(Clock::time_point now) {
  const uint64_t into_frame_us = pc::machine().time_us % pc::kFrameUs;
  if (into_frame_us < pc::kRetraceUs) return;
  const uint64_t due_in_us = pc::kFrameUs - into_frame_us;
  std::this_thread::sleep_until(now + std::chrono::microseconds(due_in_us));
  follow_wall_clock(Clock::now(), due_in_us);
}

void WindowHost::present() {
  render_screen(pc::machine(), frame_);
  if (!texture_ || frame_.width_px != shown_.width_px || frame_.height_px != shown_.height_px) return;
  SDL_UpdateTexture(texture_.get(), nullptr, frame_.pixels.data(), frame_.width_px * 4);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer_.get());
}

void WindowHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: pc::request_close(); break;
    case SDL_WINDOWEVENT:
      // Uncovered or resized: the window is drawn anew at the next frame.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        shown_screen_.forget();
      break;
    case SDL_KEYDOWN:
      if (const auto key = key_word_for_press(event.key.keysym)) pc::push_key(*key);
      break;
    case SDL_TEXTINPUT:
      if (!text_input_is_typing()) break;
      for (const char* c = event.text.text; *c; ++c) {
        if (const auto key = key_word_for(std::string(1, *c))) pc::push_key(*key);
      }
      break;
    case SDL_MOUSEMOTION:
      // The logical size makes these pixels of the machine's screen, as the
      // driver counts them in every mode.
      pc::mouse_move_to(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT)
        pc::mouse_button(event.button.button == SDL_BUTTON_LEFT ? 0 : 1, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    default: break;
  }
}

void WindowHost::pump_events() {
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void WindowHost::poll(pc::Poll why) {
  const Clock::time_point now = Clock::now();
  follow_wall_clock(now);
  const double tone_hz = pc::speaker_tone_hz();
  if (tone_hz > 0 && !speaker_tried_ && !mute_) open_speaker();
  if (speaker_) speaker_->follow(tone_hz);
  const pc::MachineBlock& m = pc::machine();
  const bool input_poll =
      why == pc::Poll::key_test || why == pc::Poll::key_read || why == pc::Poll::mouse_poll;
  const bool waits_for_input = (input_poll && keyboard_empty()) || why == pc::Poll::child_look;
  looks_.count(why);
  if (input_poll && !keyboard_empty()) looks_.restart();

  // The window opens with the first mode the program sets, or as soon as the
  // program waits for input, which only the window can give it.
  if (m.mode_generation != (window_ ? shown_generation_ : start_generation_) ||
      (!window_ && waits_for_input))
    show_current_mode();
  if (!window_) return;

  if (now - last_pump_ >= kPumpInterval || waits_for_input) {
    last_pump_ = now;
    pump_events();
  }
  if (player_ && player_->poll(why, pc::machine().time_us) == ScriptPlayer::Feed::used_up)
    ScriptPlayer::end_run_used_up();
  if (now - last_present_ >= kFrameInterval) {
    last_present_ = now;
    present_if_changed();
  }
  if (why == pc::Poll::retrace) sleep_until_retrace(now);
  // A program that keeps finding no key (by the rule the script player goes
  // by) spins in its loop: the host's processor rests instead. A waiting
  // parent already pauses between its polls.
  if (input_poll && keyboard_empty() && (looks_.found_empty() >= kReactionUs || why == pc::Poll::key_read))
    rest();
}

void WindowHost::shutdown(int) {
  if (!screenshot_path_.empty() && !write_screenshot(screenshot_path_)) std::exit(2);
  close_window();
}

}  // namespace frontend
