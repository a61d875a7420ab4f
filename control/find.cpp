// Find: the prompt on the bottom row and its line editing, and the F key,
// which runs it under a saved strip and shows a new picture or a message.
#include "control/find.h"

#include <cctype>
#include <cstring>

#include "control/cursor.h"
#include "control/findsearch.h"
#include "control/mainloop.h"
#include "control/mouse.h"
#include "control/state.h"
#include "control/status.h"
#include "data/arrays.h"
#include "graphics/savegraph.h"
#include "graphics/text.h"
#include "pc/keys.h"
#include "pc/pc.h"

namespace {

constexpr int kPromptColumn = 6;  // after "FIND: "
// The two bottom rows as far as their texts reach: the prompt row holds the
// name line and the visible-planets line (columns 47 to 78 with every planet
// listed), the row above it the longest message, an entry of kNameChars and
// " is not recognized". The prompt blanks this much, and it is saved and put
// back whole.
constexpr int kBottomTextColumns = 79;
static_assert(kNameChars + sizeof " is not recognized" - 1 <= kBottomTextColumns);

// A key with its echo. Past the last place of `nm` printable keys are
// neither kept nor shown, so the prompt cannot run off its row; a line feed
// ends the entry without moving the text cursor.
int readechoed(int n) {
  const int c = pc::read_key() & 0xFF;
  const bool control = c == 0 || c == pc::key::enter || c == pc::key::ctrl_enter || c == pc::key::backspace;
  if (c != 0 && c != pc::key::ctrl_enter && (control || n < kNameChars)) pc::put_char(static_cast<char>(c));
  return c;
}

// The typed name, edited in place: blanks are dropped, backspace takes the
// last character back. Returns the number of characters kept.
int readname(int promptrow) {
  int c = readechoed(0);
  nm[0] = static_cast<char>(c);
  if (c == pc::key::enter) return -1;
  // A leading blank or sign is overwritten by the next character.
  int n = (std::isalnum(static_cast<unsigned char>(c)) != 0) ? 1 : 0;
  for (;;) {
    c = readechoed(n);
    if (c == 0 || c == pc::key::ctrl_enter || c == pc::key::enter) break;
    if (c == pc::key::space) continue;
    if (c == pc::key::backspace) {
      if (n > 0) {
        puttext(n + kPromptColumn - 1, promptrow, " ", 0);
        setcursor(n + kPromptColumn - 1, promptrow);
        --n;
      } else {
        nm[0] = '\0';
      }
      continue;
    }
    if (n < kNameChars) nm[n++] = static_cast<char>(c);
  }
  nm[n] = '\0';
  return n;
}

// Blanks the prompt row and leaves the text cursor at its start.
void clearpromptrow() {
  setcursor(0, g.textrows - 1);
  pc::print("%*s", kBottomTextColumns, "");
  setcursor(0, g.textrows - 1);
}

}  // namespace

void findobject() {
  g.elevation = 0;
  std::memset(nm, 0, kNameChars + 1);
  const int row = g.textrows - 1;
  clearpromptrow();
  pc::print("FIND: ");
  setcursor(kPromptColumn, row);

  const int n = readname(row);
  if (n < 0) return;  // Enter at once: the caller asks for more characters
  if (n < 1) {
    g.elevation = kNotRecognized;
    return;
  }
  if (pc::kbhit()) pc::read_key();
  if (n < 2) return;
  searchname(n);
}

// The prompt's saved region puts back the status panel or an information
// box; a failed find shows the panel again, and the cross, lifted off for
// the prompt, over it.
Then findcommand() {
  mousehidecursor();
  flipcross();
  g.infoshown = 0;
  const double keptelevation = g.elevation;
  for (;;) {
    SAVE_GRAPH(kRestoreRegion, 0, 0, 0, 0);
    SAVE_GRAPH(kSaveRegion, 0, g.scrheight - 2 * g.cellheight - 9, 8 * kBottomTextColumns - 1, g.scrheight - 1);
    findobject();
    const size_t typed = std::strlen(nm);
    if (typed >= 2 && g.elevation <= 90) {
      mousesetpos(g.mapcx, g.mapcy);
      mouseshowcursor();
      return REDRAW;
    }
    setcursor(0, g.textrows - 2);
    if (typed < 2) {
      pc::print("More than one character is needed");
    } else if (g.elevation == kNotRecognized) {
      pc::print("%s is not recognized\n", nm);
    } else {
      pc::print("%s cannot be seen now\n", nm);
    }
    clearpromptrow();  // the entry goes, the message above names it
    pc::print("Hit ENTER or f to continue");
    g.elevation = keptelevation;
    int key = 0;
    while (key != 'f' && key != pc::key::enter) key = pc::read_key() & 0xFF;
    if (key == pc::key::enter) break;
  }
  SAVE_GRAPH(kRestoreRegion, 0, 0, 0, 0);
  drawmessageline();
  if (g.statshown) statuspanel(kStatusShow);
  flipcross();
  mouseshowcursor();
  return INPLACE;
}
