// Frames at the script's shots, the end of the run once the last is taken,
// and the planetarium's own words when it stops short of them.
#include "shot/shot_host.h"

#include <csignal>
#include <cstdio>
#include <string_view>

#include "pc/pc.h"
#include "shot/refuse.h"

namespace shot {
namespace {

// The endings of the find's messages on the map when it turns no view. The
// last one has no line end: the prompt after it follows on the same line.
constexpr std::string_view kFindRefusals[] = {
    " is not recognized",
    " cannot be seen now",
    "More than one character is needed",
};

// The find's message in a line of the map, or nothing.
std::string_view find_refusal(std::string_view line) {
  for (std::string_view ending : kFindRefusals) {
    const std::size_t at = line.find(ending);
    if (at != std::string_view::npos) return line.substr(0, at + ending.size());
  }
  return {};
}

constexpr std::size_t kKeptLines = 64;
constexpr int kBarWidth = 40;

volatile std::sig_atomic_t g_stop_signal = 0;

extern "C" void note_signal(int signal) { g_stop_signal = signal; }

}  // namespace

void stop_on_signals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, note_signal);
}

void ShotHost::poll(pc::Poll why) {
  if (const int signal = g_stop_signal) {
    std::fputs(progress_ && taken_ > 0 ? "\nkosmiran-shot: interrupted\n" : "kosmiran-shot: interrupted\n", stderr);
    std::exit(128 + signal);
  }
  HeadlessHost::poll(why);
}

ShotHost::ShotHost(frontend::Script script, FrameSink& sink, int frames, bool progress)
    : HeadlessHost(std::move(script), "", [this](const std::string&) { return take_frame(); }),
      sink_(sink),
      frames_(frames),
      progress_(progress) {}

void ShotHost::console_text(char c, bool text_mode) {
  if (c == '\n' || c == '\r') {
    if (!lines_.empty() && !lines_.back().text.empty()) lines_.push_back({});
    return;
  }
  if (lines_.empty()) lines_.push_back({});
  if (lines_.size() > kKeptLines) lines_.erase(lines_.begin());
  lines_.back().text += c;
  lines_.back().text_mode = text_mode;
}

bool ShotHost::take_frame() {
  if (taken_ == 0) {
    // The first frame follows the find, which says on the map why it could
    // not turn the view.
    for (const Line& line : lines_) {
      const std::string_view refusal = line.text_mode ? std::string_view() : find_refusal(line.text);
      if (!refusal.empty()) refuse(std::string(refusal));
    }
  }
  std::string error;
  if (!sink_.add(taken_ + 1, error)) refuse(error);
  ++taken_;
  if (progress_) show_progress();
  if (taken_ == frames_) {
    if (!sink_.finish(error)) refuse(error);
    pc::exit_program(0);
  }
  return true;
}

void ShotHost::show_progress() const {
  // A long run redraws the bar once a percent, not once a frame.
  auto percent = [&](int taken) { return static_cast<long long>(taken) * 100 / frames_; };
  if (taken_ > 1 && taken_ < frames_ && percent(taken_) == percent(taken_ - 1)) return;
  const int filled = static_cast<int>(static_cast<long long>(kBarWidth) * taken_ / frames_);
  std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(filled, '#').c_str(),
               std::string(kBarWidth - filled, ' ').c_str(), taken_, frames_);
  if (taken_ == frames_) std::fputc('\n', stderr);
  std::fflush(stderr);
}

void ShotHost::shutdown(int status) {
  if (taken_ == frames_) return;
  // The planetarium ended on its own: what it printed last in a text mode
  // (a fatal stop restores the text mode first) says why.
  std::string said;
  for (auto line = lines_.rbegin(); line != lines_.rend() && (line->text_mode || line->text.empty()); ++line)
    if (!line->text.empty()) said = line->text + (said.empty() ? "" : " " + said);
  if (progress_ && taken_ > 0) std::fputc('\n', stderr);
  refuse("the planetarium stopped before frame " + std::to_string(taken_ + 1) + " (status " +
         std::to_string(status) + ")" + (said.empty() ? "" : ": " + said));
}

}  // namespace shot
