// kosmiran-shot under hostile conditions: a folder removed under it, odd or
// full temporary folders, outputs that are devices, links or too long,
// killed and interrupted runs, narrow terminals, long runs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/frontend/run_program.h"

namespace {

namespace fs = std::filesystem;

const std::string kShot = KOSMIRAN_SHOT_PATH;

// kosmiran-shot with TMPDIR set as given ("TMPDIR=..." words for env).
std::vector<std::string> with_tmpdir(const std::string& tmpdir, const std::vector<std::string>& args) {
  std::vector<std::string> words{"TMPDIR=" + tmpdir, kShot};
  words.insert(words.end(), args.begin(), args.end());
  return words;
}

// The shell `commands` with a `kilobytes` kB file system mounted on
// `dir`/disk, in a mount namespace of their own that goes with them;
// "$1" is kosmiran-shot. False when this machine cannot mount one.
bool on_small_disk(const std::string& dir, int kilobytes, const std::string& commands, RunResult& run) {
  fs::create_directories(dir + "/disk");
  run = run_program("/usr/bin/unshare",
                    {"--mount", "--propagation", "private", "/bin/sh", "-c",
                     "mount -t tmpfs -o size=" + std::to_string(kilobytes) + "k tmpfs disk || exit 99\n" + commands,
                     "sh", kShot},
                    dir);
  return run.status != 99;
}

// Fills the small disk to its last byte.
const std::string kFill = "dd if=/dev/zero of=disk/filler bs=1k 2>/dev/null || :\n";

TEST(ShotHostile, AStartingFolderRemovedUnderTheCommandIsOneLineAndLeavesNothing) {
  const std::string dir = test_directory(), temporary = dir + "/tmp";
  fs::create_directories(temporary);
  struct Case {
    std::vector<std::string> args;
    std::string line;  // empty: the run works
  };
  const Case cases[] = {
      {{"-o", "x.png"}, "-o x.png: the folder this command was started in is gone (No such file or directory)"},
      {{"--step", "day", "--frames", "2", "-o", "x.gif"},
       "-o x.gif: the folder this command was started in is gone (No such file or directory)"},
      {{"-o", dir + "/whole.png"}, ""},
  };
  for (const Case& c : cases) {
    const RunResult run = run_in_removed_folder("/usr/bin/env", with_tmpdir(temporary, c.args), dir);
    EXPECT_EQ(run.status, c.line.empty() ? 0 : 2) << run.err;
    EXPECT_EQ(run.err, c.line.empty() ? "" : "kosmiran-shot: " + c.line + "\n");
    EXPECT_TRUE(fs::is_empty(temporary)) << c.line;
  }
  EXPECT_TRUE(fs::exists(dir + "/whole.png"));
}

TEST(ShotHostile, AnEmptyTemporaryFolderNameMeansTmpAndAFullOneIsNamedAsFull) {
  const std::string dir = test_directory();
  const RunResult empty = run_program("/usr/bin/env", with_tmpdir("", {"-o", "sky.png"}), dir);
  EXPECT_EQ(empty.status, 0) << empty.err;
  EXPECT_TRUE(fs::exists(dir + "/sky.png"));

  RunResult full;
  if (!on_small_disk(dir, 64, kFill + "TMPDIR=disk \"$1\" -o full.png 2>full.err\necho $? >full.status\nls disk >listing\n",
                     full))
    GTEST_SKIP() << "no file system can be mounted here";
  EXPECT_EQ(read_file(dir + "/full.status"), "2\n");
  EXPECT_EQ(read_file(dir + "/full.err"), "kosmiran-shot: the temporary folder disk (TMPDIR) is full\n");
  EXPECT_EQ(read_file(dir + "/listing"), "filler\n") << "its working folder removed";
  EXPECT_FALSE(fs::exists(dir + "/full.png"));
}

}  // namespace
