// Scripts drive kosmiran the way a person at the keyboard does: every key
// line reaches the program once it waits for the next key, whatever it
// threw away as type-ahead before, with no wait lines in between.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/frame.h"
#include "tests/frontend/run_program.h"
#include "tests/frontend/settings_words.h"
#include "tests/frontend/shots.h"
#include "tests/identify/frame_text.h"

namespace {

// The shipped settings open on 15 January 2026 at 21:00 in Vienna; at 10:00
// Saturn is below the horizon.
const std::string kMorning = "12 17 0.640000 0.480000 2026 1 15 10 0 0 48.2317 16.3383 180 28 0 1 0 1 0.64 2508 500 0 1 1\n";
const std::string kSaved = "Current parameters have been saved as defaults";

std::string repeated(const std::string& line, int times) {
  std::string lines;
  for (int i = 0; i < times; ++i) lines += line;
  return lines;
}

struct ScriptCase {
  const char* name;
  std::string script;  // after the title screen's key and F2 from the help pages
  std::function<void(const RunResult&, const std::string& dir)> check;
};

TEST(ScriptedKeys, EachKeyLineIsCarriedOutAsAPersonPressingItWouldBe) {
  const ScriptCase cases[] = {
      {"F1 then Space turns the help page", "key F1\nkey Space\nshot page.png\nkey Esc\n",
       [](const RunResult& r, const std::string& dir) {
         EXPECT_EQ(r.status, 0) << r.err;
         EXPECT_EQ(text_at(read_frame(dir + "/page.png"), 5, 1, 24), "COMMAND KEYS (CONTINUED)");
       }},
      {"a find below the horizon, Enter and q save the settings",
       "key f\ntype Saturn\nkey Enter\nshot message.png\nkey Enter\nkey q\n",
       [](const RunResult& r, const std::string& dir) {
         EXPECT_EQ(r.status, 0) << r.err;
         EXPECT_NE(r.out.find(kSaved), std::string::npos) << r.out;
         EXPECT_EQ(text_at(read_frame(dir + "/message.png"), 0, 35, 22), "Saturn cannot be seen ");
       }},
      {"three hundred day steps go back three hundred days", repeated("key d\n", 300) + "key q\n",
       [](const RunResult& r, const std::string& dir) {
         EXPECT_EQ(r.status, 0) << r.err;
         const std::vector<double> s = setting_values(read_file(dir + "/kosmini.dat"));
         ASSERT_EQ(s.size(), 24u);
         EXPECT_EQ(s[setting::year], 2025);  // 15 January 2026 less 300 days
         EXPECT_EQ(s[setting::month], 3);
         EXPECT_EQ(s[setting::day], 21);
       }},
      {"a click on the azimuth bar between two keys", "key D\nmouse 280 5\nclick left\nkey D\nkey q\n",
       [](const RunResult& r, const std::string& dir) {
         EXPECT_EQ(r.status, 0) << r.err;
         const std::vector<double> s = setting_values(read_file(dir + "/kosmini.dat"));
         ASSERT_EQ(s.size(), 24u);
         EXPECT_EQ(s[setting::day], 17) << "both day steps";
         EXPECT_EQ(s[setting::azimuth], 200) << "the azimuth under the click";
       }},
  };
  int n = 0;
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = data_directory(std::to_string(n++));
    write_file(dir + "/kosmini.dat", kMorning);
    c.check(run_headless(dir, "key x\nkey F2\n" + c.script), dir);
  }
}

}  // namespace
