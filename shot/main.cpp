// kosmiran-shot: a picture or a time-lapse of the planetarium's sky from one
// command line. The planetarium itself runs in this process on a headless
// machine without a mouse, in a private folder, from the settings and the
// key script made for the request.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>
#include <vector>

#include "astro/constants.h"
#include "control/state.h"
#include "data/arrays.h"
#include "data/files.h"
#include "data/findlist.h"
#include "data/readstars.h"
#include "data/settings.h"
#include "frontend/script.h"
#include "graphics/video.h"
#include "pc/pc.h"
#include "places/gazetteer.h"
#include "shot/almanac.h"
#include "shot/observing.h"
#include "shot/names.h"
#include "shot/options.h"
#include "shot/private_dir.h"
#include "shot/refuse.h"
#include "shot/run_plan.h"
#include "shot/shot_host.h"

int program_main(int argc, char** argv);

namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : "";
}

// The shipped data files: those of the source tree the build was made from
// when this program is the one in the build folder, else those of its
// install (KOSMIRAN_INSTALLED_DATA is their folder relative to the
// program's), and only those: a file missing there is named there.
fs::path shipped_data() {
  std::error_code ec;
  const fs::path program_folder = fs::read_symlink("/proc/self/exe", ec).parent_path();
  if (ec || fs::equivalent(program_folder, KOSMIRAN_BUILD_DIR, ec)) return KOSMIRAN_SHARE_DIR;
  return (program_folder / KOSMIRAN_INSTALLED_DATA).lexically_normal();
}

// Refuses an output that cannot be written before any work is done.
void check_writable(const shot::ShotRequest& r) {
  const fs::path first = shot::frame_name(r.output, r.output_kind, 1);
  const fs::path folder = first.parent_path().empty() ? fs::path(".") : first.parent_path();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) shot::refuse("-o " + r.output + ": no folder " + folder.string());
  if (access(folder.c_str(), W_OK) != 0) shot::refuse("-o " + r.output + ": cannot write into " + folder.string());
  if (fs::exists(first, ec) && (fs::is_directory(first, ec) || access(first.c_str(), W_OK) != 0))
    shot::refuse("-o " + r.output + ": cannot write " + first.string());
  // A device or a pipe would be written into, or replaced by the picture.
  if (fs::exists(first, ec) && !fs::is_regular_file(first, ec))
    shot::refuse("-o " + r.output + ": " + first.string() + " is not a regular file");
}

// The keys of a request: those up to the first frame, then each frame's
// made when the one before has been taken; minutes step on from the minute
// of the first frame.
frontend::Script script_of(const shot::ShotRequest& r, int start_minute) {
  frontend::Script script;
  script.path = "kosmiran-shot";
  std::string error;
  if (!frontend::parse_script(shot::script_for(r), script, error)) shot::refuse("script: " + error);
  script.more = [&r, start_minute, frame = 0](std::vector<frontend::ScriptEvent>& events) mutable {
    if (frame == r.frames) return false;
    const std::string text = shot::frame_script(r, ++frame, start_minute);
    std::string error;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      if (!frontend::parse_script_line(text.substr(start, end - start), frame, events, error))
        shot::refuse("script: " + error);
    return true;
  };
  return script;
}

// --list-places: every place of the name, largest first; else the first
// kListed of those whose name begins so; else the nearest names.
[[noreturn]] void list_places(const std::string& text, const fs::path& gazetteer) {
  constexpr std::size_t kListed = 20;
  std::string error;
  const places::Gazetteer* g = shot::gazetteer_at(gazetteer.string(), error);
  if (!g) shot::refuse(error);
  std::vector<const places::Place*> found = g->matches(text);
  std::size_t shown = found.size();
  if (found.empty()) {
    found = g->beginning(text);
    shown = std::min(found.size(), kListed);
  }
  if (found.empty()) {
    std::string nearest;
    for (const std::string& name : g->nearest_names(text, 5)) nearest += (nearest.empty() ? "" : "; ") + name;
    shot::refuse("no place \"" + text + "\" (nearest: " + nearest + ")");
  }
  for (std::size_t i = 0; i < shown; ++i) std::printf("%s\n", g->listing(*found[i]).c_str());
  if (shown < found.size()) std::printf("... and %zu more whose names begin so\n", found.size() - shown);
  std::exit(std::fflush(stdout) == 0 ? 0 : 1);
}

