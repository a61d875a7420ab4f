// The installed kosmiran command in a hostile home: odd HOME values, a
// folder that is a dangling link or read-only, its own files replaced by
// folders, its list of copies missing or damaged, a disk that fills, the
// leftovers of a start that was killed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/install/installed.h"

namespace {

namespace fs = std::filesystem;

// Each test installs the build, spoils the home folder or the installed data in one way, starts
// the installed command headless and then checks exit status, output and the files left behind.
// Status 2 stands for a refusal to start. Status 3 is what a headless run without a script ends
// with, so here it shows that the launcher got through its copying and the program ran. The three
// paths travel together: the test's scratch folder, the command to run, and the installed data
// that the user's copies are compared with or that a test edits to play a newer install.
struct Installed {
  std::string dir, command, shipped;
};

// A failed install is only recorded by EXPECT_EQ; the paths are returned all the same and the
// calling test goes on.
Installed install(const std::string& label = "") {
  const std::string dir = test_directory(label);
  EXPECT_EQ(install_build(dir), "");
  return {dir, dir + "/prefix/bin/kosmiran", dir + "/prefix/share/kosmiran"};
}

// The shell `commands` in a mount namespace of their own (so that what they
// mount goes with them) in `dir`; "$1" is the command. False when this
// machine cannot mount.
bool with_mounts(const Installed& in, const std::string& commands, RunResult& run) {
  // After the script text, sh takes the next word as $0 and the one after as $1, hence the extra
  // "sh" before the command. The small probe mount is tried first and undone, so `commands` run
  // only where mounting works.
  run = run_program("/usr/bin/unshare",
                    {"--mount", "--propagation", "private", "/bin/sh", "-c",
                     "mkdir -p probe && mount -t tmpfs -o size=16k tmpfs probe || exit 99\numount probe\n" + commands, "sh", in.command},
                    in.dir);
  // 99 is reserved for the failed probe, so `commands` must not end with it themselves.
  return run.status != 99;
}

TEST(LauncherHostile, EachProblemOfTheHomeFolderIsOneLineAndStatus2) {
  const Installed in = install();
  const std::string home = in.dir + "/home", folder = home + "/.local/share/kosmiran";
  fs::create_directories(in.dir + "/dangling/.local/share");
  fs::create_symlink("nowhere", in.dir + "/dangling/.local/share/kosmiran");
  struct Case {
    std::string home;
    std::string prepared;  // what is made in the folder first: "shipped dir", "data dir"
    std::string line;
  };
  const Case cases[] = {
      {"-home", "", "HOME is not an absolute path (-home): no folder for the settings"},
      {"relative/home", "", "HOME is not an absolute path (relative/home): no folder for the settings"},
      {in.dir + "/dangling", "",
       "cannot make the folder " + in.dir + "/dangling/.local/share/kosmiran: File exists"},
      {home, "shipped dir", folder + "/.shipped is not a regular file: move it away and start again"},
      {home, "data dir", folder + "/bs2000.dat is not a regular file: move it away to have the shipped one again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Only `home` is wiped; the dangling link lies beside it and survives each pass. The "data
    // dir" case has to stay last, because the check after the loop looks at the folder it leaves.
    fs::remove_all(home);
    if (!c.prepared.empty()) {
      fs::create_directories(folder + (c.prepared == "data dir" ? "/bs2000.dat" : "/.shipped"));
      // The inner folder makes bs2000.dat a directory that is not empty, which a plain rmdir would
      // refuse.
      if (c.prepared == "data dir") fs::create_directories(folder + "/bs2000.dat/inside");
    }
    const RunResult run = run_with_home(in.command, c.home, {"--headless"}, in.dir);
    EXPECT_EQ(run.status, 2);
    // The whole error text is compared, so a second line, such as a message from a tool the
    // launcher calls, fails the case too.
    EXPECT_EQ(run.err, "kosmiran: " + c.line + "\n");
    EXPECT_EQ(run.out, "");
  }
  EXPECT_TRUE(fs::is_empty(folder + "/bs2000.dat/inside")) << "no fresh copy swallowed";
  // The command ran in in.dir, so a HOME of "-home" used as a relative path would have shown up
  // here.
  EXPECT_FALSE(fs::exists(in.dir + "/-home"));
}

// The home folder is never made beforehand: the answer must not depend on it, and its absence at
// the end proves nothing was created.
TEST(LauncherHostile, WhereAnswersWithoutCopyingWhateverElseIsGiven) {
  const Installed in = install();
  const std::string home = in.dir + "/home";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--headless", "--where"}, std::vector<std::string>{"--mute", "--where", "18"}}) {
    const RunResult run = run_with_home(in.command, home, args, in.dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, home + "/.local/share/kosmiran\n");
  }
  EXPECT_FALSE(fs::exists(home));
}

TEST(LauncherHostile, AFileTheUserChangedIsKeptWhenTheListOfCopiesIsMissingOrDamaged) {
  const Installed in = install();
  const std::string home = in.dir + "/home", folder = home + "/.local/share/kosmiran";
  ASSERT_EQ(run_with_home(in.command, home, {"--headless"}, in.dir).status, 3);
  const std::string own_names = read_file(folder + "/bsn2000.dat") + "my own star\n";
  write_file(folder + "/bsn2000.dat", own_names);
  // The passes build on each other: the folder is not reset, so the changed file must survive all
  // three kinds of damage in turn.
  for (const char* damage : {"missing", "garbage", "empty"}) {
    SCOPED_TRACE(damage);
    const std::string name = damage;
    if (name == "missing") fs::remove(folder + "/.shipped");
    if (name == "garbage") write_file(folder + "/.shipped", "\x01\x02 not a list\n12 34\n");
    if (name == "empty") write_file(folder + "/.shipped", "");
    fs::remove(folder + "/kosmfind.dat");  // and one file gone
    const RunResult run = run_with_home(in.command, home, {"--headless"}, in.dir);
    EXPECT_EQ(run.status, 3) << run.err;
    // Comparing inside EXPECT_TRUE keeps a failure from printing both data files in full.
    EXPECT_TRUE(read_file(folder + "/bsn2000.dat") == own_names) << "the user's own names";
    EXPECT_TRUE(read_file(folder + "/kosmfind.dat") == read_file(in.shipped + "/kosmfind.dat")) << "copied again";
  }
  // With the list whole again, a newer install's file replaces the copy
  // the user left as it was, and still not the changed one.
  std::string constants = read_file(in.shipped + "/kosmcons.dat") + "\n";
  write_file(in.shipped + "/kosmcons.dat", constants);
  // The changed file gets a newer shipped version as well; otherwise keeping it would prove
  // nothing, as there would be no update to hold back.
  write_file(in.shipped + "/bsn2000.dat", read_file(in.shipped + "/bsn2000.dat") + "\n");
  ASSERT_EQ(run_with_home(in.command, home, {"--headless"}, in.dir).status, 3);
  EXPECT_TRUE(read_file(folder + "/kosmcons.dat") == constants) << "the newer install's";
  EXPECT_TRUE(read_file(folder + "/bsn2000.dat") == own_names) << "the user's own names";
}

TEST(LauncherHostile, LeftoversOfAKilledStartGoAndThoseOfARunningOneStay) {
  const Installed in = install();
  const std::string home = in.dir + "/home", folder = home + "/.local/share/kosmiran";
  // The test's own process id serves as the running start, since it is certain to exist while the
  // launcher looks.
  const std::string dead = std::to_string(ended_process_id()), alive = std::to_string(getpid());
  fs::create_directories(folder);
  for (const std::string name : {"bs2000.dat.", ".shipped.", "kosmfind.dat."}) {
    write_file(folder + "/" + name + dead, "");
    write_file(folder + "/" + name + alive, "");
  }
  // This name ends in the dead id too, so the number alone must not be enough to have a file
  // removed.
  write_file(folder + "/notes.dat." + dead, "the user's own");
  ASSERT_EQ(run_with_home(in.command, home, {"--headless"}, in.dir).status, 3);
  for (const std::string name : {"bs2000.dat.", ".shipped.", "kosmfind.dat."}) {
    EXPECT_FALSE(fs::exists(folder + "/" + name + dead)) << name;
    EXPECT_TRUE(fs::exists(folder + "/" + name + alive)) << name;
  }
  EXPECT_TRUE(fs::exists(folder + "/notes.dat." + dead));
}

TEST(LauncherHostile, AFullOrReadOnlyFolderIsOneLineLeavesNoPartialCopyAndStartsNothing) {
  const Installed in = install();
  // A changed find list, put into the install between the two read-only runs, gives the second one
  // something to write. The first run fills the folder while it can still be written.
  write_file(in.dir + "/refresh", read_file(in.shipped + "/kosmfind.dat") + "\n");
  RunResult run;
  if (!with_mounts(in,
                   "mkdir -p small readonly\n"
                   "mount -t tmpfs -o size=100k tmpfs small\n"
                   "env -i HOME=$PWD/small PATH=/usr/bin:/bin \"$1\" --headless >full.out 2>full.err\n"
                   "echo $? >full.status; ls -A small/.local/share/kosmiran >full.listing\n"
                   "env -i HOME=$PWD/readonly PATH=/usr/bin:/bin \"$1\" --headless >/dev/null 2>&1\n"
                   "cp refresh prefix/share/kosmiran/kosmfind.dat\n"
                   "mount --bind readonly readonly && mount -o remount,bind,ro readonly\n"
                   "env -i HOME=$PWD/readonly PATH=/usr/bin:/bin \"$1\" --headless >ro.out 2>ro.err\n"
                   "echo $? >ro.status\n",
                   run))
    GTEST_SKIP() << "no file system can be mounted here";
  // The tmpfs on small is gone with its namespace, so the test can only read what the script saved
  // outside it: status, output and listing.
  const std::string small = in.dir + "/small/.local/share/kosmiran";
  EXPECT_EQ(read_file(in.dir + "/full.status"), "2\n");
  const std::string full = read_file(in.dir + "/full.err");
  EXPECT_EQ(full.rfind("kosmiran: the folder " + small + " is full: ", 0), 0u) << full;
  // The first newline must be the last character, which means exactly one line. Empty text would
  // pass here, since npos equals 0 - 1, but the check of the beginning rules that out.
  EXPECT_EQ(full.find('\n'), full.size() - 1) << full;
  EXPECT_EQ(read_file(in.dir + "/full.out"), "") << "the program did not start";
  // A finished copy is listed as "kosmfind.dat" and a line end; a partial one has a further dot
  // and number after ".dat", which is what the search finds.
  EXPECT_EQ(read_file(in.dir + "/full.listing").find(".dat."), std::string::npos) << read_file(in.dir + "/full.listing");

  const std::string readonly = in.dir + "/readonly/.local/share/kosmiran";
  EXPECT_EQ(read_file(in.dir + "/ro.status"), "2\n");
  EXPECT_EQ(read_file(in.dir + "/ro.err"), "kosmiran: cannot write kosmfind.dat in " + readonly + ": Read-only file system\n");
}

}  // namespace
