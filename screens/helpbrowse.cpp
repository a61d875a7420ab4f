// HELPBROWSE: paging through the help pages, the way to the variable menu,
// and the two ways out (the map, or the end of the program).
#include "control/state.h"
#include "graphics/video.h"
#include "pc/keys.h"
#include "pc/pc.h"
#include "screens/help.h"
#include "screens/keyreader.h"
#include "screens/varmenu.h"

namespace {


int nextpage(int page) { return page % kHelpPages + 1; }
int previouspage(int page) { return (page + kHelpPages - 2) % kHelpPages + 1; }

// The menu runs on a blank graphics screen; the pages are rebuilt after it,
// because the mode switch back clears the text pages.
void variablemenu() {
  setvideomode(g.videomode);
  VARMENU(30, 9);
  setvideomode(3);
  HELPBUILD();
}

}  // namespace

void HELPBROWSE(int page) {
  for (;;) {
    HELPSHOW(page);
    // The key that ended the title screen, or one typed ahead, is no command.
    if (pc::kbhit()) pc::read_key();
    const uint16_t key = waitkey();
    const int code = key & 0xFF, scan = key >> 8;
    if (code == 'q' || code == 'Q' || code == pc::key::esc) {
      g.quitflag = 'q';
      return;
    }
    if (code == pc::key::space || (code == 0 && scan == pc::scan::pgdn)) page = nextpage(page);
    if (code == 0 && scan == pc::scan::pgup) page = previouspage(page);
    if (code == pc::key::enter) variablemenu();
    if (code == 0 && scan == pc::scan::f2) return;
  }
}
