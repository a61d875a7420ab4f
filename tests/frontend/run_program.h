// Runs a built program as a child process and collects its exit status and
// output, for end-to-end tests; and the folders and files such runs work in.
#pragma once

#include <string>
#include <vector>

#include "tests/test_directory.h"

struct RunResult {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string out, err;
};

// Runs `program` with `args` (no shell) in `directory`, standard input
// empty; its output passes through .run_stdout and .run_stderr there, so
// every run needs a directory of its own test (test_directory()).
RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const std::string& directory);

// Writes `text` to `path`.
void write_file(const std::string& path, const std::string& text);

// The bytes of the file at `path`; empty when it cannot be read.
std::string read_file(const std::string& path);

// Whether the command `tool` is installed (found on PATH).
bool on_path(const std::string& tool);

// Copies the data files (*.dat) of directory `from` into directory `to`.
void copy_data_files(const std::string& from, const std::string& to);
