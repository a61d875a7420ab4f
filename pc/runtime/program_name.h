// The name of a program started by another: how a DOS name ("PIXVAULT.EXE",
// "pixvault") names the program beside the running one.
#pragma once

#include <string>
#include <string_view>

namespace pc::runtime {

// The lower-case name without ".exe", or empty when the name could point
// anywhere but beside the running program (a path, "." or "..").
inline std::string program_file_name(std::string_view name) {
  constexpr std::string_view kSuffix = ".exe";
  auto lower = [](std::string text) {
    // DOS names are case-blind; the programs beside us are lower case.
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
  };
  std::string file = lower(std::string(name));
  if (file.size() > kSuffix.size() && file.ends_with(kSuffix)) file.resize(file.size() - kSuffix.size());
  if (file.empty() || file == "." || file == ".." || file.find('/') != std::string::npos) return {};
  return file;
}

}  // namespace pc::runtime
