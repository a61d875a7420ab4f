// The headless machine of one kosmiran-shot run: the script it was given
// types the keys, its shots become the frames, and what the planetarium
// prints is kept to explain a refusal instead of reaching the terminal.
#pragma once

#include <string>
#include <vector>

#include "frontend/headless_host.h"
#include "shot/frame_sink.h"

namespace shot {

// Installs the handlers of the signals that interrupt a run (Ctrl-C, a
// closed terminal, kill): the run then ends at the machine's next poll,
// through the exit that removes its folder and an unfinished animation.
void stop_on_signals();

class ShotHost final : public frontend::HeadlessHost {
 public:
  // The frames of `request` go to `sink`; `progress`: a bar on standard
  // error after each frame.
  ShotHost(frontend::Script script, FrameSink& sink, const ShotRequest& request, bool progress);
  void poll(pc::Poll why) override;
  void shutdown(int status) override;
  void console_text(char c, bool text_mode) override;

 private:
  bool take_frame();
  void show_progress() const;

  struct Line {
    std::string text;
    bool text_mode = false;
  };
  FrameSink& sink_;
  const ShotRequest& request_;
  int frames_ = 0, taken_ = 0;
  bool progress_ = false;
  std::vector<Line> lines_;  // the console's lines, the last one still open
};

}  // namespace shot
