// Xvfb started and stopped for a test, its display number read from a pipe.
#include "tests/frontend/x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <string>

namespace {

constexpr int kStartTimeoutMs = 30000;  // a loaded machine may be slow to start it

}  // namespace

XDisplay::XDisplay(const std::string& screen) {
  int report[2];
  if (pipe(report) != 0) {
    error_ = "no pipe for Xvfb";
    return;
  }
  const std::string fd = std::to_string(report[1]);
  pid_ = fork();
  if (pid_ == 0) {
    close(report[0]);
    const int quiet = open("/dev/null", O_RDWR);
    dup2(quiet, 0);
    dup2(quiet, 1);
    dup2(quiet, 2);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(report[1]);
  if (pid_ < 0) {
    close(report[0]);
    error_ = "cannot start Xvfb";
    return;
  }
  // The server writes the number and a newline once it accepts clients.
  std::string number;
  pollfd wait{report[0], POLLIN, 0};
  while (poll(&wait, 1, kStartTimeoutMs) > 0) {
    char c;
    if (read(report[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(report[0]);
  if (number.empty() || !std::isdigit(static_cast<unsigned char>(number[0]))) {
    error_ = "Xvfb did not report a display";
    return;
  }
  name_ = ":" + number;
}

XDisplay::~XDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}
