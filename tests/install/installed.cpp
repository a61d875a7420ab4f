// Installed programs for the tests: cmake --install into a prefix, and runs
// with an environment made from scratch.
#include "tests/install/installed.h"

std::string install_build(const std::string& directory) {
  const RunResult r = run_program(CMAKE_PROGRAM, {"--install", KOSMIRAN_BIN, "--prefix", directory + "/prefix"}, directory);
  return r.status == 0 ? std::string() : r.out + r.err;
}

RunResult run_with_home(const std::string& program, const std::string& home, const std::vector<std::string>& args,
                        const std::string& directory, const std::vector<std::string>& extra) {
  // env reads words holding an equals sign as settings up to the first word without one, which it
  // runs, so `extra` has to go in before the program. A later setting of the same name wins, so
  // `extra` can replace HOME or PATH.
  std::vector<std::string> words{"-i", "HOME=" + home, "PATH=/usr/bin:/bin"};
  words.insert(words.end(), extra.begin(), extra.end());
  words.push_back(program);
  words.insert(words.end(), args.begin(), args.end());
  return run_program("/usr/bin/env", words, directory);
}

std::string map_script(const std::vector<std::string>& keys) {
  // With keys D and p the lines name Space, F2, D, p and q in that order.
  std::string text = "key Space\nkey F2\n";
  for (const std::string& key : keys) text += "key " + key + "\n";
  return text + "key q\n";
}
