// SDL keys to PC key words: SDL key codes turned into the script's key names.
#include "frontend/sdl_keys.h"

#include <string>

#include "frontend/key_names.h"

namespace frontend {
namespace {

// Null sends key_word_for_press on to its function key and character tests.
const char* named_key(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "Enter";
    case SDLK_ESCAPE: return "Esc";
    case SDLK_BACKSPACE: return "Backspace";
    case SDLK_TAB: return "Tab";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_HOME: return "Home";
    case SDLK_END: return "End";
    case SDLK_PAGEUP: return "PgUp";
    case SDLK_PAGEDOWN: return "PgDn";
    case SDLK_INSERT: return "Ins";
    case SDLK_DELETE: return "Del";
    default: return nullptr;
  }
}

}  // namespace

// Builds a script key name and looks it up, so a key pressed in the window and one named in a
// script get the same word. Letters, digits and space without Ctrl or Alt give nullopt.
std::optional<uint16_t> key_word_for_press(const SDL_Keysym& key) {
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  const bool alt = (key.mod & KMOD_ALT) != 0;
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  std::string name;
  if (const char* n = named_key(key.sym)) {
    name = n;
  } else if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) {
    // SDL numbers F1 to F12 consecutively: SDLK_F3 gives 2 + 1, "F3".
    name = "F" + std::to_string(key.sym - SDLK_F1 + 1);
  } else if ((ctrl || alt) && ((key.sym >= SDLK_a && key.sym <= SDLK_z) ||
                               (key.sym >= SDLK_0 && key.sym <= SDLK_9) || key.sym == SDLK_SPACE)) {
    name = key.sym == SDLK_SPACE ? "Space" : std::string(1, static_cast<char>(key.sym));
  } else {
    return std::nullopt;
  }
  // Only one prefix is used, Ctrl before Alt before Shift: Ctrl+Shift+F1 is looked up as
  // "Ctrl-F1".
  const char* prefix = ctrl ? "Ctrl-" : alt ? "Alt-" : shift ? "Shift-" : "";
  return key_word_for(prefix + name);
}

// Tests the modifiers held at the call, the same two that let key_word_for_press take letters.
bool text_input_is_typing() { return (SDL_GetModState() & (KMOD_CTRL | KMOD_ALT)) == 0; }

}  // namespace frontend
