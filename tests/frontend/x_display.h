// A virtual X server of a test's own, for the window tests.
#pragma once

#include <sys/types.h>

#include <string>

class XDisplay {
 public:
  // Starts Xvfb with one screen of `screen` (WIDTHxHEIGHTxDEPTH). The server picks a free display
  // number itself and reports it (-displayfd), so tests run in parallel and
  // other checkouts never race for one; no TCP port is opened. It does not
  // reset when its last client leaves, which would refuse the next one for
  // a moment (a program starting while a look at the screen ends).
  explicit XDisplay(const std::string& screen = "1024x768x24");
  // Stops the server, which removes its socket and lock file.
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  // ":N", or empty when the server did not start (`error` says why).
  const std::string& name() const { return name_; }
  const std::string& error() const { return error_; }

 private:
  pid_t pid_ = -1;
  std::string name_, error_;
};
