// The SDL2 window: shows the machine's screen at the refresh rate, turns the
// host's keyboard, mouse and close button into machine input, plays the PC
// speaker, and lets machine time follow the wall clock.
#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "frontend/frame.h"
#include "frontend/options.h"
#include "frontend/screen_copy.h"
#include "frontend/window_module.h"
#include "frontend/script_player.h"
#include "frontend/speaker_audio.h"
#include "pc/host.h"

namespace frontend {

class WindowHost final : public WindowHostEntry {
 public:
  // Connects to the display (no window yet: it opens with the first mode
  // the program sets). Null with `error` set when there is no display.
  static std::unique_ptr<WindowHost> create(const LaunchOptions& options, std::string& error);
  ~WindowHost() override;
  void machine_powered_on() override;

  void poll(pc::Poll why) override;
  void shutdown(int status) override;

 private:
  using Clock = std::chrono::steady_clock;
  explicit WindowHost(const LaunchOptions& options);

  // Moves the machine's clock on to `now`, by at most `at_most_us`.
  void follow_wall_clock(Clock::time_point now, uint64_t at_most_us = UINT64_MAX);
  void pump_events();
  void handle(const SDL_Event& event);
  void show_current_mode();
  void present();
  void present_if_changed();
  void rest();
  void sleep_until_retrace(Clock::time_point now);
  int scale_for(const pc::ModeGeometry& g);
  void close_window();

  struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  std::unique_ptr<SDL_Window, SdlDeleter> window_;
  std::unique_ptr<SDL_Renderer, SdlDeleter> renderer_;
  std::unique_ptr<SDL_Texture, SdlDeleter> texture_;

  std::string title_;
  std::string screenshot_path_;
  int scale_option_;
  bool fullscreen_;
  std::optional<ScriptPlayer> player_;
  // Opened when the speaker first sounds, so that a run without a bell never
  // starts the audio libraries; null before, when muted or without a device.
  std::unique_ptr<SpeakerAudio> speaker_;
  bool mute_;
  bool speaker_tried_ = false;
  void open_speaker();

  Frame frame_;
  pc::ModeGeometry shown_;
  uint32_t start_generation_ = 0;
  uint32_t shown_generation_ = 0;

  Clock::time_point start_;
  uint64_t advanced_us_ = 0;  // machine time given since start_
  Clock::time_point last_pump_{}, last_present_{};
  ScreenCopy shown_screen_;  // what the window shows now
  EmptyLooks looks_;
  bool told_scale_cap_ = false;  // the line that a --scale was capped, said once
};

}  // namespace frontend
