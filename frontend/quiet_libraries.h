// Keeps what the display and audio libraries print while they start (ALSA's
// complaints about missing devices, a sound server's about its folder) off
// the terminal: the window says in its own words what it could not do.
#pragma once

namespace frontend {

// While one lives, standard error goes nowhere; it comes back as it was
// when the object goes. SDL's own log stays quiet for the whole run.
class QuietLibraries {
 public:
  QuietLibraries();
  ~QuietLibraries();
  QuietLibraries(const QuietLibraries&) = delete;
  QuietLibraries& operator=(const QuietLibraries&) = delete;

 private:
  int saved_stderr_ = -1;
};

}  // namespace frontend
