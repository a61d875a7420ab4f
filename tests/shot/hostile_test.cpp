// kosmiran-shot under hostile conditions: a folder removed under it, odd or
// full temporary folders, outputs that are devices, links or too long,
// killed runs, ignored signals, endless console lines.
#include <gtest/gtest.h>
#include <malloc.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shot/frame_sink.h"
#include "shot/shot_host.h"
#include "tests/frontend/run_program.h"

namespace {

namespace fs = std::filesystem;

// Most tests here run the real kosmiran-shot as a child process in a folder of the test's own,
// then check three things: the exit status, the exact error line and what is left on disk. The
// helpers build up from plain runs to hostile ones, through env for TMPDIR, through a private
// mount for a full disk and through a shell for ignored signals. A refused or failed run is
// expected to end with status 2 and to leave no unfinished file. The last test differs: it drives
// ShotHost in process, because heap use can't be measured from outside.
const std::string kShot = KOSMIRAN_SHOT_PATH;

// kosmiran-shot with TMPDIR set as given ("TMPDIR=..." words for env).
std::vector<std::string> with_tmpdir(const std::string& tmpdir, const std::vector<std::string>& args) {
  // env reads leading NAME=value words as settings and runs the first other word, so the program
  // must come after TMPDIR. An empty `tmpdir` gives "TMPDIR=", which is set but empty, not unset.
  std::vector<std::string> words{"TMPDIR=" + tmpdir, kShot};
  words.insert(words.end(), args.begin(), args.end());
  return words;
}

// The shell `commands` with a `kilobytes` kB file system mounted on
// `dir`/disk, in a mount namespace of their own that goes with them;
// "$1" is kosmiran-shot. False when this machine cannot mount one.
bool on_small_disk(const std::string& dir, int kilobytes, const std::string& commands, RunResult& run) {
  // The mount point has to exist before the shell mounts on it. The script names it as plain
  // "disk", relative to `dir`.
  fs::create_directories(dir + "/disk");
  // After the script, sh takes "sh" as $0 and kShot as $1. Private propagation keeps the mount
  // from showing outside the namespace.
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
  // The relative outputs can't be resolved once the starting folder is gone, for a PNG and a GIF
  // alike. The last one names its whole path, so the same conditions must not stop it.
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
    // Checked after refused and working runs alike: neither may leave a working folder behind in
    // TMPDIR.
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
  // The error line, the status and later the listing go beside the disk, not on it: after kFill it
  // has no byte left for them. The listing is taken by the shell itself, since the mount is gone
  // by the time the test reads the results.
  const std::string commands = kFill + "TMPDIR=disk \"$1\" -o full.png 2>full.err\necho $? >full.status\n";
  if (!on_small_disk(dir, 64, commands + "ls disk >listing\n", full))
    GTEST_SKIP() << "no file system can be mounted here";
  EXPECT_EQ(read_file(dir + "/full.status"), "2\n");
  EXPECT_EQ(read_file(dir + "/full.err"), "kosmiran-shot: the temporary folder disk (TMPDIR) is full\n");
  EXPECT_EQ(read_file(dir + "/listing"), "filler\n") << "its working folder removed";
  EXPECT_FALSE(fs::exists(dir + "/full.png"));
}

// kosmiran-shot making `name` in `dir`: a PNG, or a GIF of two frames; its
// temporary folder in `temporary` when given.
RunResult make(const std::string& dir, const std::string& name, const std::string& temporary = "") {
  std::vector<std::string> args{"-o", name};
  // Two frames need --step, and the GIF is the one kind here that holds more than one picture
  // under a single name.
  if (name.ends_with(".gif")) args.insert(args.end(), {"--step", "day", "--frames", "2"});
  if (temporary.empty()) return run_program(kShot, args, dir);
  return run_program("/usr/bin/env", with_tmpdir(temporary, args), dir);
}

TEST(ShotHostile, AnOutputThatIsNoRegularFileIsRefusedAndLeftAsItWas) {
  // A loop variable of type std::string, not a bare literal, lets the names below be joined with
  // +.
  for (const std::string kind : {".png", ".gif"}) {
    SCOPED_TRACE(kind);
    // The kind without its dot, "png" or "gif", gives each round a folder of its own.
    const std::string dir = test_directory(kind.substr(1));
    // Nothing reads from this pipe, and opening such a pipe for writing normally waits for a
    // reader. A refusal that came only after the open would hang here.
    ASSERT_EQ(mkfifo((dir + "/pipe" + kind).c_str(), 0644), 0);
    fs::create_symlink("pipe" + kind, dir + "/to-pipe" + kind);
    std::vector<std::string> names{"pipe" + kind, "to-pipe" + kind};
    // A device of the test's own (a null device), where this machine lets one be made.
    if (mknod((dir + "/null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
      fs::create_symlink("null", dir + "/to-null" + kind);
      // Listed only when mknod worked, which usually needs privileges; the size check further down
      // relies on this.
      names.push_back("to-null" + kind);
    }
    for (const std::string& name : names) {
      const RunResult run = make(dir, name);
      EXPECT_EQ(run.status, 2) << name;
      // For a link the message gives the link's own name, as typed after -o, and not the name of
      // its target.
      EXPECT_EQ(run.err, "kosmiran-shot: -o " + name + ": " + name + " is not a regular file\n");
    }
    EXPECT_TRUE(fs::is_fifo(dir + "/pipe" + kind));
    EXPECT_TRUE(fs::is_symlink(dir + "/to-pipe" + kind));
    if (names.size() > 2) {
      EXPECT_TRUE(fs::is_character_file(dir + "/null"));
    }
  }
}

TEST(ShotHostile, AFailedWriteOnAFullDiskLeavesTheEarlierFile) {
  const std::string dir = test_directory();
  RunResult run;
  // The earlier files are written before the filler, so they have their space and the new pictures
  // have none. ls -A is needed because unfinished outputs have names that begin with a dot, which
  // plain ls hides.
  if (!on_small_disk(dir, 256,
                     "for kind in png gif; do\n"
                     "  echo earlier $kind >disk/sky.$kind\n"
                     "done\n" +
                         kFill +
                         "\"$1\" -o disk/sky.png 2>png.err; echo $? >png.status\n"
                         "\"$1\" -o disk/sky.gif --step day --frames 2 2>gif.err; echo $? >gif.status\n"
                         "cat disk/sky.png >png.kept; cat disk/sky.gif >gif.kept; ls -A disk >listing\n",
                     run))
    GTEST_SKIP() << "no file system can be mounted here";
  for (const std::string kind : {"png", "gif"}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(read_file(dir + "/" + kind + ".status"), "2\n");
    // rfind with position 0 looks only at the start, so this is a "begins with" test. The system's
    // reason after the colon is left open.
    EXPECT_EQ(read_file(dir + "/" + kind + ".err").rfind("kosmiran-shot: cannot write disk/sky." + kind + ": ", 0), 0u)
        << read_file(dir + "/" + kind + ".err");
    EXPECT_EQ(read_file(dir + "/" + kind + ".kept"), "earlier " + kind + "\n");
  }
  EXPECT_EQ(read_file(dir + "/listing"), "filler\nsky.gif\nsky.png\n") << "nothing unfinished left";
}

TEST(ShotHostile, OutputsReplaceWhatTheirNameLeadsToKeepingItsMode) {
  for (const std::string kind : {".png", ".gif"}) {
    SCOPED_TRACE(kind);
    const std::string dir = test_directory(kind.substr(1));
    // For .png this is 246 k's and 4 more characters, 250 in all, which fits the usual limit of
    // 255. An unfinished name built as dot, name, dot and process id would pass it from a
    // four-digit id on: 1 + 250 + 1 + 4 = 256.
    const std::string long_name = std::string(250 - kind.size(), 'k') + kind;
    write_file(dir + "/private" + kind, "earlier");
    fs::permissions(dir + "/private" + kind, fs::perms::owner_read | fs::perms::owner_write);
    // The target does not exist yet, so the run has to create it through the link.
    fs::create_symlink("made-later" + kind, dir + "/dangling" + kind);
    for (const std::string& name : {long_name, "private" + kind, "dangling" + kind}) {
      const RunResult run = make(dir, name);
      EXPECT_EQ(run.status, 0) << name << ": " << run.err;
    }
    EXPECT_GT(fs::file_size(dir + "/" + long_name), 100u);
    EXPECT_NE(read_file(dir + "/private" + kind), "earlier");
    // Replacing the file must not widen its rights to those a new file would get.
    EXPECT_EQ(fs::status(dir + "/private" + kind).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(fs::is_symlink(dir + "/dangling" + kind));
    // The picture must land in the target, with the link above still a link. Over 100 bytes stands
    // for "holds a real picture".
    EXPECT_GT(fs::file_size(dir + "/made-later" + kind), 100u);
  }
}

TEST(ShotHostile, LeftoversOfKilledRunsGoWithTheNextRunAndThoseOfLiveOnesStay) {
  const std::string dir = test_directory(), temporary = dir + "/tmp";
  // The names carry a process id, and that id decides: one has ended, the other is this test,
  // which is running throughout.
  const std::string dead = std::to_string(ended_process_id()), alive = std::to_string(getpid());
  fs::create_directories(temporary + "/kosmiran-shot-" + dead + "-Ab12Cd");
  // A file inside makes the dead run's folder non-empty, so removing it takes more than a plain
  // rmdir.
  write_file(temporary + "/kosmiran-shot-" + dead + "-Ab12Cd/bs2000.dat", "copied data");
  fs::create_directories(temporary + "/kosmiran-shot-" + alive + "-Ef34Gh");
  // Shares the prefix but has no process id after it, so it must not be taken for a leftover.
  fs::create_directories(temporary + "/kosmiran-shot-of-something-else");
  for (const std::string kind : {".png", ".gif"}) {
    write_file(dir + "/.sky" + kind + "." + dead, "half an animation");
    write_file(dir + "/.sky" + kind + "." + alive, "the one being written");
    // Its process is dead too, but it belongs to another output, and a run clears only the
    // leftovers of the name it writes.
    write_file(dir + "/.other" + kind + "." + dead, "another name's");
    EXPECT_EQ(make(dir, "sky" + kind, temporary).status, 0) << kind;
    EXPECT_FALSE(fs::exists(dir + "/.sky" + kind + "." + dead)) << kind;
    EXPECT_TRUE(fs::exists(dir + "/.sky" + kind + "." + alive)) << kind;
    EXPECT_TRUE(fs::exists(dir + "/.other" + kind + "." + dead)) << kind;
  }
  EXPECT_FALSE(fs::exists(temporary + "/kosmiran-shot-" + dead + "-Ab12Cd"));
  EXPECT_TRUE(fs::exists(temporary + "/kosmiran-shot-" + alive + "-Ef34Gh"));
  EXPECT_TRUE(fs::exists(temporary + "/kosmiran-shot-of-something-else"));
}

// Starts kosmiran-shot in `dir` under a shell that ignores `ignored` first.
pid_t start_ignoring(const std::string& dir, const std::string& ignored, const std::vector<std::string>& args) {
  // An ignored signal stays ignored across exec, which is how the setting reaches kosmiran-shot.
  // The first word after the script becomes $0, here kShot, and the rest become "$@". exec also
  // keeps the process id, so the one returned is kosmiran-shot's own.
  std::vector<std::string> words{"-c", "trap '' " + ignored + "; exec \"$0\" \"$@\"", kShot};
  words.insert(words.end(), args.begin(), args.end());
  return start_program("/bin/sh", words, dir);
}

TEST(ShotHostile, SignalsTheCallerIgnoresStayIgnored) {
  const std::string dir = test_directory();
  // As many frames as --frames allows, to keep the run busy while the signals arrive.
  const pid_t pid = start_ignoring(dir, "HUP INT", {"--step", "hour", "--frames", "100000", "-o", "long.gif"});
  const std::string unfinished = dir + "/.long.gif." + std::to_string(pid);
  int status = 0;
  while (!fs::exists(unfinished) && waitpid(pid, &status, WNOHANG) == 0) usleep(10000);
  // The loop above ends when the unfinished file shows up or the run ends. Without the file there
  // is no running animation to send signals to.
  ASSERT_TRUE(fs::exists(unfinished)) << "the run ended first, status " << status;
  kill(pid, SIGHUP);
  kill(pid, SIGINT);
  // Gives a signal that was not ignored time to end the run before the check.
  usleep(300000);
  // With WNOHANG, waitpid returns 0 while the child still runs and its process id once it has
  // ended.
  EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "still running after a hang-up and a Ctrl-C";
  kill(pid, SIGTERM);  // which it was not told to ignore
  // 128 + 15 = 143, the shell's way of stating an end by this signal.
  EXPECT_EQ(exit_status(pid), 128 + SIGTERM);
  EXPECT_FALSE(fs::exists(unfinished));
}

// A frame sink that keeps nothing.
class NoFrames final : public shot::FrameSink {
 public:
  bool add(int, std::string&) override { return true; }
  bool finish(std::string&) override { return true; }
};

TEST(ShotHostile, WhatThePlanetariumPrintsWithoutEndingALineKeepsMemoryFlat) {
  NoFrames sink;
  const shot::ShotRequest request;
  shot::ShotHost host(frontend::Script{}, sink, request, false);
  // Bytes in use, large blocks included.
  auto in_use = [] {
    const struct mallinfo2 heap = mallinfo2();
    // The signed type lets the later difference go below zero if memory was given back.
    return static_cast<long long>(heap.uordblks + heap.hblkhd);
  };
  // A warm-up: buffers reach their working size before the first reading, so that only later
  // growth counts.
  for (int i = 0; i < 10000; ++i) host.console_text('.', false);
  const long long before = in_use();
  // The letters run from a to z and round again, never a line end, while the flag alternates.
  // Keeping even one byte for each would add about 4 MB, far over the 16 kB allowed.
  for (int i = 0; i < 4'000'000; ++i) host.console_text(static_cast<char>('a' + i % 26), i % 2 == 0);
  EXPECT_LT(in_use() - before, 16 * 1024) << "bytes kept for 4 million characters";
}

}  // namespace
