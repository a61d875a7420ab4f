// The machine options, which come before a program's own arguments, in any
// order with its own options.
#pragma once

#include <string>
#include <vector>

#include "frontend/script.h"
#include "pc/host.h"

namespace frontend {

struct LaunchOptions {
  pc::MachineOptions machine;
  bool has_script = false;
  Script script;
  std::string screenshot_path;    // empty: no screenshot at the end
  std::string program_directory;  // empty: the program runs where it was started
  int scale = 0;                  // window scale; 0 picks the largest that fits
  bool fullscreen = false;
  bool mute = false;                // no sound from the speaker in the window
  std::vector<char*> program_args;  // the program's own words and arguments, in order
};

// What --help says of the program itself.
struct ProgramHelp {
  const char* usage;    // its part of the usage line, like "[--precise] [MODE]"
  const char* about;    // what it does and its arguments, lines ending in "\n"
  const char* example;  // one command line, or null
};

enum class ParseResult { run, help, error };

// Reads the machine options (and the script they name) from argv, in any
// order with the program's own options (`program_words`, a null-terminated
// list, or null for none). The first word that is no option, or "--", ends
// them: it and every word after it are the program's. On error `error` holds
// the one line to print. With --chdir the screenshot and the script's shots
// are made absolute against the folder the machine was started in, so that
// they stay there while the program works in its own folder.
ParseResult parse_options(int argc, char** argv, LaunchOptions& options, std::string& error,
                          const char* const* program_words = nullptr);

// The text that --help prints: the program's usage, then the machine options.
std::string options_help(const std::string& program_name, const ProgramHelp& program);

}  // namespace frontend
