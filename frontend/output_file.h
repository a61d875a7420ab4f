// Output files that take the place of their name only once complete.
#pragma once

#include <string>

namespace frontend {

// A picture or animation being written: its bytes go into a file of this
// process beside the target, named ".NAME.PID" (NAME shortened when the
// whole would be too long for a file name), which is renamed over the
// target when complete. The target is the name given or, through symbolic
// links, the file they point at, even one that does not exist yet; it gets
// the mode of the file it replaces. A run that fails, is interrupted or
// is killed leaves the earlier file as it was.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() { abandon(); }

  // Opens the unfinished file; its descriptor, which the caller closes, or
  // -1 with the reason in `error`. Refuses a target that is there and is
  // not a regular file (a device, a pipe, a folder). Unfinished files of
  // this name left by processes that are gone are removed first.
  int open(const std::string& path, std::string& error);
  // After the caller has closed the descriptor: the file takes the
  // target's place.
  bool commit(std::string& error);
  // Removes the unfinished file, if any.
  void abandon();

 private:
  std::string target_, unfinished_;
};

}  // namespace frontend
