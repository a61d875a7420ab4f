// The machine options that come before a program's own arguments.
#pragma once

#include <string>

#include "frontend/script.h"
#include "pc/host.h"

namespace frontend {

struct LaunchOptions {
  pc::MachineOptions machine;
  bool has_script = false;
  Script script;
  std::string screenshot_path;  // empty: no screenshot at the end
  std::string program_directory;  // empty: the program runs where it was started
  int scale = 0;                // window scale; 0 picks the largest that fits
  bool fullscreen = false;
  bool mute = false;            // no sound from the speaker in the window
  int program_arg_index = 1;    // argv index of the program's first own argument
};

enum class ParseResult { run, help, error };

// Reads the machine options (and the script they name) from argv. The first
// word that is not an option, "--", or one of the program's own options
// (`program_words`, a null-terminated list, or null for none) ends them. On
// error `error` holds the message to print. With --chdir the screenshot and
// the script's shots are made absolute against the folder the machine was
// started in, so that they stay there while the program works in its own folder.
ParseResult parse_options(int argc, char** argv, LaunchOptions& options, std::string& error,
                          const char* const* program_words = nullptr);

// The text that --help prints, with the program's own options
// (`program_words`, as for parse_options) named at its end.
std::string options_help(const std::string& program_name, const char* const* program_words = nullptr);

}  // namespace frontend
