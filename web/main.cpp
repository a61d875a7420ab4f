// The entry of the planetarium in a web page: the files in the page's file
// system, the view of the page's address, the machine with the web host,
// pixvault linked in for the capture key, and the program.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "control/state.h"
#include "data/files.h"
#include "frontend/script.h"
#include "web/address.h"
#include "web/host.h"
#include "pc/host.h"
#include "pc/pc.h"
#include "shot/run_plan.h"

int program_main(int argc, char** argv);
// pixvault's entry, linked in under this name (web/CMakeLists.txt).
int pixvault_main(int argc, char** argv);

namespace {

namespace fs = std::filesystem;

// The page's file system: the shipped files as the page preloads them, the
// browser's storage, and the folders the program works in.
const fs::path kShipped = "/share";
const fs::path kStore = "/store";
const fs::path kHome = "/home/kosmiran";      // the person's own sky
const fs::path kLinkHome = "/home/link";      // the sky of an address
constexpr const char* kSettings = kSettingsFile;

// clang-format off
EM_ASYNC_JS(void, page_open_store, (const char* folder), {
  const path = UTF8ToString(folder);
  FS.mkdir(path);
  FS.mount(IDBFS, {}, path);
  await new Promise(done => FS.syncfs(true, error => {
    if (error) KosmiranPage.message("The browser keeps no settings here (" + error + "): they last until the page is closed.");
    done();
  }));
});

EM_ASYNC_JS(void, page_save_store, (), {
  await new Promise(done => FS.syncfs(false, error => {
    if (error) KosmiranPage.message("The settings could not be kept in the browser: " + error);
    done();
  }));
});

EM_JS(char*, page_address, (), {
  return allocateUTF8(location.hash.replace(/^#/, ""));
});

EM_JS(void, page_message, (const char* text), {
  KosmiranPage.message(UTF8ToString(text));
});

EM_JS(void, page_offer_capture, (const char* file), {
  KosmiranPage.offerCapture(UTF8ToString(file));
});
// clang-format on

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : "";
}

bool write_text(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

void copy_data_files(const fs::path& to) {
  fs::create_directories(to);
  for (const char* name : kDataFiles) fs::copy_file(kShipped / name, to / name, fs::copy_options::overwrite_existing);
}

web::WebHost* web_host = nullptr;

// The settings the program wrote on quitting, kept for the next visit.
void keep_settings() {
  const std::string written = read_text(kHome / kSettings);
  if (written.empty() || written == read_text(kStore / kSettings)) return;
  if (write_text(kStore / kSettings, written)) page_save_store();
}

// The capture key: pixvault saves the screen into its file as it would on
// the PC; the page offers the file and a PNG of the same screen.
int capture_in_page(int argc, char** argv) {
  const int status = pixvault_main(argc, argv);
  if (argc > 2 && std::string(argv[1]) == "1" && fs::exists(argv[2])) {
    web_host->present();
    page_offer_capture(argv[2]);
  }
  return status;
}

// The address of what the program shows: its date, time, place, view and
// layers as the settings file would keep them.
// Empty for a year outside the map's (only a hand-edited settings file
// holds one), which no address can open.
std::string address_of_view() {
  if (!(std::fabs(g.year) <= kYearLimit)) return "";
  shot::ShotRequest view;
  view.date = shot::CivilDate{static_cast<int>(std::lround(g.year)), g.month, g.day};
  view.time = shot::ClockTime{static_cast<int>(g.hour), static_cast<int>(g.minute),
                              static_cast<int>(std::min(59.0, std::floor(g.second)))};
  view.utc_offset_h = g.ltminusut;
  view.latitude_deg = g.latitude;
  view.longitude_deg = g.longitude;
  view.azimuth_deg = g.azimuth;
  view.elevation_deg = g.elevation;
  view.zoom_steps = web::zoom_steps_between(g.hfield, g.deffield);
  view.figures = g.condefault != 0;
  view.labels = g.labdefault != 0;
  view.grid = g.griddefault != 0;
  view.boxes = g.boxdefault != 0;
  view.status = g.statdefault != 0;
  view.precise = g.precise != 0;
  return web::address_of(view);
}

// The script of an address: past the title and the help pages to the map,
// then the find and the zoom, as kosmiran-shot types them.
frontend::Script address_script(const shot::ShotRequest& request) {
  shot::ShotRequest keys_only = request;
  keys_only.frames = 0;
  frontend::Script script;
  script.path = "address";
  std::string error;
  // The keys are the checked request's own: nothing in them can be refused.
  frontend::parse_script(shot::script_for(keys_only), script, error);
  return script;
}

}  // namespace

int main() {
  page_open_store(kStore.c_str());
  copy_data_files(kHome);

  shot::ShotRequest request;
  std::string error;
  std::unique_ptr<char, decltype(&free)> address(page_address(), &free);
  std::string settings;
  bool open_link = false;
  if (address && *address.get()) {
    open_link = web::request_from_address(address.get(), request, error) &&
                shot::settings_for(read_text(kShipped / kSettings), request, settings, error);
    if (!open_link) page_message((error + ". The stored settings are used instead.").c_str());
  }

  std::optional<frontend::Script> script;
  if (open_link) {
    // The sky of the address, in a folder of its own: the stored settings
    // are neither read nor written.
    copy_data_files(kLinkHome);
    write_text(kLinkHome / kSettings, settings);
    script = address_script(request);
    fs::current_path(kLinkHome);
  } else {
    const fs::path stored = kStore / kSettings;
    fs::copy_file(fs::exists(stored) ? stored : kShipped / kSettings, kHome / kSettings,
                  fs::copy_options::overwrite_existing);
    fs::current_path(kHome);
  }

  static std::unique_ptr<web::WebHost> host = std::make_unique<web::WebHost>(
      std::move(script), web::WebRequests{address_of_view, open_link ? nullptr : keep_settings});
  web_host = host.get();
  pc::MachineOptions machine;
  machine.program_name = "kosmiran";
  pc::power_on(machine, host.get());
  pc::link_program("pixvault", capture_in_page);

  const std::string mode = std::to_string(open_link ? request.video_mode : 0);
  char program_name[] = "kosmiran";
  char precise[] = "--precise";
  std::vector<char*> program_args{program_name};
  if (open_link && request.precise) program_args.push_back(precise);
  if (open_link && request.video_mode != 0) program_args.push_back(const_cast<char*>(mode.c_str()));
  const int program_argc = static_cast<int>(program_args.size());
  program_args.push_back(nullptr);
  pc::exit_program(program_main(program_argc, program_args.data()));
}
