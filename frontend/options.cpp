// Parsing the machine options: each option, its argument and its check.
#include "frontend/options.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <string_view>

namespace frontend {
namespace {

struct AdapterName {
  std::string_view name;
  pc::AdapterProfile profile;
  std::string_view description;
};
constexpr std::array<AdapterName, 6> kAdapters{{
    {"vesa", pc::AdapterProfile::vesa, "VGA with a VESA BIOS offering mode 102h (default)"},
    {"vesa-no-102", pc::AdapterProfile::vesa_without_102, "VESA BIOS without mode 102h"},
    {"vesa-102-unsupported", pc::AdapterProfile::vesa_102_unsupported,
     "mode 102h listed but not supported by the hardware"},
    {"vga", pc::AdapterProfile::vga, "plain VGA, no VESA BIOS"},
    {"ega", pc::AdapterProfile::ega, "EGA: no 640 x 480 mode"},
    {"vga-mode18", pc::AdapterProfile::vga_in_mode_18, "plain VGA already in mode 18"},
}};

bool parse_count(std::string_view text, long long low, long long high, long long& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end && value >= low && value <= high;
}

}  // namespace

ParseResult parse_options(int argc, char** argv, LaunchOptions& options, std::string& error,
                          const char* const* program_words) {
  auto programs = [&](std::string_view arg) {
    for (const char* const* w = program_words; w && *w; ++w)
      if (arg == *w) return true;
    return false;
  };
  int i = 1;
  // The argument of option argv[i], or null (with the error set) when missing.
  auto argument = [&](std::string_view option) -> const char* {
    if (i + 1 >= argc) {
      error = "option " + std::string(option) + " needs an argument";
      return nullptr;
    }
    return argv[++i];
  };
  auto number = [&](std::string_view option, long long low, long long high, long long& value) {
    const char* text = argument(option);
    if (!text) return false;
    if (!parse_count(text, low, high, value)) {
      error = "option " + std::string(option) + ": '" + text + "' is not a number from " +
              std::to_string(low) + " to " + std::to_string(high);
      return false;
    }
    return true;
  };

  for (; i < argc; ++i) {
    const std::string_view arg = argv[i];
    long long value = 0;
    if (arg == "--") {
      ++i;
      break;
    }
    if (arg.size() < 2 || arg.substr(0, 2) != "--" || programs(arg)) break;
    if (arg == "--help") return ParseResult::help;
    if (arg == "--headless") {
      options.machine.headless = true;
    } else if (arg == "--no-mouse") {
      options.machine.mouse = false;
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--mute") {
      options.mute = true;
    } else if (arg == "--script") {
      const char* path = argument(arg);
      if (!path || !read_script(path, options.script, error)) return ParseResult::error;
      options.has_script = true;
    } else if (arg == "--screenshot") {
      const char* path = argument(arg);
      if (!path) return ParseResult::error;
      options.screenshot_path = path;
    } else if (arg == "--chdir") {
      const char* path = argument(arg);
      if (!path) return ParseResult::error;
      options.program_directory = path;
    } else if (arg == "--adapter") {
      const char* name = argument(arg);
      if (!name) return ParseResult::error;
      const AdapterName* found = nullptr;
      for (const AdapterName& a : kAdapters)
        if (a.name == name) found = &a;
      if (!found) {
        error = "unknown adapter '" + std::string(name) + "' (known:";
        for (const AdapterName& a : kAdapters) error += " " + std::string(a.name);
        error += ")";
        return ParseResult::error;
      }
      options.machine.profile = found->profile;
    } else if (arg == "--heap-bytes") {
      if (!number(arg, 0, 1LL << 30, value)) return ParseResult::error;
      options.machine.heap_bytes = static_cast<std::size_t>(value);
    } else if (arg == "--scale") {
      if (!number(arg, 1, 16, value)) return ParseResult::error;
      options.scale = static_cast<int>(value);
    } else if (arg == "--attach") {
      if (!number(arg, 0, 65535, value)) return ParseResult::error;
      options.machine.attach_fd = static_cast<int>(value);
    } else {
      error = "unknown option '" + std::string(arg) + "' (see --help)";
      return ParseResult::error;
    }
  }
  options.program_arg_index = i;
  if (!options.program_directory.empty()) {
    // The folder they are relative to may have been removed since the
    // command started.
    auto absolute = [&](std::string& path) {
      if (path.empty()) return true;
      std::error_code ec;
      const std::filesystem::path full = std::filesystem::absolute(path, ec);
      if (ec) error = path + ": the folder this command was started in is gone (" + ec.message() + ")";
      path = full.lexically_normal().string();
      return !ec;
    };
    if (!absolute(options.screenshot_path)) return ParseResult::error;
    for (ScriptEvent& event : options.script.events)
      if (event.kind == ScriptEvent::Kind::shot && !absolute(event.path)) return ParseResult::error;
  }
  return ParseResult::run;
}

std::string options_help(const std::string& program_name, const char* const* program_words) {
  std::string text = "usage: " + program_name +
                     " [machine options] [--] [program arguments]\n"
                     "\n"
                     "Machine options:\n"
                     "  --headless           no window; machine time runs as fast as the program polls\n"
                     "  --script FILE        input events, one per line: key K, type TEXT,\n"
                     "                       keys K1 K2 ..., mouse X Y, click left|right, wait MS,\n"
                     "                       shot FILE.png, # comment; when the script is used up\n"
                     "                       and the program waits for input, it ends with status 3\n"
                     "  --screenshot FILE    write the screen as a PNG when the program ends\n"
                     "  --chdir DIR          run the program in folder DIR (its data files); the\n"
                     "                       script, screenshot and shot files stay relative to\n"
                     "                       the folder the machine was started in\n"
                     "  --adapter NAME       the display adapter to emulate:\n";
  for (const AdapterName& a : kAdapters) {
    std::string name(a.name);
    name.resize(22, ' ');
    text += "                         " + name + std::string(a.description) + "\n";
  }
  text +=
      "  --no-mouse           a machine without a mouse driver\n"
      "  --heap-bytes N       size of the program's heap in bytes\n"
      "  --scale N            window scale (whole number; default: the largest that fits)\n"
      "  --fullscreen         full-screen window\n"
      "  --mute               no sound from the PC speaker in the window (headless\n"
      "                       runs are always silent)\n"
      "  --attach FD          (internal) run on the machine of the parent program\n"
      "  --help               this list\n";
  if (program_words && *program_words) {
    text += "\nOptions of the program itself, before its arguments (its manual tells them):\n ";
    for (const char* const* w = program_words; *w; ++w) text += std::string(" ") + *w;
    text += "\n";
  }
  return text;
}

}  // namespace frontend
