// The entry of the planetarium in a web page: the browser's storage, the
// view to open (a shared link's, the view kept from the last visit, or a
// first visit's sky of now), the machine with the web host, and the program.
#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control/state.h"
#include "data/files.h"
#include "pc/host.h"
#include "pc/pc.h"
#include "shot/run_plan.h"
#include "web/address.h"
#include "web/capture.h"
#include "web/files.h"
#include "web/host.h"
#include "web/storage.h"
#include "web/view.h"

int program_main(int argc, char** argv);

namespace {

namespace fs = std::filesystem;

// clang-format off
// The address after its '#', with the names only the page reads (now,
// place=, tz=) turned into the date, time, offset and place they stand for.
EM_ASYNC_JS(char*, page_address, (), {
  return allocateUTF8(await KosmiranPage.sky.address(location.hash.replace(/^#/, "")));
});

// A first visit's sky: now, at the place of the browser's time zone.
EM_ASYNC_JS(char*, page_first_visit, (), {
  return allocateUTF8(await KosmiranPage.sky.firstVisit());
});

EM_JS(void, page_message, (const char* text), {
  KosmiranPage.message(UTF8ToString(text));
});

EM_JS(void, page_opens, (int shared), {
  KosmiranPage.opens(shared !== 0);
});

EM_JS(void, page_program_state, (int find_prompt, int past_title), {
  KosmiranPage.programState(find_prompt !== 0, past_title !== 0);
});
// clang-format on

std::string taken(char* text) {
  std::unique_ptr<char, decltype(&free)> owned(text, &free);
  return owned ? owned.get() : "";
}

void keep_home_settings() { web::keep_settings(web::kHome); }

// After each change: the view on the screen for the page (kept for a
// reload or the next visit, unless it is a shared link's); whether the find
// prompt is open (it reads its line key by key, where the map's wait for a
// command tests for keys first), so that the page's Esc can leave it; and
// whether the start-up is past the title and its help pages (the mouse is
// set up for the map then), where a tap goes on.
void settled(pc::Poll why, bool scripted) {
  static int state = -1;
  static std::string kept;
  web::view_settled();
  const bool prompt = why == pc::Poll::key_read && ((g.lastkey & 0xFF) == 'f' || (g.lastkey & 0xFF) == 'F');
  const bool past_title = g.mousepresent != 0;
  if (prompt + 2 * past_title != state) page_program_state(prompt, past_title);
  state = prompt + 2 * past_title;
  if (scripted) return;
  const std::string address = web::address_of_view();
  if (address.empty() || address == kept) return;
  kept = address;
  web::keep_view(address);
}

// The address read as a view onto `base` settings, with the constellation
// checked in the catalogue of the working folder; false with one line.
bool open_view(const std::string& address, const std::string& base, web::PageView& view, std::string& settings,
               std::string& error) {
  if (!web::view_from_address(address, view, error) || !shot::settings_for(base, view.sky, settings, error))
    return false;
  if (!view.constellation.empty() && web::constellation_numbered(view.constellation) < 0) {
    error = "address: constellation=" + view.constellation + ": no constellation has that abbreviation";
    return false;
  }
  return true;
}

}  // namespace

int main() {
  web::open_store();
  web::copy_data_files(web::kHome);
  web::copy_data_files(web::kLinkHome);
  fs::current_path(web::kHome);

  const std::string shipped = web::read_text(web::kShipped / kSettingsFile);
  const fs::path stored = web::kStore / kSettingsFile;
  const std::string own = fs::exists(stored) ? web::read_text(stored) : shipped;

  static web::PageView view;
  std::string settings, error;
  bool shared = false, opened = false;
  if (const std::string link = taken(page_address()); !link.empty()) {
    // The sky of a shared link, in a folder of its own: the person's
    // settings are neither read nor written.
    shared = opened = open_view(link, shipped, view, settings, error);
    if (!shared) page_message((error + ". The stored settings are used instead.").c_str());
  } else if (const std::string kept = web::kept_view(); !kept.empty()) {
    opened = open_view(kept, own, view, settings, error);
    if (!opened)
      page_message(("The view kept from the last visit could not be opened (" + error +
                    "). The stored settings are used instead.")
                       .c_str());
  } else if (!fs::exists(stored)) {
    // A first visit: now at the place of the browser's zone, the rest as the
    // shipped settings have it.
    const std::string now = taken(page_first_visit());
    opened = !now.empty() && open_view(now, own, view, settings, error);
    if (!now.empty() && !opened) page_message((error + ". The shipped settings are used instead.").c_str());
  }
  if (!opened) settings = own;
  const fs::path home = shared ? web::kLinkHome : web::kHome;
  web::write_text(home / kSettingsFile, settings);
  fs::current_path(home);
  page_opens(shared);

  std::optional<frontend::Script> script;
  if (opened) script = web::script_of(view);
  web::view_opens_on(opened ? &view : nullptr);

  web::WebRequests requests;
  requests.address_of_view = web::address_of_view;
  requests.almanac_of_view = web::almanac_of_view;
  requests.keep_on_end = shared ? nullptr : keep_home_settings;
  requests.first_input = web::view_first_input;
  requests.key_given = web::view_key_given;
  requests.settled = settled;
  static std::unique_ptr<web::WebHost> host = std::make_unique<web::WebHost>(std::move(script), requests);
  pc::MachineOptions machine;
  machine.program_name = "kosmiran";
  pc::power_on(machine, host.get());
  web::link_capture(*host);

  const std::string mode = std::to_string(opened ? view.sky.video_mode : 0);
  char program_name[] = "kosmiran";
  char precise[] = "--precise";
  std::vector<char*> program_args{program_name};
  if (opened && view.sky.precise) program_args.push_back(precise);
  if (opened && view.sky.video_mode != 0) program_args.push_back(const_cast<char*>(mode.c_str()));
  const int program_argc = static_cast<int>(program_args.size());
  program_args.push_back(nullptr);
  pc::exit_program(program_main(program_argc, program_args.data()));
}
