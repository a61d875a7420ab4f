// kosmiran-settings: sets the date, time, place and LT - UT of a settings
// file before the planetarium starts from it, and says in one line what was
// set. The kosmiran command and scripts/run call it; every other value of the
// file stays as it was written.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "shot/observing.h"
#include "shot/options.h"
#include "shot/refuse.h"
#include "shot/run_plan.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse(const std::string& line) {
  std::fprintf(stderr, "kosmiran: %s\n", line.c_str());
  std::exit(shot::kRefusedStatus);
}

// Writes the whole text beside the file and renames it over the file, so
// that a failed write leaves the old settings as they were; a link is
// written through to the file it names, whose permissions the new one keeps.
bool write_whole(const std::string& path, const std::string& text) {
  std::error_code ec;
  fs::path target = fs::canonical(path, ec);
  if (ec) target = path;
  const fs::perms perms = fs::status(target, ec).permissions();
  const fs::path temporary = target.string() + ".new" + std::to_string(getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      fs::remove(temporary, ec);
      return false;
    }
  }
  fs::permissions(temporary, perms, ec);
  fs::rename(temporary, target, ec);
  if (!ec) return true;
  fs::remove(temporary, ec);
  return false;
}

// The usage, on standard output when asked for, else on standard error.
void usage(std::FILE* to) {
  std::fputs("Usage: kosmiran-settings GAZETTEER SETTINGS [options]\n"
             "Sets the date, time, place and LT - UT of the settings file SETTINGS\n"
             "(places by name from GAZETTEER) and prints what was set.\n\n",
             to);
  std::fputs(shot::observation_usage().c_str(), to);
  std::fputs("\nExample: kosmiran-settings places.txt kosmini.dat --place Vienna --now\n", to);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string_view(argv[1]) == "--help") {
    usage(stdout);
    return 0;
  }
  if (argc < 3) {
    usage(stderr);
    return shot::kRefusedStatus;
  }
  const std::string gazetteer = argv[1], path = argv[2];
  shot::ShotRequest request;
  std::string error;
  // The options follow the two files: parse them as a command line of their own.
  switch (shot::parse_observation(argc - 2, argv + 2, request, error)) {
    case shot::ParseResult::help: usage(stdout); return 0;
    case shot::ParseResult::error: refuse(error);
    case shot::ParseResult::run: break;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) refuse("cannot read " + path + " (--reset brings back the shipped settings)");
  // A file the planetarium could not start from is named with a way out.
  places::Observation saved;
  if (!shot::observation_of(text.str(), saved, error))
    refuse(path + ": " + error + " (--reset brings back the shipped settings)");
  std::string said, changed;
  if (!shot::settle_request(request, text.str(), gazetteer, said, error) ||
      !shot::with_observation(text.str(), request, changed, error))
    refuse(error);
  if (said.empty()) return 0;
  if (changed != text.str() && !write_whole(path, changed)) refuse("cannot write " + path);
  std::printf("kosmiran: %s\n", said.c_str());
  return 0;
}
