// Runs a built program as a child process and collects its exit status and
// output, for end-to-end tests; the folders and files such runs work in; and
// kosmiran headless in a folder with the shipped data.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/test_directory.h"

struct RunResult {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string out, err;
};

// Starts `program` with `args` (no shell) in `directory`, standard input
// empty; its output goes to .run_stdout and .run_stderr there, so every run
// needs a directory of its own test (test_directory()). The child's process
// id.
pid_t start_program(const std::string& program, const std::vector<std::string>& args,
                    const std::string& directory);

// The id of a process that has ended (and been waited for), for leftovers
// that name a process which is gone.
pid_t ended_process_id();

// Waits for the child `pid`: its exit status, or -1 when it did not exit
// normally.
int exit_status(pid_t pid);

// start_program and exit_status, with the output read back.
RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const std::string& directory);

// run_program in a folder `gone` made in `directory` and removed before
// `program` starts, as when a user removes the folder a shell is in; the
// output still goes to `directory`.
RunResult run_in_removed_folder(const std::string& program, const std::vector<std::string>& args,
                                const std::string& directory);

// In a child process: changes to `directory` and becomes `program` with
// `args` (no shell); ends with status 126 or 127 when it cannot.
[[noreturn]] void become_program(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& directory);

// Writes `text` to `path`.
void write_file(const std::string& path, const std::string& text);

// The bytes of the file at `path`; empty when it cannot be read.
std::string read_file(const std::string& path);

// Whether the command `tool` is installed (found on PATH).
bool on_path(const std::string& tool);

// Copies the data files (*.dat) of directory `from` into directory `to`.
void copy_data_files(const std::string& from, const std::string& to);

// A fresh directory of the running test's own (test_directory(label)) with
// the shipped data files in it, where kosmiran can run.
std::string data_directory(const std::string& label = "");

// kosmiran headless in `directory`, playing `script` (written there as
// script.txt); `args` follow the script option: machine options first, then
// the program's own.
RunResult run_headless(const std::string& directory, const std::string& script,
                       const std::vector<std::string>& args = {});
