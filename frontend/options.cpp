// Reading the machine options through one table: each option, its argument,
// its help line and the routine that checks it into the launch options.
#include "frontend/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <string_view>

namespace frontend {
namespace {

// Turns the command line into launch options through one table, whose rows drive both the parsing
// and the help text. The parser walks the words in order, finds each machine option's row and
// calls its routine, which stores a checked value or reports the problem; words listed by the
// program are collected for it instead. Relative output paths are settled only after the last
// word, because the option that makes this necessary may come anywhere among the others.
struct AdapterName {
  std::string_view name;
  pc::AdapterProfile profile;
};
// The size is written out: with a row fewer than it says, the last entry would have an empty name
// that an empty argument matches. The help text of --adapter spells these names out separately, so
// a new one belongs in both places.
constexpr std::array<AdapterName, 6> kAdapters{{
    {"vesa", pc::AdapterProfile::vesa},
    {"vesa-no-102", pc::AdapterProfile::vesa_without_102},
    {"vesa-102-unsupported", pc::AdapterProfile::vesa_102_unsupported},
    {"vga", pc::AdapterProfile::vga},
    {"ega", pc::AdapterProfile::ega},
    {"vga-mode18", pc::AdapterProfile::vga_in_mode_18},
}};

// True only if the whole text is a decimal number within low..high, both included. "12x" fails
// because the reading stops before the end, and a number too large for long long fails through the
// error code. A number that is merely out of range is still stored in `value`, so callers use it
// only on true.
bool parse_count(std::string_view text, long long low, long long high, long long& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end && value >= low && value <= high;
}

// Reads the argument (null for a switch) into the options; on a bad value
// returns false with the problem in `error`.
using ApplyOption = bool (*)(const char* argument, LaunchOptions& options, std::string& error);

struct MachineOption {
  std::string_view name;
  std::string_view argument;  // its placeholder in the help, empty for a switch
  std::string_view help;      // a "\n" continues it on the next line
  ApplyOption apply;
};

// The limits are template arguments, so the check and the message share them: 17 for <1, 16> gives
// "'17' is not a number from 1 to 16".
template <long long low, long long high>
bool number(const char* text, long long& value, std::string& error) {
  if (parse_count(text, low, high, value)) return true;
  error = "'" + std::string(text) + "' is not a number from " + std::to_string(low) + " to " + std::to_string(high);
  return false;
}

bool apply_adapter(const char* name, LaunchOptions& options, std::string& error) {
  for (const AdapterName& a : kAdapters) {
    if (a.name == name) {
      options.machine.profile = a.profile;
      return true;
    }
  }
  error = "unknown adapter '" + std::string(name) + "' (known:";
  for (const AdapterName& a : kAdapters) error += " " + std::string(a.name);
  error += ")";
  return false;
}

// The script is read at once, while the options are still being parsed, so its path counts from
// the starting folder even when --chdir is given.
bool apply_script(const char* path, LaunchOptions& options, std::string& error) {
  options.has_script = read_script(path, options.script, error);
  return options.has_script;
}

// The rows appear in the help in this order. An empty placeholder means that no argument is taken
// from the command line, and a null routine marks the option that asks for the help.
const MachineOption kOptions[] = {
    {"--headless", "", "no window; machine time runs as fast as the program polls",
     [](const char*, LaunchOptions& o, std::string&) {
       o.machine.headless = true;
       return true;
     }},
    {"--script", "FILE", "input: key, keys, type, mouse, click, wait or shot lines", apply_script},
    {"--screenshot", "FILE", "the screen as a PNG when the program ends",
     [](const char* path, LaunchOptions& o, std::string&) {
       o.screenshot_path = path;
       return true;
     }},
    {"--chdir", "DIR", "run the program in DIR (the files named here stay here)",
     [](const char* path, LaunchOptions& o, std::string&) {
       o.program_directory = path;
       return true;
     }},
    {"--adapter", "NAME",
     "vesa (default), vesa-no-102, vesa-102-unsupported, vga,\n"
     "ega or vga-mode18",
     apply_adapter},
    {"--no-mouse", "", "a machine without a mouse driver",
     [](const char*, LaunchOptions& o, std::string&) {
       o.machine.mouse = false;
       return true;
     }},
    {"--heap-bytes", "N", "size of the program's heap in bytes",
     [](const char* text, LaunchOptions& o, std::string& e) {
       long long value = 0;
       if (!number<0, 1LL << 30>(text, value, e)) return false;
       o.machine.heap_bytes = static_cast<std::size_t>(value);
       return true;
     }},
    {"--scale", "N", "window scale (default: the largest that fits the screen)",
     [](const char* text, LaunchOptions& o, std::string& e) {
       long long value = 0;
       // Zero is refused here because in the launch options it stands for the largest scale that
       // fits.
       if (!number<1, 16>(text, value, e)) return false;
       o.scale = static_cast<int>(value);
       return true;
     }},
    {"--fullscreen", "", "a full-screen window",
     [](const char*, LaunchOptions& o, std::string&) {
       o.fullscreen = true;
       return true;
     }},
    {"--mute", "", "no sound from the PC speaker (headless runs are silent)",
     [](const char*, LaunchOptions& o, std::string&) {
       o.mute = true;
       return true;
     }},
    {"--attach", "FD", "(internal) run on the machine of the parent program",
     [](const char* text, LaunchOptions& o, std::string& e) {
       long long value = 0;
       if (!number<0, 65535>(text, value, e)) return false;
       o.machine.attach_fd = static_cast<int>(value);
       return true;
     }},
    {"--help", "", "this text", nullptr},
};

const MachineOption* find_option(std::string_view word) {
  for (const MachineOption& o : kOptions)
    if (o.name == word) return &o;
  return nullptr;
}

bool listed(const char* const* words, std::string_view word) {
  for (const char* const* w = words; w && *w; ++w)
    if (word == *w) return true;
  return false;
}

// With --chdir the program works elsewhere: the files the machine writes
// are named against the folder it was started in. False with the message in
// `error` when that folder has been removed since the command started.
bool keep_files_here(LaunchOptions& options, std::string& error) {
  if (options.program_directory.empty()) return true;
  // An empty path stays empty, since it means that no file is wanted. The message is built before
  // `path` is overwritten, as a failed conversion returns an empty path.
  auto absolute = [&](std::string& path) {
    if (path.empty()) return true;
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    if (ec) error = path + ": the folder this command was started in is gone (" + ec.message() + ")";
    path = full.lexically_normal().string();
    return !ec;
  };
  if (!absolute(options.screenshot_path)) return false;
  for (ScriptEvent& event : options.script.events)
    if (event.kind == ScriptEvent::Kind::shot && !absolute(event.path)) return false;
  return true;
}

}  // namespace

ParseResult parse_options(int argc, char** argv, LaunchOptions& options, std::string& error,
                          const char* const* program_words) {
  // Only this list is reset; the other fields keep what the caller put there, such as the program
  // name or defaults.
  options.program_args.clear();
  int i = 1;
  for (; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--") {
      ++i;
      break;
    }
    // A word with a single dash, like "-5", ends the options just as "18" does.
    if (word.substr(0, 2) != "--" || word.size() == 2) break;
    // The program's own options may come before, between or after the
    // machine's: they reach the program in their order, before its arguments.
    if (listed(program_words, word)) {
      options.program_args.push_back(argv[i]);
      continue;
    }
    const MachineOption* option = find_option(word);
    if (!option) {
      error = "unknown option '" + std::string(word) + "' (see --help)";
      return ParseResult::error;
    }
    // Help wins at once: later words are not looked at, but a bad option before it has already
    // ended the parsing with an error.
    if (!option->apply) return ParseResult::help;
    const char* argument = nullptr;
    if (!option->argument.empty()) {
      if (i + 1 >= argc) {
        error = "option " + std::string(word) + " needs an argument";
        return ParseResult::error;
      }
      // The next word is taken whatever it looks like: "--screenshot --mute" names a file
      // "--mute".
      argument = argv[++i];
    }
    std::string problem;
    if (!option->apply(argument, options, problem)) {
      // A script's own messages name its file and line already.
      error = word == "--script" ? problem : "option " + std::string(word) + ": " + problem;
      return ParseResult::error;
    }
  }
  // These are argv's own pointers, not copies, so argv must outlive the options.
  for (; i < argc; ++i) options.program_args.push_back(argv[i]);
  return keep_files_here(options, error) ? ParseResult::run : ParseResult::error;
}

std::string options_help(const std::string& program_name, const ProgramHelp& program) {
  std::string text = "Usage: " + program_name + " [machine options] " + program.usage + "\n" + program.about;
  text += "\nMachine options, in any order with the program's own:\n";
  for (const MachineOption& o : kOptions) {
    std::string left = "  " + std::string(o.name) + (o.argument.empty() ? "" : " " + std::string(o.argument));
    std::string_view help = o.help;
    // The step past the newline is capped at what is left, because removing more than the view
    // holds is undefined. A row with an empty help text would print no line at all.
    for (std::size_t end; !help.empty(); help.remove_prefix(std::min(end + 1, help.size()))) {
      end = std::min(help.find('\n'), help.size());
      // Pads the option to the help column; once `left` is cleared, a continuation line gets 22
      // blanks. A longer option and placeholder would be cut off here.
      left.resize(22, ' ');
      text += left + std::string(help.substr(0, end)) + "\n";
      left.clear();
    }
  }
  if (program.example) text += std::string("\nExample: ") + program.example + "\n";
  return text;
}

}  // namespace frontend
