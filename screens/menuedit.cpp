// MENUEDIT: the highlight over the value fields of a menu and the line
// editor that takes a new value for the highlighted item.
#include <cstring>

#include "control/state.h"
#include "graphics/text.h"
#include "pc/keys.h"
#include "screens/keyreader.h"
#include "screens/menu.h"

namespace {

constexpr int kTypedColour = 7, kValueColour = 9;
constexpr char kBlanks[kFieldCells + 1] = "             ";

void normalise(int n) {
  if (editcursor >= n) editcursor = 2;
  if (editcursor < 2) editcursor = static_cast<int16_t>(n - 1);
}

// Whatever lies beyond the typed characters is not part of the value.
void cleartail(int len) { std::memset(editbuf + len, 0, sizeof editbuf - static_cast<std::size_t>(len)); }

// Whether character c may be typed as character `len` of item `item`; a
// point is taken from the Second item on, and the last item takes digits only.
bool accepted(char c, int len, int dotpos, int item, int n) {
  if (c == '-' && len != 0) return false;
  if (c == '.' && (dotpos >= 0 || item < 7)) return false;
  if (item == n - 1 && (c == '-' || c == '.')) return false;
  return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// After a leading "0" or "-0" only a point may follow.
bool zeroleads(int len) {
  return (len == 1 && editbuf[0] == '0') || (len == 2 && editbuf[0] == '-' && editbuf[1] == '0');
}

}  // namespace

int MENUEDIT(int row, int n, ValueText* values) {
  for (;;) {
    normalise(n);
    const int y = row + editcursor;
    const char* stored = values[editcursor - 2];
    int len = 0, dotpos = -1;
    MENUMARK(valuecol, y, stored, kMarkColour);
    bool placecursor = true, rehighlight = false;
    while (!rehighlight) {
      if (placecursor) setcursor(valuecol + len, y);
      placecursor = false;
      const uint16_t key = waitkey();
      if (len == 0) puttext(valuecol, y, stored, kTypedColour);
      const int code = key & 0xFF, scan = key >> 8;
      const bool up = code == 0 && scan == pc::scan::up;
      const bool down = (code == 0 && scan == pc::scan::down) || (code == pc::key::space && len == 0);
      const bool enter = code == pc::key::enter || code == pc::key::esc || (code == pc::key::space && len > 0);

      if (up || down) {
        const int step = up ? -1 : 1;
        if (len == 0) {
          puttext(valuecol, y, stored, kValueColour);
          editcursor = static_cast<int16_t>(editcursor + step);
          rehighlight = true;
          continue;
        }
        // The typed value is committed: the rest of the field is emptied
        // and the value shown as stored.
        cleartail(len);
        for (int x = len; x < kFieldCells; ++x) MENUCHAR(valuecol + x, y, '\0', kTypedColour);
        puttext(valuecol, y, editbuf, kValueColour);
        const int item = editcursor;
        editcursor = static_cast<int16_t>(editcursor + step);
        return item;
      }
      if (code == 0) {
        if (scan != pc::scan::f2) {
          rehighlight = true;  // what was typed is dropped
          continue;
        }
        if (len == 0) return kMenuF2;
        cleartail(len);
        return editcursor + kMenuCommitF2;
      }
      if (enter) {
        if (len == 0) return kMenuFinished;
        cleartail(len);
        return editcursor + kMenuCommitEnd;
      }
      if (code == pc::key::backspace) {
        if (len == 0) continue;
        --len;
        editbuf[len] = '\0';
        if (dotpos == len) dotpos = -1;
        MENUCHAR(valuecol + len, y, ' ', kTypedColour);
        placecursor = true;
        continue;
      }
      const char c = static_cast<char>(code);
      if (!accepted(c, len, dotpos, editcursor, n)) continue;
      editbuf[len] = c;
      if (len == 0) puttext(valuecol, y, kBlanks, kTypedColour);
      if (zeroleads(len) && c != '.') continue;
      MENUCHAR(valuecol + len, y, c, kTypedColour);
      if (c == '.') dotpos = len;
      ++len;
      if (len == kTypedChars) {
        editbuf[kTypedChars] = '\0';
        const int item = editcursor;
        ++editcursor;
        return item;
      }
      placecursor = true;
    }
  }
}
