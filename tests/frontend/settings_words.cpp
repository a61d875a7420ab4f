// Settings text as words: split at white space, some replaced, joined again.
#include "tests/frontend/settings_words.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

std::string with_values(const std::string& text, const std::map<SettingPlace, std::string>& values) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  EXPECT_EQ(words.size(), 24u) << text;
  for (const auto& [place, value] : values) words.at(place) = value;
  std::string joined;
  for (const std::string& w : words) joined += (joined.empty() ? "" : " ") + w;
  return joined;
}
