// Translating the window's keys into BIOS key words. Named keys go through the key names that key scripts use, so a
// key typed in the window and the same key in a script give the same word.
#include "platform/display/keys.h"

#include <array>
#include <string>

#include "platform/pc/keyboard.h"
#include "platform/pc/screen_dump.h"

namespace {

// The bits of the BIOS shift flag byte. Bit 0x10, Scroll Lock, is not tracked.
constexpr uint8_t right_shift = 0x01, left_shift = 0x02, ctrl_flag = 0x04, alt_flag = 0x08, num_lock = 0x20,
                  caps_lock = 0x40, insert_flag = 0x80;

struct NamedKey {
    SDL_Scancode scancode;
    const char* name;
};
// F11 and F12 are absent and so give no key word. Both Enter keys share one name and cannot be
// told apart afterwards.
constexpr NamedKey named_keys[] = {
    {SDL_SCANCODE_RETURN, "Enter"},  {SDL_SCANCODE_KP_ENTER, "Enter"},
    {SDL_SCANCODE_ESCAPE, "Esc"},    {SDL_SCANCODE_BACKSPACE, "Backspace"},
    {SDL_SCANCODE_TAB, "Tab"},       {SDL_SCANCODE_UP, "Up"},
    {SDL_SCANCODE_DOWN, "Down"},     {SDL_SCANCODE_LEFT, "Left"},
    {SDL_SCANCODE_RIGHT, "Right"},   {SDL_SCANCODE_HOME, "Home"},
    {SDL_SCANCODE_END, "End"},       {SDL_SCANCODE_PAGEUP, "PgUp"},
    {SDL_SCANCODE_PAGEDOWN, "PgDn"}, {SDL_SCANCODE_INSERT, "Ins"},
    {SDL_SCANCODE_DELETE, "Del"},    {SDL_SCANCODE_F1, "F1"},
    {SDL_SCANCODE_F2, "F2"},         {SDL_SCANCODE_F3, "F3"},
    {SDL_SCANCODE_F4, "F4"},         {SDL_SCANCODE_F5, "F5"},
    {SDL_SCANCODE_F6, "F6"},         {SDL_SCANCODE_F7, "F7"},
    {SDL_SCANCODE_F8, "F8"},         {SDL_SCANCODE_F9, "F9"},
    {SDL_SCANCODE_F10, "F10"},
};

// The numeric pad: its scan code, its digit with NumLock on and the key it is with NumLock off ("" for none).
struct PadKey {
    SDL_Scancode scancode;
    uint8_t scan;
    char digit;
    const char* name;
};
constexpr PadKey pad_keys[] = {
    {SDL_SCANCODE_KP_7, 0x47, '7', "Home"},     {SDL_SCANCODE_KP_8, 0x48, '8', "Up"},
    {SDL_SCANCODE_KP_9, 0x49, '9', "PgUp"},     {SDL_SCANCODE_KP_4, 0x4B, '4', "Left"},
    {SDL_SCANCODE_KP_5, 0x4C, '5', ""},         {SDL_SCANCODE_KP_6, 0x4D, '6', "Right"},
    {SDL_SCANCODE_KP_1, 0x4F, '1', "End"},      {SDL_SCANCODE_KP_2, 0x50, '2', "Down"},
    {SDL_SCANCODE_KP_3, 0x51, '3', "PgDn"},     {SDL_SCANCODE_KP_0, 0x52, '0', "Ins"},
    {SDL_SCANCODE_KP_PERIOD, 0x53, '.', "Del"},
};

// The grey keys of the pad type the same character whatever NumLock says.
struct PadOperator {
    SDL_Scancode scancode;
    // Scan code in the high byte and character in the low one: 0x4E2B is scan code 4E with '+'.
    uint16_t word;
};
constexpr PadOperator pad_operators[] = {
    {SDL_SCANCODE_KP_PLUS, 0x4E2B},
    {SDL_SCANCODE_KP_MINUS, 0x4A2D},
    {SDL_SCANCODE_KP_MULTIPLY, 0x372A},
    {SDL_SCANCODE_KP_DIVIDE, 0x352F},
};

// Control with a key of the main block that has a control code of its own on the PC.
struct CtrlKey {
    // Matched by the symbol the layout gives, not by the key's position.
    SDL_Keycode symbol;
    uint16_t word;
};
constexpr CtrlKey ctrl_keys[] = {
    {SDLK_2, 0x0300},
    {SDLK_6, 0x071E},
    {SDLK_MINUS, 0x0C1F},
    {SDLK_LEFTBRACKET, 0x1A1B},
    {SDLK_RIGHTBRACKET, 0x1B1D},
    {SDLK_BACKSLASH, 0x2B1C},
    {SDLK_SPACE, 0x3920},
};

// Gives nothing when the key names have no such combination. The flags actually held replace those
// that came with the name.
std::optional<KeyEvent> named(const std::string& prefix, const char* name, uint8_t shift_flags) {
    auto k = pc_key_from_name(prefix + name);
    if (k) k->shift = shift_flags;
    return k;
}

KeyEvent word(uint16_t w, uint8_t shift_flags) {
    return KeyEvent{w, shift_flags};
}

// Alt with a function key, a digit or a letter gives the key's extended code and no character.
std::optional<KeyEvent> alt_key(SDL_Scancode scancode, SDL_Keycode symbol, uint8_t shift_flags) {
    // F1 to F10 run from 0x68 to 0x71, so Alt-F3 is 0x6A00.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10)
        return word(static_cast<uint16_t>((0x68 + (scancode - SDL_SCANCODE_F1)) << 8), shift_flags);
    // 1 to 9 run from 0x78 to 0x80. Zero follows them at 0x81 but comes before 1 among the
    // symbols, so it is handled apart.
    if (symbol >= SDLK_1 && symbol <= SDLK_9)
        return word(static_cast<uint16_t>((0x78 + (symbol - SDLK_1)) << 8), shift_flags);
    if (symbol == SDLK_0) return word(0x8100, shift_flags);
    // Keeps the scan code of the plain letter and clears its character: a, with scan code 1E,
    // gives 0x1E00.
    if (symbol >= SDLK_a && symbol <= SDLK_z) {
        auto k = pc_key_from_name(std::string(1, static_cast<char>(symbol)));
        return word(static_cast<uint16_t>(k->word & 0xFF00), shift_flags);
    }
    return std::nullopt;
}

}  // namespace

