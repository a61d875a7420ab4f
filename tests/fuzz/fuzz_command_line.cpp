// Fuzz target: the machine's command line. The input is the argument words,
// separated by NUL bytes; every word list is run, help or a refusal.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/options.h"
#include "tests/fuzz/scratch.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::setup(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // Stands in for argv[0], so the input's words start at index 1.
  std::vector<std::string> words{"kosmiran"};
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  // No NUL follows the last word, so it is added here: "a\0b" gives a and b, and an empty input
  // still gives one empty argument.
  words.push_back(word);
  std::vector<char*> argv;
  // These pointers lead into the strings of `words`, which must not grow or change from here on.
  for (std::string& w : words) argv.push_back(w.data());
  // Ends the list as main's argv does; argc, taken from `words`, leaves it out.
  argv.push_back(nullptr);
  frontend::LaunchOptions options;
  std::string error;
  const int argc = static_cast<int>(words.size());
  switch (frontend::parse_options(argc, argv.data(), options, error)) {
    case frontend::ParseResult::run:
      // Compares addresses, not text: a copy of a word would fail, as would the program name or
      // the closing null.
      for (char* word : options.program_args)
        if (std::find(argv.begin() + 1, argv.end() - 1, word) == argv.end() - 1)
          fuzz::broken("program words outside argv");
      break;
    case frontend::ParseResult::error:
      if (error.empty()) fuzz::broken("a refusal without a message");
      break;
    case frontend::ParseResult::help: frontend::options_help(options.machine.program_name, {"", "", nullptr}); break;
  }
  return 0;
}
