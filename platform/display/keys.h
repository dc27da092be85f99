// The PC keyboard from the keys of the window: key words of the BIOS, with the shift flags of the moment.
#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <string_view>

#include "platform/pc/machine.h"

// The BIOS shift flags (0040:0017) that the modifier state stands for; `insert` is the Ins toggle.
uint8_t display_shift_flags(uint16_t modifiers, bool insert);

// What pressing a key gives. `own` says the key was taken here, so the text that the layout makes of it is dropped;
// keys that type a character leave `own` false and arrive through display_text_key.
struct KeyPress {
    bool own = false;
    std::optional<KeyEvent> key;
};
KeyPress display_key_press(SDL_Scancode scancode, SDL_Keycode symbol, uint16_t modifiers, uint8_t shift_flags);

// The PC scan code of the key at this place of the keyboard, or 0.
uint8_t display_scan_code(SDL_Scancode scancode);

// The key word of a typed character (UTF-8 code point) from the physical key `scan` (0 when unknown), or nothing for
// a character that code page 437 lacks.
std::optional<KeyEvent> display_text_key(char32_t character, uint8_t scan, uint8_t shift_flags);
