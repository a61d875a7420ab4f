// Keys of the window (SDL key and text events) as PC key words, through the
// same key-name table as scripts.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace frontend {

// The key word of a key press that gives no text: named keys (Enter, F1,
// arrows, ...) in every shift state, and letters and digits with Ctrl or Alt.
// Nothing for keys that arrive as text input, or that the PC lacks.
std::optional<uint16_t> key_word_for_press(const SDL_Keysym& key);

// Whether text input should be taken as typed characters now (not while Ctrl
// or Alt is held: those presses come through key_word_for_press).
bool text_input_is_typing();

}  // namespace frontend
