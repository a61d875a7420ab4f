// Frames at the script's shots, the end of the run once the last is taken,
// and the planetarium's own words when it stops short of them.
#include "shot/shot_host.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string_view>

#include "pc/pc.h"
#include "shot/names.h"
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

constexpr std::size_t kKeptLines = 64, kKeptLineChars = 256;
constexpr int kBarWidth = 40;

// The columns of the terminal on standard error, or 0 when unknown.
int terminal_columns() {
  struct winsize size {};
  return ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

volatile std::sig_atomic_t g_stop_signal = 0;

extern "C" void note_signal(int signal) { g_stop_signal = signal; }

}  // namespace

void stop_on_signals() {
  // A signal the caller set to be ignored (nohup, a background job) stays
  // ignored.
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction now {};
    if (sigaction(signal, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) std::signal(signal, note_signal);
  }
}

void ShotHost::poll(pc::Poll why) {
  if (const int signal = g_stop_signal) {
    std::fputs(progress_ && taken_ > 0 ? "\nkosmiran-shot: interrupted\n" : "kosmiran-shot: interrupted\n", stderr);
    std::exit(128 + signal);
  }
  HeadlessHost::poll(why);
}

ShotHost::ShotHost(frontend::Script script, FrameSink& sink, const ShotRequest& request, bool progress)
    : HeadlessHost(std::move(script), "", [this](const std::string&) { return take_frame(); }),
      sink_(sink),
      request_(request),
      frames_(request.frames),
      progress_(progress) {}

void ShotHost::console_text(char c, bool text_mode) {
  if (c == '\n' || c == '\r') {
    if (!lines_.empty() && !lines_.back().text.empty()) lines_.push_back({});
    return;
  }
  if (lines_.empty()) lines_.push_back({});
  if (lines_.size() > kKeptLines) lines_.erase(lines_.begin());
  // A line that never ends keeps only its end, which says what happened.
  std::string& text = lines_.back().text;
  if (text.size() >= 2 * kKeptLineChars) text.erase(0, text.size() - kKeptLineChars);
  text += c;
  lines_.back().text_mode = text_mode;
}

bool ShotHost::take_frame() {
  if (taken_ == 0) {
    // The first frame follows the find, which says on the map why it could
    // not turn the view.
    for (const Line& line : lines_) {
      const std::string_view refusal = line.text_mode ? std::string_view() : find_refusal(line.text);
      if (refusal.empty()) continue;
      if (!refusal.ends_with(kFindRefusals[0])) refuse(std::string(refusal));
      // A name the find does not know: the names near the one asked for.
      const std::vector<std::string> near = near_names(request_.track.empty() ? request_.find : request_.track, 5);
      std::string names;
      for (const std::string& name : near) names += (names.empty() ? "" : ", ") + name;
      refuse(std::string(refusal) + " (" + (names.empty() ? "" : "near: " + names + "; ") +
             "--list-names shows them all)");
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
  // The bar fits the terminal with a column to spare, so that it never
  // wraps to a new line; on a very narrow one only the count is left.
  const std::string count = std::to_string(taken_) + "/" + std::to_string(frames_);
  const int columns = terminal_columns();
  const int width = columns > 0 ? std::min(kBarWidth, columns - 1 - 4 - static_cast<int>(count.size())) : kBarWidth;
  if (width < 5) {
    std::fprintf(stderr, "\r%s", count.c_str());
  } else {
    const int filled = static_cast<int>(static_cast<long long>(width) * taken_ / frames_);
    std::fprintf(stderr, "\r[%s%s] %s", std::string(filled, '#').c_str(), std::string(width - filled, ' ').c_str(),
                 count.c_str());
  }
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
