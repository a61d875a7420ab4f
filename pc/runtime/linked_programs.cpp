// Programs linked into the running one, for machines that cannot start a
// process: each runs on this machine when its name is started.
#include <string>
#include <utility>
#include <vector>

#include "pc/devices.h"
#include "pc/host.h"
#include "pc/runtime/program_name.h"

namespace pc {
namespace {

std::vector<std::pair<std::string, ProgramEntry>>& linked() {
  static std::vector<std::pair<std::string, ProgramEntry>> programs;
  return programs;
}

}  // namespace

void link_program(const char* name, ProgramEntry entry) {
  linked().emplace_back(runtime::program_file_name(name ? name : ""), entry);
}

bool runtime::run_linked_program(const char* name, const char* const* argv, int& status) {
  const std::string file = program_file_name(name ? name : "");
  for (const auto& [linked_name, entry] : linked()) {
    if (file.empty() || linked_name != file) continue;
    // The program gets its own copy of the words, as a started one would.
    std::vector<std::string> words{file};
    if (argv && argv[0])
      for (const char* const* a = argv + 1; *a; ++a) words.emplace_back(*a);
    std::vector<char*> vector;
    for (auto& w : words) vector.push_back(w.data());
    vector.push_back(nullptr);
    flush_console();  // our text comes before the child's
    status = entry(static_cast<int>(words.size()), vector.data());
    flush_console();
    return true;
  }
  return false;
}

#ifdef KOSMIRAN_ONE_PROCESS
// A machine that cannot start a process (a web page) starts only the
// programs linked into this one (runtime/child.cpp starts processes).
int spawn(const char* name, const char* const* argv) {
  int status = 0;
  return runtime::run_linked_program(name, argv, status) ? status : -1;
}
#endif

}  // namespace pc