// Reads the settings and data files of the working folder as the
// planetarium does at its start (date, place and LT - UT from the settings).
void load_sky() {
  // Mode 18 keeps the reading messages on the machine's own screen.
  setvideomode(18);
  g.scrwidth = 640;
  reset_interaction_state(g);
  READINI();
  ALLOCDATA();
  READFIND();
  READCONSTANTS();
  ALLOCVIEW();
  READSTARS();
}

// The almanac or the names of the request, read from the settings and data
// files made for it in `folder`, on standard output.
[[noreturn]] void print_table(const shot::ShotRequest& r, const fs::path& folder) {
  std::error_code ec;
  fs::current_path(folder, ec);
  if (ec) shot::refuse("cannot work in " + folder.string() + ": " + ec.message());
  load_sky();
  std::string text, error;
  if (r.list_names) {
    text = shot::names_listing(r.names_with);
    if (text.empty()) shot::refuse("--list-names " + r.names_with + ": no name the find knows holds it");
  } else if (!shot::almanac_text(r.find, r.json, text, error)) {
    shot::refuse(error);
  }
  std::fputs(text.c_str(), stdout);
  std::exit(std::fflush(stdout) == 0 ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
  // Static: destroyed by every exit, which removes the folder and an
  // unfinished animation.
  static shot::ShotRequest request;
  static shot::PrivateDir folder;
  static std::unique_ptr<shot::FrameSink> sink;
  static std::unique_ptr<shot::ShotHost> host;

  std::string error;
  switch (shot::parse_command_line(argc, argv, request, error)) {
    case shot::ParseResult::help: std::fputs(shot::usage_text().c_str(), stdout); return 0;
    case shot::ParseResult::error: shot::refuse(error);
    case shot::ParseResult::run: break;
  }
  const fs::path shipped = shipped_data();
  const fs::path gazetteer = shipped / shot::kGazetteerFile;
  if (!request.list_places.empty()) list_places(request.list_places, gazetteer);
  // Relative output names are taken from the folder the command was
  // started in, which may have been removed since.
  std::error_code ec;
  const fs::path started_in = fs::current_path(ec);
  const bool picture = !request.almanac && !request.list_names;
  if (ec && fs::path(request.output).is_relative() && picture)
    shot::refuse("-o " + request.output + ": the folder this command was started in is gone (" + ec.message() + ")");
  if (picture) check_writable(request);

  if (access((shipped / kSettingsFile).c_str(), R_OK) != 0)
    shot::refuse((shipped / kSettingsFile).string() + ": cannot read the shipped settings: " + std::strerror(errno));
  const std::string shipped_settings = read_text(shipped / kSettingsFile);
  std::string said;
  if (!shot::settle_request(request, shipped_settings, gazetteer.string(), said, error)) shot::refuse(error);
  // A place, zone or clock reading is said, so that the user sees which was
  // taken (not into the almanac's JSON).
  if ((!request.place.empty() || !request.zone.empty() || request.date_today || request.time_now) && !request.json)
    std::printf("%s\n", said.c_str());
  std::string settings;
  if (!shot::settings_for(shipped_settings, request, settings, error))
    shot::refuse((shipped / kSettingsFile).string() + ": " + error);
  const fs::path data = request.data_dir.empty() ? shipped : fs::path(request.data_dir);
  const std::string data_named = request.data_dir.empty() ? shipped.string() : "--data " + request.data_dir;
  if (!folder.make(data, data_named, settings, error)) shot::refuse(error);

  if (request.almanac || request.list_names) print_table(request, folder.path());

  // Minute steps go on from the minute the run starts at.
  places::Observation seen;
  if (!shot::observation_of(settings, seen, error)) shot::refuse(error);
  sink = shot::make_frame_sink(request, started_in);
  const bool progress = request.frames > 1 && isatty(STDERR_FILENO);
  host = std::make_unique<shot::ShotHost>(script_of(request, seen.time.minute), *sink, request,
                                        progress);
  fs::current_path(folder.path(), ec);
  if (ec) shot::refuse("cannot work in " + folder.path().string() + ": " + ec.message());

  pc::MachineOptions machine;
  machine.headless = true;
  machine.mouse = false;  // no pointer on the pictures
  machine.program_name = "kosmiran-shot";
  shot::stop_on_signals();
  pc::power_on(machine, host.get());

  const std::string mode = std::to_string(request.video_mode);
  char program_name[] = "kosmiran";
  char precise[] = "--precise";
  std::vector<char*> program_args{program_name};
  if (request.precise) program_args.push_back(precise);
  program_args.push_back(const_cast<char*>(mode.c_str()));
  const int program_argc = static_cast<int>(program_args.size());
  program_args.push_back(nullptr);
  pc::exit_program(program_main(program_argc, program_args.data()));
}
