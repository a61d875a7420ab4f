// The browser's storage: IndexedDB through the page's file system for the
// settings, the page's local storage for the view's address.
#include "web/storage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "data/files.h"
#include "web/files.h"

namespace web {
namespace {

// clang-format off
// IndexedDB is tried on its own first: where it is missing or blocked, the
// file system's own use of it fails in ways it does not report, and the
// folder stays in memory for the visit.
EM_ASYNC_JS(int, page_open_store, (const char* folder), {
  const path = UTF8ToString(folder);
  FS.mkdir(path);
  if (!await KosmiranPage.storage.usable()) return 0;
  try {
    FS.mount(IDBFS, {}, path);
    await new Promise((done, fail) => FS.syncfs(true, error => error ? fail(error) : done()));
    return 1;
  } catch (error) {
    try { FS.unmount(path); } catch (ignored) { /* never mounted */ }
    KosmiranPage.storage.failed();
    return 0;
  }
});

EM_ASYNC_JS(void, page_save_store, (), {
  await new Promise(done => FS.syncfs(false, error => {
    if (error) KosmiranPage.storage.failed();
    done();
  }));
});

EM_JS(void, page_keep_view, (const char* address), {
  KosmiranPage.storage.keepView(UTF8ToString(address));
});

EM_JS(char*, page_kept_view, (), {
  return allocateUTF8(KosmiranPage.storage.keptView());
});
// clang-format on

bool store_mounted = false;

}  // namespace

void open_store() {
  store_mounted = page_open_store(kStore.c_str()) != 0;
}

void keep_settings(const std::filesystem::path& home) {
  const std::string written = read_text(home / kSettingsFile);
  if (written.empty() || written == read_text(kStore / kSettingsFile)) return;
  if (write_text(kStore / kSettingsFile, written) && store_mounted) page_save_store();
}

void keep_view(const std::string& address) {
  page_keep_view(address.c_str());
}

std::string kept_view() {
  std::unique_ptr<char, decltype(&free)> view(page_kept_view(), &free);
  return view ? view.get() : "";
}

}  // namespace web
