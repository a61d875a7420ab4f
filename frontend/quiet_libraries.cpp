// Standard error set aside while the libraries start, and SDL's log muted.
#include "frontend/quiet_libraries.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace frontend {
namespace {

void SDLCALL discard(void*, int, SDL_LogPriority, const char*) {}

}  // namespace

QuietLibraries::QuietLibraries() {
  SDL_LogSetOutputFunction(discard, nullptr);
  std::fflush(stderr);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  saved_stderr_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_stderr_ >= 0) dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietLibraries::~QuietLibraries() {
  if (saved_stderr_ < 0) return;
  std::fflush(stderr);
  dup2(saved_stderr_, STDERR_FILENO);
  close(saved_stderr_);
}

}  // namespace frontend
