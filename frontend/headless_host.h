// The front-end without a window: machine time advances as fast as the
// program polls it, input comes from the script, the screen ends as a PNG.
#pragma once

#include <optional>
#include <string>

#include "frontend/script_player.h"
#include "pc/host.h"

namespace frontend {

class HeadlessHost : public pc::Host {
 public:
  // Without a script, the run ends as soon as the program waits for input.
  // The script's shots go to `write_shot`.
  HeadlessHost(std::optional<Script> script, std::string screenshot_path,
               ShotWriter write_shot = write_screenshot);
  void poll(pc::Poll why) override;
  void shutdown(int status) override;

 private:
  ScriptPlayer player_;
  std::string screenshot_path_;
};

}  // namespace frontend
