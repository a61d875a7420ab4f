// The entry of every program on the emulated PC: reads the machine options,
// powers the machine on with the front-end they ask for, runs the program.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frontend/attached_host.h"
#include "frontend/headless_host.h"
#include "frontend/options.h"
#include "frontend/window_module.h"
#include "pc/pc.h"

// Each program defines this; argv[0] is the program's name, the rest are the
// arguments that follow the machine options.
int program_main(int argc, char** argv);

// The program's own options: words that the machine's option reader leaves
// to the program, so that "kosmiran --precise --headless 18" reaches the
// program as "--precise 18". A program with options of its own defines this
// list (null-terminated); for the others this empty one stands in.
[[gnu::weak]] extern const char* const program_options[] = {nullptr};

// What --help says of the program: its part of the usage line, what it
// does (lines ending in a newline) and an example. A program defines these;
// for one that does not, their addresses are null.
[[gnu::weak]] extern const char* const program_usage;
[[gnu::weak]] extern const char* const program_about;
[[gnu::weak]] extern const char* const program_example;

namespace {

std::string base_name(const char* path) {
  const std::string text = path ? path : "program";
  const std::size_t slash = text.find_last_of('/');
  return slash == std::string::npos ? text : text.substr(slash + 1);
}

// Ends with status 2 before anything has run.
[[noreturn]] void refuse(const std::string& program, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  frontend::LaunchOptions options;
  options.machine.program_name = base_name(argc > 0 ? argv[0] : nullptr);
  std::string error;
  switch (frontend::parse_options(argc, argv, options, error, program_options)) {
    case frontend::ParseResult::help:
      std::fputs(frontend::options_help(options.machine.program_name,
                                        {&program_usage ? program_usage : "[arguments]",
                                         &program_about ? program_about : "",
                                         &program_example ? program_example : nullptr})
                     .c_str(),
                 stdout);
      return 0;
    case frontend::ParseResult::error: refuse(options.machine.program_name, error);
    case frontend::ParseResult::run: break;
  }
  if (!options.program_directory.empty()) {
    std::error_code failed;
    std::filesystem::current_path(options.program_directory, failed);
    if (failed) refuse(options.machine.program_name, options.program_directory + ": " + failed.message());
  }

  // The host lives until the process ends: exit_program shuts it down.
  static std::unique_ptr<pc::Host> host;
  frontend::WindowHostEntry* window = nullptr;
  if (options.machine.attach_fd >= 0) {
    host = std::make_unique<frontend::AttachedHost>(options.screenshot_path);
  } else if (options.machine.headless) {
    host = std::make_unique<frontend::HeadlessHost>(
        options.has_script ? std::optional(options.script) : std::nullopt, options.screenshot_path);
  } else {
    auto window_host = frontend::open_window_host(options, error);
    if (!window_host) refuse(options.machine.program_name, error);
    window = window_host.get();
    host = std::move(window_host);
  }
  pc::power_on(options.machine, host.get());
  if (window) window->machine_powered_on();

  std::vector<char*> program_args{argc > 0 ? argv[0] : nullptr};
  program_args.insert(program_args.end(), options.program_args.begin(), options.program_args.end());
  const int program_argc = static_cast<int>(program_args.size());
  program_args.push_back(nullptr);
  pc::exit_program(program_main(program_argc, program_args.data()));
}
