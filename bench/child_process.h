// A program run as a child process and timed by the processor time the
// kernel accounts to it (user and system): on a shared machine, waiting for
// a processor is no part of a command's cost.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

// A fresh folder for what the children write, removed when the benchmarks end.
inline const std::filesystem::path& scratch_folder() {
  static const struct Scratch {
    std::filesystem::path dir;
    Scratch() {
      std::string pattern = (std::filesystem::temp_directory_path() / "kosmiran-bench-XXXXXX").string();
      if (!mkdtemp(pattern.data())) std::abort();
      dir = pattern;
    }
    ~Scratch() { std::filesystem::remove_all(dir); }
  } scratch;
  return scratch.dir;
}

// Runs args[0] with its arguments in `folder` (the current one when empty),
// its output to /dev/null; a start that fails or a status other than 0
// stops the benchmark. Returns the child's processor seconds, and its peak
// resident memory in `peak_kb` when given.
inline double child_cpu_seconds(const std::vector<std::string>& args, const std::string& folder = "",
                                long* peak_kb = nullptr) {
  std::vector<char*> argv;
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid = 0;
  int status = 1;
  rusage usage{};
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
      wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    std::abort();
  posix_spawn_file_actions_destroy(&actions);
  if (peak_kb) *peak_kb = usage.ru_maxrss;
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
