// What outlasts the page in the browser's storage: the settings file the
// program writes when it quits (in IndexedDB, under kStore) and the view on
// the screen after every change (an address). Where the browser keeps
// nothing, or refuses, both last the visit and the page says so once.
#pragma once

#include <filesystem>
#include <string>

namespace web {

// Mounts the browser's storage at kStore and reads what it keeps.
void open_store();
// The settings file of `home`, as the program wrote it on quitting, kept.
void keep_settings(const std::filesystem::path& home);
// The view's address, kept for a reload or the next visit, and read back.
void keep_view(const std::string& address);
std::string kept_view();

}  // namespace web