// Ctrl and Alt count from either side, while the two Shift keys have separate bits. SDL's
// modifiers carry no insert state, so the caller passes it in.
uint8_t display_shift_flags(uint16_t modifiers, bool insert) {
    uint8_t flags = 0;
    if (modifiers & KMOD_RSHIFT) flags |= right_shift;
    if (modifiers & KMOD_LSHIFT) flags |= left_shift;
    if (modifiers & KMOD_CTRL) flags |= ctrl_flag;
    if (modifiers & KMOD_ALT) flags |= alt_flag;
    if (modifiers & KMOD_NUM) flags |= num_lock;
    if (modifiers & KMOD_CAPS) flags |= caps_lock;
    if (insert) flags |= insert_flag;
    return flags;
}

// The tables are tried in order: pad first, then named keys, then Alt and Ctrl with the main
// block. A result of true without a word marks a key that is recognised but gives nothing. An
// empty result is for keys whose character depends on the layout, the case display_text_key
// covers.
KeyPress display_key_press(SDL_Scancode scancode, SDL_Keycode symbol, uint16_t modifiers, uint8_t shift_flags) {
    const bool ctrl = modifiers & KMOD_CTRL, alt = modifiers & KMOD_ALT, shift = modifiers & KMOD_SHIFT;
    // AltGr (or Ctrl with Alt, as some systems give it) types the layout's third character.
    if ((modifiers & KMOD_MODE) || (ctrl && alt)) return {};
    // Ctrl wins when Shift is held as well.
    const std::string prefix = ctrl ? "Ctrl-" : shift ? "Shift-" : "";

    if (scancode == SDL_SCANCODE_PAUSE) return {true, ctrl ? named("Ctrl-", "Break", shift_flags) : std::nullopt};
    for (const auto& p : pad_operators)
        if (scancode == p.scancode) return {true, word(p.word, shift_flags)};
    for (const auto& p : pad_keys) {
        if (scancode != p.scancode) continue;
        // Shift reverses NumLock: one of the two alone gives the digit, both or neither the
        // navigation key. Pad 7 with NumLock on is 0x4737. Ctrl or Alt always skips the digit.
        if (((modifiers & KMOD_NUM) != 0) != shift && !ctrl && !alt)
            return {true, word(static_cast<uint16_t>(p.scan << 8 | static_cast<uint8_t>(p.digit)), shift_flags)};
        // Pad 5 has no navigation key, so without its digit it gives no word.
        if (!*p.name) return {true, std::nullopt};
        // The Shift prefix is left out, because here Shift has only served to undo NumLock.
        return {true, named(ctrl ? "Ctrl-" : "", p.name, shift_flags)};
    }
    for (const auto& n : named_keys) {
        if (scancode != n.scancode) continue;
        if (alt) {
            // Of the named keys only F1 to F10 have an Alt code here; the others give their plain
            // word, with Alt visible in the flags alone.
            if (auto k = alt_key(scancode, symbol, shift_flags)) return {true, k};
            return {true, named("", n.name, shift_flags)};
        }
        return {true, named(prefix, n.name, shift_flags)};
    }
    // With Alt held no character is typed, even for keys that have no Alt code.
    if (alt) return {true, alt_key(scancode, symbol, shift_flags)};
    if (ctrl) {
        // Letters follow the layout: Ctrl with the key that shows Z is Ctrl-Z wherever it sits.
        if (symbol >= SDLK_a && symbol <= SDLK_z) {
            const char letter = static_cast<char>(symbol - SDLK_a + 'A');
            return {true, named("Ctrl-", std::string(1, letter).c_str(), shift_flags)};
        }
        for (const auto& c : ctrl_keys)
            if (symbol == c.symbol) return {true, word(c.word, shift_flags)};
        // Ctrl with any other key is taken and gives no word.
        return {true, std::nullopt};
    }
    return {};
}

