// Reading the examples out of a Markdown document by the rule in examples.h.
#include "tests/docs/examples.h"

#include <sstream>

namespace {

// Pulls the commands and files out of a Markdown text and lists the pictures a command should
// leave. read_examples goes line by line, either inside a fence or outside, and holds the last
// example marker until a block or a bold term uses it up or other text clears it.
// promised_pictures then takes one command together with the files found, to look into the scripts
// it names.
bool starts_with(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string trimmed(const std::string& text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return "";
  return text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

// A man page's bold term as the shell reads it: without the emphasis and
// the backslashes that keep pandoc from reading dashes and bars.
std::string plain_term(const std::string& term) {
  // A backslash lets the next character through as it is: \-\-step becomes --step, and an escaped
  // star is kept while a bare one is dropped.
  std::string text;
  for (std::size_t i = 0; i < term.size(); ++i) {
    if (term[i] == '\\' && i + 1 < term.size()) {
      text += term[++i];
    } else if (term[i] != '*') {
      text += term[i];
    }
  }
  return text;
}

// Splits at blanks without regard to quotes, then strips quotes at both ends and semicolons at the
// end, so 'end.png'; gives end.png.
std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    while (!word.empty() && (word.back() == '"' || word.back() == '\'' || word.back() == ';')) word.pop_back();
    while (!word.empty() && (word.front() == '"' || word.front() == '\'')) word.erase(0, 1);
    words.push_back(word);
  }
  return words;
}

}  // namespace

Examples read_examples(const std::string& text) {
  Examples found;
  std::istringstream in(text);
  std::string line, marker, fence_language, block;
  int number = 0, block_line = 0;
  bool in_fence = false, in_man_examples = false;
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    line = raw;
    if (in_fence) {
      if (!starts_with(trimmed(line), "```")) {
        block += line + "\n";
        continue;
      }
      in_fence = false;
      // The file marker is tested before the language, so a block marked as a file does not become
      // a command even when it is an sh block.
      if (starts_with(marker, "file ")) {
        found.files.push_back({trimmed(marker.substr(5)), block});
      } else if (fence_language == "sh") {
        found.commands.push_back({block_line, block, starts_with(marker, "not run") ? marker : ""});
      }
      marker.clear();
      continue;
    }
    const std::string t = trimmed(line);
    if (starts_with(t, "<!-- example:") && ends_with(t, "-->")) {
      // The opening has 13 characters and the closing 3, so 16 come off in all, and a marker with
      // no reason is left as "not run:" after trimming.
      marker = trimmed(t.substr(13, t.size() - 16));
      continue;
    }
    if (starts_with(t, "```")) {
      in_fence = true;
      fence_language = trimmed(t.substr(3));
      block.clear();
      block_line = number + 1;
      continue;
    }
    if (starts_with(line, "# ")) in_man_examples = line == "# EXAMPLES";
    if (in_man_examples && starts_with(t, "**") && ends_with(t, "**")) {
      found.commands.push_back({number, plain_term(t) + "\n", starts_with(marker, "not run") ? marker : ""});
      marker.clear();
    } else if (!t.empty()) {
      marker.clear();
    }
  }
  return found;
}

std::vector<std::string> promised_pictures(const std::string& command, const std::vector<ExampleFile>& files) {
  std::vector<std::string> pictures;
  for (const std::string& word : words_of(command)) {
    if (ends_with(word, ".png") || ends_with(word, ".gif")) pictures.push_back(word);
    for (const ExampleFile& file : files) {
      if (word != file.name) continue;
      std::istringstream lines(file.text);
      for (std::string line; std::getline(lines, line);) {
        // Cuts the script line at its first #, so "shot a.png  # the end" leaves two words, the
        // second being the picture.
        const std::vector<std::string> script = words_of(line.substr(0, line.find('#')));
        if (script.size() == 2 && script[0] == "shot") pictures.push_back(script[1]);
      }
    }
  }
  return pictures;
}
