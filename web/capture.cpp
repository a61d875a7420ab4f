// The capture key: pixvault's entry run in place of a child program.
#include "web/capture.h"

#include <emscripten.h>

#include <filesystem>
#include <string>

#include "pc/pc.h"

// pixvault's entry, linked in under this name (web/CMakeLists.txt).
int pixvault_main(int argc, char** argv);

namespace web {
namespace {

WebHost* capture_host = nullptr;

// clang-format off
EM_JS(void, page_offer_capture, (const char* file), {
  KosmiranPage.offerCapture(UTF8ToString(file));
});
// clang-format on

int capture_in_page(int argc, char** argv) {
  const int status = pixvault_main(argc, argv);
  if (argc > 2 && std::string(argv[1]) == "1" && std::filesystem::exists(argv[2])) {
    capture_host->present();
    page_offer_capture(argv[2]);
  }
  return status;
}

}  // namespace

void link_capture(WebHost& host) {
  capture_host = &host;
  pc::link_program("pixvault", capture_in_page);
}

}  // namespace web
