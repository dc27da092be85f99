// Each of the four font file kinds, cut short and with bytes changed, loaded and drawn with in every direction,
// rotation and magnification: a font either loads or leaves its slot empty, and drawing with it stays in memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "damage_folder.h"
#include "graphics/draw/draw.h"
#include "graphics/fonts/fonts.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/modes.h"

namespace {

using namespace damage;

constexpr uint8_t key[14] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
constexpr const char key_text[] = "112233445566778899AABBCCDDEE";

// 26 glyphs from 'A', 8 x 8, one byte a row, each glyph's rows its letter's bits.
std::string letter_glyphs(size_t bytes_per_glyph) {
    std::string g;
    for (int c = 0; c < 26; ++c)
        for (size_t r = 0; r < bytes_per_glyph; ++r) g += static_cast<char>(('A' + c) ^ (r * 37));
    return g;
}

std::string plain_font() {
    std::string f(109, '\0');
    f[0] = 6, f[1] = 26, f[2] = 'A', f[3] = 1, f[4] = 8, f[5] = 8, f[6] = 1, f[8] = 8, f[10] = 4, f[11] = 1;
    for (int i = 0; i < 26; ++i) f[13 + i] = static_cast<char>(3 + i % 6);
    return f + letter_glyphs(8);
}

std::string scrambled_font() {
    std::string f = plain_font();
    for (size_t i = 109; i < f.size(); ++i) f[i] = static_cast<char>(f[i] ^ key[(i - 109) % 14]);
    return f;
}

std::string set_font() {
    std::string f(344, '\0');
    f[15] = 7, f[16] = 26, f[17] = 'A' - 32, f[18] = 1, f[19] = 8, f[20] = 8, f[21] = 1, f[22] = 4, f[23] = 1;
    for (int i = 0; i < 26; ++i) f[59 + i] = static_cast<char>(2 + i % 7);
    return f + letter_glyphs(8);
}

// A packed font: 8 bytes a glyph, 8 wide, one band, 26 glyphs; each glyph one column and a run of seven empty
// ones, then the widths.
std::string packed_font() {
    std::string decoded = {8, 0, 8, 1, 26, 0, 2, 0};
    for (int c = 0; c < 26; ++c) decoded += std::string{static_cast<char>(0xC0 | c), 'U', 7, 0};
    for (int c = 0; c < 26; ++c) decoded += static_cast<char>(3 + c % 5);
    std::string raw;
    for (size_t i = 0; i < decoded.size(); ++i) raw += static_cast<char>(decoded[i] ^ key[i % 14]);
    return raw;
}

// Draws every letter in each direction and rotation, at two magnifications, over the screen's edges too.
void draw_everything(int slot) {
    for (int magnification : {1, 3}) {
        gfx_state.fonts[static_cast<size_t>(slot)].x_mag = static_cast<int16_t>(magnification);
        gfx_state.fonts[static_cast<size_t>(slot)].y_mag = static_cast<int16_t>(magnification);
        for (int direction = 0; direction < 8; ++direction)
            for (int rotation : {0, 2, 4, 6}) {
                int16_t end_x, end_y;
                gfx_text_core(slot, "ABCDEFGHIJKLMNOPQRSTUVWXYZ@[", 5 + direction * 40, 2 + rotation * 40, direction, 1,
                              rotation, end_x, end_y, 0);
                gfx_text_extent(slot, "AZ", direction, 2);
            }
    }
    gfx_text_at(slot, "HELLO", 1, 700, 340);
    gfx_text_at_vertical(slot, "HELLO", 1, 10, 340);
    gfx_blit_text(slot, "QUICK", 5, 600, 20, 1);
    for (int g = -1; g < 30; ++g) gfx_glyph_byte(slot, g, 3, 0);
}

TEST(DamagedFonts, EachKindEitherLoadsOrLeavesTheSlotEmptyAndDrawsInBounds) {
    setenv("KRN_FONT_KEY", key_text, 1);
    const struct {
        const char* name;
        std::string bytes;
    } fonts[] = {{"LETTERS.GEN", plain_font()},
                 {"LETTERS.SMS", scrambled_font()},
                 {"LETTERS.SET", set_font()},
                 {"LETTERS.FYI", packed_font()}};
    TestMachine machine;
    TempFolder folder;
    for (const auto& f : fonts) {
        for (const bool ega : {false, true}) {
            gfx_reset_state();
            if (ega) {
                gfx_select_ega_driver();
                gfx_set_mode(16, 0, 0);
            } else {
                gfx_select_hercules_driver(2);
                gfx_set_mode(20, 0, 0);
            }
            // The intact font loads: the damaged ones are measured against it.
            folder.write(f.name, f.bytes);
            char name[32];
            std::strcpy(name, f.name);
            ASSERT_EQ(gfx_font_load(1, name), 0) << f.name;
            draw_everything(1);
            gfx_font_unload(1);
            for (const Damage& d : damaged_versions(f.bytes, 3 * scale())) {
                folder.write(f.name, d.bytes);
                std::strcpy(name, f.name);
                const int loaded = gfx_font_load(1, name);
                if (loaded == 0) {
                    draw_everything(1);
                    EXPECT_EQ(gfx_font_unload(1), 0) << f.name << " " << d.name;
                } else {
                    EXPECT_LT(loaded, 0) << f.name << " " << d.name;
                    EXPECT_EQ(gfx_state.fonts[1].glyphs, nullptr) << f.name << " " << d.name;
                }
            }
        }
    }
    unsetenv("KRN_FONT_KEY");
}

}  // namespace
