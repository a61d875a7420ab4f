// Child processes for the end-to-end tests: argv without a shell, output
// captured through files so that neither pipe can fill up.
#include "tests/frontend/run_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// Forks a child with its standard streams redirected, executes the program there, waits for it and
// reads the captured files back. The helpers for special runs only prepare files and argument
// lists and end in run_program, which reads the captures after its wait. The capture names are
// fixed, so a second run in the same directory truncates the first one's output. The streams are
// opened before the child changes folder, so a relative directory is resolved from the parent's.
pid_t start_program(const std::string& program, const std::vector<std::string>& args,
                    const std::string& directory) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open((directory + "/.run_stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open((directory + "/.run_stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit skips the exit handlers and stdio buffers copied from the test process, which exit
    // would run and flush a second time.
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    become_program(program, args, directory);
  }
  return pid;
}

pid_t ended_process_id() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  // Without this wait the child would stay a zombie and its id would still name a process.
  waitpid(pid, nullptr, 0);
  return pid;
}

int exit_status(pid_t pid) {
  int status = 0;
  // A failed fork gives -1, which waitpid would take as any child, so it is turned away first;
  // death by a signal also gives -1.
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const std::string& directory) {
  RunResult result;
  result.status = exit_status(start_program(program, args, directory));
  result.out = read_file(directory + "/.run_stdout");
  result.err = read_file(directory + "/.run_stderr");
  return result;
}

RunResult run_in_removed_folder(const std::string& program, const std::vector<std::string>& args,
                                const std::string& directory) {
  // After -c and its script, sh takes the next word as $0 and the rest as $@, so program and args
  // need no quoting; exec makes the program's status the shell's.
  std::vector<std::string> words{"-c", "mkdir gone && cd gone && rmdir ../gone && exec \"$0\" \"$@\"", program};
  words.insert(words.end(), args.begin(), args.end());
  return run_program("/bin/sh", words, directory);
}

void become_program(const std::string& program, const std::vector<std::string>& args, const std::string& directory) {
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  if (chdir(directory.c_str()) != 0) _exit(126);
  execv(program.c_str(), argv.data());
  _exit(127);
}

void write_file(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// copy_file throws when its target exists, so the folder must not yet hold a file of the same
// name.
void copy_data_files(const std::string& from, const std::string& to) {
  for (const auto& entry : std::filesystem::directory_iterator(from))
    if (entry.path().extension() == ".dat")
      std::filesystem::copy_file(entry.path(), std::filesystem::path(to) / entry.path().filename());
}

std::string data_directory(const std::string& label) {
  const std::string dir = test_directory(label);
  copy_data_files(KOSMIRAN_SHARE, dir);
  return dir;
}

RunResult run_headless(const std::string& directory, const std::string& script,
                       const std::vector<std::string>& args) {
  write_file(directory + "/script.txt", script);
  std::vector<std::string> words{"--headless", "--script", "script.txt"};
  words.insert(words.end(), args.begin(), args.end());
  return run_program(KOSMIRAN_PATH, words, directory);
}

bool on_path(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}
