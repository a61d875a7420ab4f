// Test directories: unique names from mkdtemp; a listener moves each test
// into one of its own as it starts, and at its end removes every one it had
// if it passed.
#include "tests/test_directory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Where the test program started: tests that change the current directory
// still make theirs beside the others.
const fs::path g_base = fs::current_path();
std::vector<fs::path> g_made;  // by the running test

class OwnDirectories : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { fs::current_path(test_directory()); }
  void OnTestEnd(const testing::TestInfo& info) override {
    fs::current_path(g_base);
    if (!info.result()->Failed())
      for (const fs::path& dir : g_made) fs::remove_all(dir);
    g_made.clear();
  }
};

[[maybe_unused]] const bool g_listening = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new OwnDirectories);
  return true;
}();

}  // namespace

std::string test_directory(const std::string& label) {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "outside-a-test";
  if (!label.empty()) name += "-" + label;
  for (char& c : name)
    if (c == '/') c = '_';  // parameterised names
  std::string pattern = (g_base / (name + ".XXXXXX")).string();
  if (!mkdtemp(pattern.data())) {
    ADD_FAILURE() << "cannot make a test directory " << pattern;
    return g_base.string();
  }
  g_made.emplace_back(pattern);
  return pattern;
}
