// The capture key in a page: pixvault, linked in, saves the screen into its
// file as on the PC, and the page offers that file and a PNG of the screen.
#pragma once

#include "web/host.h"

namespace web {

// Links pixvault to the machine under its program name; `host` shows the
// screen that the PNG is made of.
void link_capture(WebHost& host);

}  // namespace web
