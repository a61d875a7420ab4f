// The window front-end lives in a module of its own beside the programs,
// loaded only when a window is to open, so that a headless or attached run
// loads none of the window and sound libraries.
#pragma once

#include <memory>
#include <string>

#include "frontend/options.h"
#include "pc/host.h"

namespace frontend {

// The window host as the programs' entry sees it.
class WindowHostEntry : public pc::Host {
 public:
  // Called once the machine is on: the mode it starts in is not "set by the
  // program", so the window waits for the next one.
  virtual void machine_powered_on() = 0;
};

// The module's file, beside the running program, and its one entry, which
// connects to the display (null with `error` set when there is none).
inline constexpr const char* kWindowModuleFile = "kosmiran-window.so";
inline constexpr const char* kWindowModuleEntry = "kosmiran_open_window_host";
using OpenWindowHost = WindowHostEntry* (*)(const LaunchOptions& options, std::string& error);

// Loads the module and opens the window host through it; null with `error`
// set when the module cannot be loaded or there is no display.
std::unique_ptr<WindowHostEntry> open_window_host(const LaunchOptions& options, std::string& error);

}  // namespace frontend
