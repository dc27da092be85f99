// The window's keys as BIOS key words: named keys, the numeric pad under NumLock, Ctrl and Alt, and typed text.
#include "platform/display/keys.h"

#include <gtest/gtest.h>

TEST(WindowKeys, KeyPressesGiveTheirPcKeyWords) {
    constexpr uint16_t none = 0xFFFF;  // taken, but no key
    const struct {
        SDL_Scancode scancode;
        SDL_Keycode symbol;
        uint16_t modifiers;
        uint16_t word;
    } cases[] = {
        {SDL_SCANCODE_A, SDLK_a, KMOD_CTRL, 0x1E01},
        {SDL_SCANCODE_W, SDLK_z, KMOD_CTRL, 0x2C1A},  // the key that shows Z, wherever the layout puts it
        {SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL, 0x1C0A},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE, 0x1C0D},
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_RCTRL, 0x0E7F},
        {SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_CTRL, 0x7300},
        {SDL_SCANCODE_HOME, SDLK_HOME, KMOD_CTRL, 0x7700},
        {SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LSHIFT, 0x4B00},
        {SDL_SCANCODE_F2, SDLK_F2, KMOD_LSHIFT, 0x5500},
        {SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, 0x4400},
        {SDL_SCANCODE_TAB, SDLK_TAB, KMOD_RSHIFT, 0x0F00},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, 0x011B},
        {SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_CTRL, 0x0000},
        {SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_NONE, none},
        // The pad: digits when NumLock and Shift disagree, cursor keys when they agree.
        {SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM, 0x4737},
        {SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NONE, 0x4700},
        {SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM | KMOD_LSHIFT, 0x4700},
        {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_LSHIFT, 0x532E},
        {SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NONE, 0x5200},
        {SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, none},
        {SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_CTRL, 0x7300},
        {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, KMOD_NONE, 0x4A2D},
        {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, KMOD_NUM, 0x352F},
        // Alt gives extended codes without a character.
        {SDL_SCANCODE_X, SDLK_x, KMOD_LALT, 0x2D00},
        {SDL_SCANCODE_1, SDLK_1, KMOD_LALT, 0x7800},
        {SDL_SCANCODE_0, SDLK_0, KMOD_LALT, 0x8100},
        {SDL_SCANCODE_F1, SDLK_F1, KMOD_LALT, 0x6800},
        // Ctrl with a few keys of the main block has control codes; with the others it gives nothing.
        {SDL_SCANCODE_MINUS, SDLK_MINUS, KMOD_CTRL, 0x0C1F},
        {SDL_SCANCODE_2, SDLK_2, KMOD_CTRL, 0x0300},
        {SDL_SCANCODE_1, SDLK_1, KMOD_CTRL, none},
    };
    for (const auto& c : cases) {
        const KeyPress p = display_key_press(c.scancode, c.symbol, c.modifiers, 0x5A);
        EXPECT_TRUE(p.own) << static_cast<int>(c.scancode) << " " << c.modifiers;
        if (c.word == none) {
            EXPECT_FALSE(p.key) << static_cast<int>(c.scancode) << " " << c.modifiers;
            continue;
        }
        ASSERT_TRUE(p.key) << static_cast<int>(c.scancode) << " " << c.modifiers;
        EXPECT_EQ(p.key->word, c.word) << static_cast<int>(c.scancode) << " " << c.modifiers;
        EXPECT_EQ(p.key->shift, 0x5A) << "the flags of the moment go with the key";
    }
}

TEST(WindowKeys, CharacterKeysWaitForTheTextOfTheLayout) {
    const struct {
        SDL_Scancode scancode;
        SDL_Keycode symbol;
        uint16_t modifiers;
    } cases[] = {
        {SDL_SCANCODE_A, SDLK_a, KMOD_NONE},
        {SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE},
        {SDL_SCANCODE_E, SDLK_e, KMOD_MODE},               // AltGr types the layout's third character
        {SDL_SCANCODE_E, SDLK_e, KMOD_LCTRL | KMOD_LALT},  // and so does Ctrl with Alt
    };
    for (const auto& c : cases)
        EXPECT_FALSE(display_key_press(c.scancode, c.symbol, c.modifiers, 0).own) << c.modifiers;
}

TEST(WindowKeys, TypedCharactersBecomeCodePage437WithTheScanCodeOfTheirKey) {
    const struct {
        char32_t character;
        uint8_t scan;
        int word;  // -1: nothing
    } cases[] = {
        {U'a', 0x1E, 0x1E61},      {U'a', 0, 0x1E61},      {U'!', 0x02, 0x0221},  {U'7', 0, 0x0837},
        {U'\u00E9', 0x03, 0x0382},  // é on a French 2
        {U'\u00BD', 0, 0x00AB},    {U'\u2502', 0, 0x00B3}, {U'\u20AC', 0x12, -1}, {U'\r', 0x1C, -1},
    };
    for (const auto& c : cases) {
        const auto k = display_text_key(c.character, c.scan, 0x02);
        if (c.word < 0) {
            EXPECT_FALSE(k) << std::hex << static_cast<uint32_t>(c.character);
            continue;
        }
        ASSERT_TRUE(k) << std::hex << static_cast<uint32_t>(c.character);
        EXPECT_EQ(k->word, c.word) << std::hex << static_cast<uint32_t>(c.character);
        EXPECT_EQ(k->shift, 0x02);
    }
}

TEST(WindowKeys, ShiftFlagsFollowTheBiosLayout) {
    EXPECT_EQ(display_shift_flags(KMOD_RSHIFT, false), 0x01);
    EXPECT_EQ(display_shift_flags(KMOD_LSHIFT | KMOD_NUM, true), 0xA2);
    EXPECT_EQ(display_shift_flags(KMOD_RCTRL | KMOD_LALT | KMOD_CAPS, false), 0x4C);
}
