// The Debian package made by cpack: its control fields, lintian's verdict,
// and its programs run headless from the package unpacked into a scratch root.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/install/installed.h"

namespace {

namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(DebianPackage, DependsOnTheLibrariesItLinksAndItsProgramsRunFromAScratchRoot) {
  const std::string dir = test_directory();
  const RunResult made = run_program(CPACK_PROGRAM, {"-G", "DEB", "-B", dir + "/out", "--config",
                                                     std::string(KOSMIRAN_BIN) + "/CPackConfig.cmake"}, dir);
  ASSERT_EQ(made.status, 0) << made.out << made.err;
  std::string deb;
  for (const auto& entry : fs::directory_iterator(dir + "/out"))
    if (entry.path().extension() == ".deb") deb = entry.path().string();
  ASSERT_NE(deb, "");
  EXPECT_TRUE(contains(fs::path(deb).filename().string(), "kosmiran_1.0_")) << deb;

  const RunResult fields = run_program("/usr/bin/dpkg-deb", {"--field", deb, "Package", "Depends", "Section"}, dir);
  ASSERT_EQ(fields.status, 0) << fields.err;
  EXPECT_TRUE(contains(fields.out, "Package: kosmiran\n")) << fields.out;
  EXPECT_TRUE(contains(fields.out, "Section: science\n")) << fields.out;
  for (const char* library : {"libc6", "libstdc++6", "libsdl2-2.0-0", "libpng16-16", "libgif7"})
    EXPECT_TRUE(contains(fields.out, library)) << library << " missing from " << fields.out;

  const std::string root = dir + "/root", home = dir + "/home";
  ASSERT_EQ(run_program("/usr/bin/dpkg-deb", {"--extract", deb, root}, dir).status, 0);
  for (const char* path : {"usr/bin/kosmiran", "usr/libexec/kosmiran/pixvault", "usr/share/kosmiran/kosmini.dat",
                           "usr/share/man/man1/kosmiran.1.gz", "usr/share/applications/kosmiran.desktop",
                           "usr/share/icons/hicolor/48x48/apps/kosmiran.png", "usr/share/doc/kosmiran/LICENSE",
                           "usr/share/doc/kosmiran/copyright", "usr/share/doc/kosmiran/changelog.gz"})
    EXPECT_TRUE(fs::exists(root + "/" + path)) << path;

  // Debian's own checker finds no error in it (its warnings and notes are
  // advice: a package built outside Debian's tools draws several).
  const RunResult lint = run_program("/usr/bin/lintian", {"--fail-on", "error", deb}, dir);
  EXPECT_EQ(lint.status, 0) << lint.out << lint.err;
  EXPECT_FALSE(contains(lint.out, "E: ")) << lint.out;

  // The packaged programs: a capture from the map, saved settings, and the
  // capture as a picture.
  write_file(dir + "/tour", map_script({"p"}));
  const RunResult run = run_with_home(root + "/usr/bin/kosmiran", home, {"--headless", "--script", "tour"}, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string folder = home + "/.local/share/kosmiran";
  EXPECT_TRUE(contains(run.out, "Current parameters have been saved as defaults")) << run.out;
  EXPECT_EQ(read_file(folder + "/kosmini.dat"), read_file(root + "/usr/share/kosmiran/kosmini.dat"));
  const RunResult picture = run_program(root + "/usr/bin/capture2png", {folder + "/map1", "map1.png"}, dir);
  EXPECT_EQ(picture.status, 0) << picture.err;
  EXPECT_TRUE(fs::exists(dir + "/map1.png"));
  const RunResult shot = run_with_home(root + "/usr/bin/kosmiran-shot", home, {"--find", "Sirius", "-o", "sirius.png"}, dir);
  EXPECT_EQ(shot.status, 0) << shot.err;
  EXPECT_TRUE(fs::exists(dir + "/sirius.png"));
}

}  // namespace
