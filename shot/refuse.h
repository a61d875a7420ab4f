// The one way kosmiran-shot gives up: one line on standard error, status 2.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace shot {

inline constexpr int kRefusedStatus = 2;

[[noreturn]] inline void refuse(const std::string& line) {
  std::fprintf(stderr, "kosmiran-shot: %s\n", line.c_str());
  std::exit(kRefusedStatus);
}

}  // namespace shot
