// Child programs: found beside the running program only, started with an
// argument vector (no shell) on this machine, and waited for while the
// parent's host keeps the display shown and the input flowing.
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "pc/devices.h"
#include "pc/host.h"
#include "pc/runtime/program_name.h"

extern char** environ;

namespace pc {
namespace {

// "pixvault" or "PIXVAULT.EXE" -> "<directory of this program>/pixvault";
// empty when the name could point anywhere else.
std::string resolve_beside_program(std::string_view name) {
  const std::string file = runtime::program_file_name(name);
  if (file.empty()) return {};
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  std::string path(self, static_cast<std::size_t>(n));
  path.erase(path.rfind('/') + 1);
  return path + file;
}

int status_of(int wait_status) {
  if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
  return 128 + WTERMSIG(wait_status);  // as a shell reports a killed program
}

}  // namespace

int spawn(const char* name, const char* const* argv) {
  if (int status = 0; runtime::run_linked_program(name, argv, status)) return status;
  const std::string path = resolve_beside_program(name ? name : "");
  if (path.empty() || access(path.c_str(), X_OK) != 0) return -1;

  std::vector<std::string> words{path};
  if (runtime::machine_fd() >= 0) {
    words.push_back("--attach");
    words.push_back(std::to_string(runtime::machine_fd()));
  }
  if (options().headless) words.push_back("--headless");
  if (argv && argv[0])
    for (const char* const* a = argv + 1; *a; ++a) words.push_back(*a);
  std::vector<char*> vector;
  for (auto& w : words) vector.push_back(w.data());
  vector.push_back(nullptr);

  runtime::flush_console();  // our text comes before the child's
  MachineBlock& m = machine();
  std::atomic_ref looks(m.child_looks);
  std::atomic_ref answered(m.child_looks_answered);
  answered.store(looks.load());  // a look left over from an earlier child
  pid_t pid;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, vector.data(), environ) != 0) return -1;
  for (;;) {
    int wait_status = 0;
    const pid_t done = waitpid(pid, &wait_status, host() ? WNOHANG : 0);
    if (done == pid) return status_of(wait_status);
    if (done < 0) return -1;
    // A child that looked waits for the answer, so there is one look at a
    // time and the host deals with each once: machine time and the script
    // go on by the child's looks, not by how often this loop comes round.
    // The machine's first program answers, also for a child's own child.
    const uint32_t seen = looks.load(std::memory_order_acquire);
    const bool looked = !runtime::attached() && seen != answered.load();
    host()->poll(looked ? Poll::child_look : Poll::child_wait);
    if (looked) answered.store(seen, std::memory_order_release);
    const timespec pause{0, 1'000'000};  // the child does the work; do not spin
    nanosleep(&pause, nullptr);
  }
}

}  // namespace pc