// Gives the PC scan code by the key's position, whatever the layout prints on it. Keys not covered
// give 0, which display_text_key fills in for ASCII characters.
uint8_t display_scan_code(SDL_Scancode scancode) {
    // Letters by their place on the keyboard, A to Z.
    static constexpr uint8_t letters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                            0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                            0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return letters[scancode - SDL_SCANCODE_A];
    // SDL numbers the digit row 1 to 9 and then 0, as the PC does, so 0 comes out as 0x02 + 9 =
    // 0x0B.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0)
        return static_cast<uint8_t>(0x02 + (scancode - SDL_SCANCODE_1));
    switch (scancode) {
        case SDL_SCANCODE_SPACE:
            return 0x39;
        case SDL_SCANCODE_MINUS:
            return 0x0C;
        case SDL_SCANCODE_EQUALS:
            return 0x0D;
        case SDL_SCANCODE_LEFTBRACKET:
            return 0x1A;
        case SDL_SCANCODE_RIGHTBRACKET:
            return 0x1B;
        // SDL has two codes for this key, depending on the keyboard, and the PC has one.
        case SDL_SCANCODE_BACKSLASH:
        case SDL_SCANCODE_NONUSHASH:
            return 0x2B;
        case SDL_SCANCODE_SEMICOLON:
            return 0x27;
        case SDL_SCANCODE_APOSTROPHE:
            return 0x28;
        case SDL_SCANCODE_GRAVE:
            return 0x29;
        case SDL_SCANCODE_COMMA:
            return 0x33;
        case SDL_SCANCODE_PERIOD:
            return 0x34;
        case SDL_SCANCODE_SLASH:
            return 0x35;
        case SDL_SCANCODE_NONUSBACKSLASH:
            return 0x56;
        default:
            return 0;
    }
}

// Turns a typed Unicode character into a key word with its code page 437 code. Characters outside
// that code page give nothing.
std::optional<KeyEvent> display_text_key(char32_t character, uint8_t scan, uint8_t shift_flags) {
    // Built once, on the first call, and kept for later ones.
    static const std::array<char32_t, 256> unicode = [] {
        std::array<char32_t, 256> table{};
        for (int i = 0; i < 256; ++i) table[i] = cp437_to_unicode(static_cast<uint8_t>(i));
        return table;
    }();
    // Control characters are refused here; keys such as Enter and Tab get their words from
    // display_key_press.
    if (character < 0x20 || character == 0x7F) return std::nullopt;
    // ASCII keeps its own code. The rest is searched for in the upper half only: é, U+00E9, is
    // found at 0x82.
    int code = -1;
    if (character < 0x7F)
        code = static_cast<int>(character);
    else
        for (int i = 0x80; i < 256 && code < 0; ++i)
            if (unicode[i] == character) code = i;
    if (code < 0) return std::nullopt;
    // Without a scan code, an ASCII character borrows that of the key that types it; codes from
    // 0x80 up keep 0. For a, scan code 1E gives the word 0x1E61.
    if (!scan && code < 0x80) scan = static_cast<uint8_t>(pc_key_from_char(static_cast<char>(code)).word >> 8);
    return KeyEvent{static_cast<uint16_t>(scan << 8 | code), shift_flags};
}
