// End to end: the probe program run headless on each adapter profile with a
// command-line mode, its exact messages, the mode it leaves and its exit
// status; the region store's and the mouse's start-up messages.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

// Runs the probe program as a child process through the shell and compares all it prints, along
// with its exit status, with exact expected text. Each test hands machine options, program
// arguments and an optional input script to one helper, which returns the captured output and
// status. The expected texts are put together from shared message and geometry constants, so line
// ends matter wherever two pieces meet. Text left on a graphics screen comes back as "screen:"
// lines, since the probe reads the glyphs when it ends.
struct ProbeRun {
  std::string output;
  // The exit code, or -1 when the pipe could not be opened or the probe did not exit normally.
  int status;
};

// Runs the probe with machine options and program arguments; the script
// lines, when given, become its --script.
static ProbeRun runprobe(const std::string& machine, const std::string& args, const std::string& script = "") {
  std::string command = std::string(KOSMIRAN_BIN) + "/tests/graphics/mode_probe --headless " + machine;
  if (!script.empty()) {
    const std::string path = "probe_script.txt";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the probe starts. Each scripted run overwrites the same file in the current
    // directory.
    std::ofstream(path) << script;
    command += " --script " + path;
  }
  // What follows "--" goes to the program, not the machine. The arguments are unquoted so that the
  // shell splits "18 save 4 0 19 99" into six words; empty arguments leave the mode choice to the
  // program.
  command += " -- " + args + " 2>/dev/null";
  ProbeRun run{"", -1};
  FILE* pipe = popen(command.c_str(), "r");
  // A probe that cannot be found does not end here: the shell itself still starts and reports that
  // as exit status 127.
  if (!pipe) return run;
  char chunk[512];
  // Reads to end of file before closing, so that the report printed at exit is captured too; the
  // byte count makes a terminator needless.
  for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) run.output.append(chunk, n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

// Text rows are whole cells only: 350 / 14 = 25 and 480 / 16 = 30, but 600 / 16 = 37.5 gives 37.
// In all three lines the map ends 3 pixels above the last text row, here 24 * 14 - 3 = 333.
static const char kGeometry16[] = "geometry 16 640x350 rowbytes 80 textrows 25 cell 14 map 638 333 az 80 404 el 120 210\n";
static const char kGeometry18[] = "geometry 18 640x480 rowbytes 80 textrows 30 cell 16 map 638 461 az 80 404 el 196 286\n";
static const char kGeometry258[] = "geometry 258 800x600 rowbytes 100 textrows 37 cell 16 map 798 573 az 80 440 el 210 390\n";
static const std::string kTryVga = "    trying the 640x480 16-color mode.\n";
// Has no line end, because the text after it varies: the fallback notice continues on the same
// line, while a refused request for 258 starts a new one.
static const std::string kNoVesa = "VESA support has not been installed;";
static const std::string kNotByDriver =
    "The graphics card is VESA-compliant, but VESA\nmode 102h is not supported by the driver;\n";
static const std::string kNotByHardware =
    "VESA mode 102h is not supported by this hardware;\n(there may be a problem with your monitor)...\n";
static const std::string kWarning20 =
    "WARNING: You have requested video mode 20.\n"
    "\tThis is a NON-STANDARD mode that may damage your equipment\n"
    "\tif your hardware does not support it!\n"
    "\tThe mode will be interpereted as a graphics mode with\n"
    "\t800 columns, 600 rows, and 16 colors.\n\n"
    "Type  c  to continue or ESC to terminate.";
static const std::string kModeList =
    "The only modes currently supported by KOSMIRAN are:\n"
    "\t 16     EGA, 640x350\n\t 18     VGA, 640x480\n\t258    VESA, 800x600\n";

struct ModeCase {
  const char* adapter;
  const char* args;
  const char* script;
  int status;
  std::string output;
};

// The empty line before "mode left" comes from the line end the probe's report prints first. A
// geometry line is expected only where a mode was selected; refusals leave mode 3 and still exit
// with 0. With mode 20, a capital C does not answer the warning: followed by Esc the run ends with
// 0, but with no further key it ends with status 3.
TEST(VideoModeSelection, EveryAdapterAndArgumentPrintsItsMessagesAndLeavesItsMode) {
  const ModeCase cases[] = {
      {"vesa", "", "", 0, "selected 258\n\nmode left 258\n" + std::string(kGeometry258)},
      {"vesa", "0", "", 0, "selected 258\n\nmode left 258\n" + std::string(kGeometry258)},
      {"vesa", "stars", "", 0, "selected 258\n\nmode left 258\n" + std::string(kGeometry258)},
      {"vesa-102-unsupported", "", "", 0,
       kNotByHardware + kTryVga + "selected 18\n\nscreen: VGA is supported.\nmode left 18\n" + kGeometry18},
      {"vesa-no-102", "", "", 0,
       kNotByDriver + kTryVga + "selected 18\n\nscreen: VGA is supported.\nmode left 18\n" + kGeometry18},
      {"vga", "", "", 0, kNoVesa + kTryVga + "selected 18\n\nscreen: VGA is supported.\nmode left 18\n" + kGeometry18},
      {"ega", "", "", 0, kNoVesa + kTryVga + "selected 16\n\nscreen: EGA is supported\nmode left 16\n" + kGeometry16},
      // Already in mode 18: the messages land on the graphics screen.
      {"vga-mode18", "", "", 0,
       "selected 18\n\nscreen: " + kNoVesa + kTryVga.substr(0, kTryVga.size() - 1) +
           "\nscreen: Original Mode: 18\nmode left 18\n" + kGeometry18},
      {"vesa", "16", "", 0, "selected 16\n\nmode left 16\n" + std::string(kGeometry16)},
      {"vga", "18", "", 0, "selected 18\n\nmode left 18\n" + std::string(kGeometry18)},
      // Asked for by number, a mode the adapter lacks is refused and the best it has taken.
      {"ega", "18", "", 0,
       "Mode 18 is not supported by this adapter;\n    trying the modes it has.\nselected 16\n\n"
       "screen: EGA is supported\nmode left 16\n" + std::string(kGeometry16)},
      {"ega", "16", "", 0, "selected 16\n\nmode left 16\n" + std::string(kGeometry16)},
      {"vesa", "258", "", 0, "selected 258\n\nmode left 258\n" + std::string(kGeometry258)},
      {"vga", "258", "", 0, kNoVesa + "\nmode 102h cannot be accessed.\n\nmode left 3\n"},
      {"vesa-no-102", "258", "", 0, kNotByDriver + "\nmode left 3\n"},
      {"vesa-102-unsupported", "258", "", 0, kNotByHardware + "\nmode left 3\n"},
      {"vesa", "257", "", 0,
       "The only VESA mode which is currently supported is 258 (102h);\n"
       "the requested mode, 101h, is not implemented in KOSMIRAN.\n\nmode left 3\n"},
      {"vesa", "17", "", 0, kModeList + "\nmode left 3\n"},
      {"vesa", "19", "", 0, kModeList + "\nmode left 3\n"},
      {"vesa", "-4", "", 0, kModeList + "\nmode left 3\n"},
      {"vesa", "20", "key x\nkey c\n", 0,
       kWarning20 + "selected 20\n\nmode left 20\n" +
           "geometry 20 800x600 rowbytes 100 textrows 37 cell 16 map 798 573 az 80 440 el 210 390\n"},
      {"vesa", "20", "key C\nkey Esc\n", 0, kWarning20 + "\nmode left 3\n"},
      {"vesa", "20", "key C\n", 3, kWarning20 + "\nmode left 3\n"},
  };
  // Expectations that do not stop the test let the remaining cases run after a mismatch. The mode
  // 20 cases share one label and differ only in their scripts.
  for (const ModeCase& c : cases) {
    const ProbeRun run = runprobe(std::string("--adapter ") + c.adapter, c.args, c.script);
    EXPECT_EQ(run.status, c.status) << c.adapter << " " << c.args;
    EXPECT_EQ(run.output, c.output) << c.adapter << " " << c.args;
  }
}

// The save of 16 x 100 pixels from x = 4 asks for its estimate of 400 bytes
// per plane: 1600 bytes of heap are enough, 1599 are not.
TEST(SaveGraphLimits, EstimateLimitAndAllocationFailureEndWithTheirMessages) {
  const ProbeRun enough = runprobe("--heap-bytes 1600", "18 save 4 0 19 99");
  EXPECT_EQ(enough.status, 0);
  EXPECT_NE(enough.output.find("saved\n"), std::string::npos) << enough.output;

  // The failure still exits with 0, so the messages on the screen and the absence of "saved" are
  // what tell it from success.
  const ProbeRun short_by_one = runprobe("--heap-bytes 1599", "18 save 4 0 19 99");
  EXPECT_EQ(short_by_one.status, 0);
  EXPECT_EQ(short_by_one.output,
            "selected 18\n\nscreen: Unable to allocate memory for SAVEBUF\nscreen: Program Aborted\nmode left 18\n" +
                std::string(kGeometry18));

  // The whole screen, 80 * 480 = 38400 bytes a plane, is refused with a message of its own,
  // distinct from that of a failed allocation.
  const ProbeRun too_large = runprobe("", "18 save 0 0 639 479");
  EXPECT_EQ(too_large.status, 0);
  EXPECT_EQ(too_large.output,
            "selected 18\n\nscreen: SAVE_GRAPH requires too much memory:\nmode left 18\n" + std::string(kGeometry18));
}

TEST(MouseStartUp, WithoutADriverTheProgramSaysSoAndGoesOn) {
  const ProbeRun run = runprobe("--no-mouse", "18 mouse");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output,
            "selected 18\nmousepresent 0\n\nscreen: Mouse Driver Not Found\nscreen: Mouse Support Is Not Available\n"
            "mode left 18\n" +
                std::string(kGeometry18));
}

TEST(MouseStartUp, ScriptedButtonReleasesReachThePoll) {
  // The right click must come first, because the probe's loop returns at the left release. It
  // hides the arrow again before returning, so no "screen:" line is expected.
  const ProbeRun run = runprobe("", "18 mouse click", "mouse 100 80\nclick right\nclick left\nwait 100\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "selected 18\nmousepresent 1\nright release\nleft release at 100 80, arrow shown\n\nmode left 18\n" +
                            std::string(kGeometry18));
}
