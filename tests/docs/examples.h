// The examples of a Markdown document (the README, a man page's source):
// its command blocks, the files it shows for them, and what a run of one
// needs and leaves behind.
//
// The rule the documents follow:
// - a fenced block marked `sh` is a command block: it is run;
// - in a man page, each bold term of the EXAMPLES section is a command;
// - `<!-- example: not run: REASON -->` on the line before a block or term
//   keeps it from being run (blocks that install packages, build, serve a
//   page or open a window), saying why;
// - `<!-- example: file NAME -->` on the line before a fenced block makes
//   the block a file of that name, written into the folder every command of
//   the document runs in (a script the commands play, for example).
#pragma once

#include <string>
#include <vector>

struct Example {
  int line = 0;         // the line of the document it starts on
  std::string command;  // as a shell reads it
  std::string not_run;  // why it is not run, or empty
};

struct ExampleFile {
  std::string name, text;
};

struct Examples {
  std::vector<Example> commands;
  std::vector<ExampleFile> files;
};

// The examples of the Markdown `text`.
Examples read_examples(const std::string& text);

// The pictures a command promises to write: its words that name a .png or
// a .gif, and the shots of the scripts (from `files`) it plays.
std::vector<std::string> promised_pictures(const std::string& command, const std::vector<ExampleFile>& files);
