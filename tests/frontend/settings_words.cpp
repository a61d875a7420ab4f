// Settings text as words: split at white space, some replaced, joined again;
// or read as numbers.
#include "tests/frontend/settings_words.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

// Swaps chosen words of a settings text by position, and reads such a text back as numbers.
std::string with_values(const std::string& text, const std::map<setting::Field, std::string>& values) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  EXPECT_EQ(words.size(), setting::count) << text;
  for (const auto& [place, value] : values) words.at(place) = value;
  std::string joined;
  for (const std::string& w : words) joined += (joined.empty() ? "" : " ") + w;
  return joined;
}

std::vector<double> setting_values(const std::string& text) {
  std::vector<double> values;
  double value = 0;
  int used = 0;
  // %n stores the characters consumed and is not counted in the result, so the pointer moves just
  // past each number: for "1.5 2" by 3, then by 2.
  for (const char* at = text.c_str(); std::sscanf(at, " %lf%n", &value, &used) == 1; at += used)
    values.push_back(value);
  return values;
}
