// Scripted keys across a parent and the child it starts on the same
// machine: the parent's headless host feeds the child each key once it
// waits for it, and a key meant for after the child's end stays for the
// parent, whatever either throws away as type-ahead; machine time goes on
// by the child's looks alone, the same on every run.
#include <gtest/gtest.h>

#include <string>

#include "frontend/headless_host.h"
#include "frontend/script.h"
#include "pc/pc.h"

namespace {

struct ParentRun {
  int status = -1;
  std::string child_keys;  // the characters the child left in plane 0
  char parent_key = 0;     // the key the parent read after the child's end
  uint64_t time_us = 0;    // machine time at the end
};

// The parent: starts the child with `how`, then throws away what is typed
// ahead, as a program does coming back from another, and reads one key.
ParentRun run_parent(const std::string& script_text, const char* how) {
  frontend::Script script;
  script.path = "script";
  std::string error;
  EXPECT_TRUE(frontend::parse_script(script_text, script, error)) << error;
  frontend::HeadlessHost host(script, "");
  pc::MachineOptions options;
  options.headless = true;
  pc::power_on(options, &host);

  ParentRun run;
  const char* argv[] = {"machine_key_child", how, nullptr};
  run.status = pc::spawn("machine_key_child", argv);
  for (uint16_t i = 0; i < 2; ++i) run.child_keys += static_cast<char>(pc::plane_byte(pc::machine().vram, 0, i));
  while (pc::kbhit()) pc::read_key();
  run.parent_key = static_cast<char>(pc::read_key());
  run.time_us = pc::machine().time_us;
  pc::power_on(pc::MachineOptions{}, nullptr);  // the host goes out of scope
  return run;
}

// After the child's two keys and the parent's one, the script still holds
// a last key: a child or a discard that took one key too many shows as the
// parent reading it instead (one that took them all leaves the parent
// waiting with the script used up, which ends the test program with
// status 3).
TEST(ChildScriptedKeys, ChildTakesTheKeysItWaitsForAndTheParentTheNext) {
  const struct {
    const char* how;
    const char* script;
  } cases[] = {
      {"read", "key a\nkey b\nkey c\nkey z\n"},
      {"test", "key a\nkey b\nkey c\nkey z\n"},
      {"discard", "key a\nkey b\nkey c\nkey z\n"},
      {"nested", "key a\nkey b\nkey c\nkey z\n"},
      {"read", "type abcz\n"},
      {"discard", "type abcz\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.how) + " after " + c.script);
    const ParentRun first = run_parent(c.script, c.how);
    EXPECT_EQ(first.status, 2);
    EXPECT_EQ(first.child_keys, "ab");
    EXPECT_EQ(first.parent_key, 'c');
    const ParentRun again = run_parent(c.script, c.how);
    EXPECT_EQ(again.child_keys, first.child_keys);
    EXPECT_EQ(again.parent_key, first.parent_key);
    EXPECT_EQ(again.time_us, first.time_us) << "machine time as the script gives it, not the host's";
  }
}

}  // namespace
