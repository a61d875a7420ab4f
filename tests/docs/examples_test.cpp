// The examples of the README, ARCHITECTURE.md and the man pages run as a
// reader would run them, top to bottom in a folder of their own: each command
// must end with status 0 and leave the pictures it names, so that a broken
// example fails here.
#include "tests/docs/examples.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/install/installed.h"

namespace {

namespace fs = std::filesystem;

// The documents whose examples are run: the README, the architecture and
// every man page.
std::vector<std::string> documents() {
  std::vector<std::string> names{"README.md", "ARCHITECTURE.md"};
  for (const fs::directory_entry& e : fs::directory_iterator(std::string(KOSMIRAN_SOURCE) + "/desktop/man"))
    if (e.path().string().ends_with(".1.md")) names.push_back("desktop/man/" + e.path().filename().string());
  std::sort(names.begin() + 2, names.end());
  return names;
}

bool has_signature(const std::string& path) {
  const std::string head = read_file(path).substr(0, 8);
  return head == "\x89PNG\r\n\x1a\n" || head.rfind("GIF89a", 0) == 0;
}

// A picture inside the folder, which a run may write anew.
bool written_here(const std::string& name) {
  return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos && !name.starts_with("build/") &&
         !name.starts_with("share/") && !name.starts_with("$");
}

// Whether `name` (with a %d or %04d for a frame number) names a file there.
bool picture_made(const std::string& folder, const std::string& name) {
  const std::size_t percent = name.find('%');
  if (percent == std::string::npos) return has_signature(folder + "/" + name);
  const std::string head = name.substr(0, percent), tail = name.substr(name.find('d', percent) + 1);
  const fs::path where = fs::path(folder) / fs::path(head).parent_path();
  for (const fs::directory_entry& e : fs::directory_iterator(where)) {
    const std::string file = fs::relative(e.path(), folder).string();
    if (file.starts_with(head) && file.ends_with(tail) && has_signature(e.path().string())) return true;
  }
  return false;
}

// Runs the commands of one document in `folder`, in order, as a reader
// would after scripts/run: the source's build/, share/ and scripts/ at hand,
// run/ holding the shipped data, the install on the path and a home of its
// own. The problems found, one line each, naming the document's line.
std::vector<std::string> run_examples(const Examples& examples, const std::string& document,
                                      const std::string& folder) {
  std::vector<std::string> problems;
  const std::string installed = install_build(folder);
  if (!installed.empty()) return {"the install failed: " + installed};
  fs::create_symlink(KOSMIRAN_BIN, folder + "/build");
  fs::create_symlink(KOSMIRAN_SHARE, folder + "/share");
  fs::create_symlink(std::string(KOSMIRAN_SOURCE) + "/scripts", folder + "/scripts");
  fs::create_directories(folder + "/home");
  fs::create_directories(folder + "/run");
  copy_data_files(KOSMIRAN_SHARE, folder + "/run");
  for (const ExampleFile& file : examples.files) write_file(folder + "/" + file.name, file.text);
  for (const Example& example : examples.commands) {
    const std::string where = document + ":" + std::to_string(example.line);
    if (!example.not_run.empty()) {
      if (example.not_run.find_first_not_of(" ", example.not_run.find(':') + 1) == std::string::npos)
        problems.push_back(where + ": a block not run says why (<!-- example: not run: REASON -->)");
      continue;
    }
    const std::vector<std::string> pictures = promised_pictures(example.command, examples.files);
    for (const std::string& picture : pictures)
      if (written_here(picture) && picture.find('%') == std::string::npos) fs::remove(folder + "/" + picture);
    const RunResult run = run_with_home("/bin/bash", folder + "/home", {"-euo", "pipefail", "-c", example.command},
                                        folder, {"PATH=" + folder + "/prefix/bin:/usr/bin:/bin"});
    if (run.status != 0) {
      problems.push_back(where + ": status " + std::to_string(run.status) + ": " + example.command + run.err);
      continue;
    }
    for (const std::string& picture : pictures)
      if (written_here(picture) && !picture_made(folder, picture))
        problems.push_back(where + ": no picture " + picture + " after: " + example.command);
  }
  return problems;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class DocumentExamples : public testing::TestWithParam<std::string> {};

TEST_P(DocumentExamples, RunAsWritten) {
  const std::string document = GetParam();
  const Examples examples = read_examples(read_file(std::string(KOSMIRAN_SOURCE) + "/" + document));
  EXPECT_EQ(joined(run_examples(examples, document, test_directory())), "");
}

INSTANTIATE_TEST_SUITE_P(, DocumentExamples, testing::ValuesIn(documents()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = fs::path(info.param).filename().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// The same run on a document with deliberately broken examples: each kind
// of fault is found and named by its line.
TEST(Examples, ABrokenExampleFailsWithItsLine) {
  const std::string document =
      "# A page\n"
      "\n"
      "```sh\n"
      "build/kosmiran-shot --bogus -o a.png\n"
      "```\n"
      "\n"
      "```sh\n"
      "true never.png\n"
      "```\n"
      "<!-- example: not run: -->\n"
      "```sh\n"
      "scripts/run\n"
      "```\n"
      "<!-- example: file s.txt -->\n"
      "```\n"
      "key F13\n"
      "```\n"
      "```sh\n"
      "cd run && ../build/kosmiran --headless --script ../s.txt\n"
      "```\n"
      "# EXAMPLES\n"
      "\n"
      "**kosmiran-shot \\-\\-frames 2 \\-\\-step day -o moon.png**\n"
      ":   one picture for two frames\n";
  const std::vector<std::string> problems = run_examples(read_examples(document), "page.md", test_directory());
  const std::string found = joined(problems);
  ASSERT_EQ(problems.size(), 5u) << found;
  EXPECT_TRUE(problems[0].starts_with("page.md:4: status 2")) << found;
  EXPECT_TRUE(problems[1].starts_with("page.md:8: no picture never.png")) << found;
  EXPECT_TRUE(problems[2].starts_with("page.md:12: a block not run says why")) << found;
  EXPECT_TRUE(problems[3].starts_with("page.md:19: status 2")) << found;
  EXPECT_NE(problems[3].find("unknown key name 'F13'"), std::string::npos) << found;
  EXPECT_TRUE(problems[4].starts_with("page.md:23: status 2")) << found;
}

TEST(Examples, ReadingFindsBlocksTermsFilesAndTheBlocksNotRun) {
  const Examples examples = read_examples(
      "```sh\nls\n```\n"
      "```\nnot a command\n```\n"
      "<!-- example: not run: it opens a window -->\n\n```sh\nscripts/run\n```\n"
      "**kosmiran \\-\\-help**\n"
      "# EXAMPLES\n"
      "**kosmiran \\-\\-headless \\-\\-script *tour.txt***\n:   Runs it.\n"
      "<!-- example: file tour.txt -->\n```\nshot a.png  # the end\n```\n");
  ASSERT_EQ(examples.commands.size(), 3u);
  EXPECT_EQ(examples.commands[0].command, "ls\n");
  EXPECT_EQ(examples.commands[0].line, 2);
  EXPECT_EQ(examples.commands[1].not_run, "not run: it opens a window");
  EXPECT_EQ(examples.commands[2].command, "kosmiran --headless --script tour.txt\n");
  EXPECT_EQ(examples.commands[2].line, 14);
  ASSERT_EQ(examples.files.size(), 1u);
  EXPECT_EQ(examples.files[0].name, "tour.txt");
  EXPECT_EQ(promised_pictures(examples.commands[2].command + " --screenshot 'end.png'", examples.files),
            (std::vector<std::string>{"a.png", "end.png"}));
}

}  // namespace
