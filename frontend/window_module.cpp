// Loading the window module from the folder of the running program.
#include "frontend/window_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace frontend {
namespace {

std::string program_folder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return ".";
  const std::string text(path, static_cast<std::size_t>(length));
  const std::size_t slash = text.find_last_of('/');
  return slash == std::string::npos ? "." : text.substr(0, slash);
}

}  // namespace

std::unique_ptr<WindowHostEntry> open_window_host(const LaunchOptions& options, std::string& error) {
  const std::string path = program_folder() + "/" + kWindowModuleFile;
  // Loaded for the rest of the process: the host's code lives in it.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    error = std::string("cannot open a window: ") + dlerror() + " (use --headless to run without one)";
    return nullptr;
  }
  const auto open = reinterpret_cast<OpenWindowHost>(dlsym(module, kWindowModuleEntry));
  if (!open) {
    error = "cannot open a window: " + path + " has no window host (use --headless to run without one)";
    return nullptr;
  }
  return std::unique_ptr<WindowHostEntry>(open(options, error));
}

}  // namespace frontend
