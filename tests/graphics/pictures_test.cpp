// Every primitive drawn once in each graphics mode. The pictures are written as PNG files when KRN_GFX_PICTURES
// names a folder, for looking at them.
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/fonts/fonts.h"
#include "graphics/images/images.h"
#include "graphics/mouse/mouse.h"
#include "graphics_fixture.h"
#include "platform/pc/graphics_text.h"
#include "platform/pc/screen_dump.h"

namespace {

void draw_everything(int colours) {
    const int w = gfx_state.width, h = gfx_state.height;
    // The monochrome EGA mode shows planes 0 and 2 only: its colours are 1, 4 and 5.
    static constexpr int mono[3] = {1, 4, 5};
    auto c = [&](int i) {
        if (gfx_state.mode == 15) return mono[i % 3];
        return colours == 2 ? 1 : colours == 4 ? 1 + i % 3 : 1 + i % 15;
    };
    char rom[] = "IBMROM";
    char big[] = "EGA8X14";
    gfx_font_load(0, rom);
    gfx_font_load(1, big);
    gfx_rectangle(0, 0, w - 1, h - 1, c(14), 0, -1);
    gfx_text_at(0, "Pixels lines boxes", c(14), 8, 12);
    for (int i = 0; i < 40; ++i) gfx_put_pixel(8 + 2 * i, 20 + (i % 4), c(i));
    // Fans of plain lines, wide lines and dashed lines.
    for (int i = 0; i <= 8; ++i) gfx_draw_line(10, 30, 10 + i * 12, 90, c(i));
    gfx_set_line_width(3);
    gfx_draw_line_styled(120, 30, 140, 90, c(3));
    gfx_draw_line_styled(150, 30, 210, 50, c(4));
    gfx_set_line_width(1);
    gfx_set_line_style(0xF0F0);
    gfx_draw_line_styled(120, 95, 210, 60, c(5));
    gfx_set_line_style(-1);
    // Clipped lines through a clip box, with the box outlined.
    gfx_rectangle(220, 30, 290, 90, c(6), 0, -1);
    gfx_set_clip_rect(221, 31, 289, 89);
    gfx_clip_on();
    for (int i = 0; i < 6; ++i) gfx_draw_line_styled(200, 20 + i * 15, 320, 100 - i * 10, c(7 + i));
    gfx_clip_off();
    // Filled, wide and hatched boxes.
    gfx_rectangle(10, 100, 50, 130, c(9), 1, -1);
    gfx_set_line_width(4);
    gfx_rectangle(70, 104, 100, 126, c(10), 0, -1);
    gfx_set_line_width(1);
    gfx_state.pens[1] = {static_cast<int16_t>(c(11)), 1};
    gfx_state.pens[2] = {static_cast<int16_t>(c(12)), 2};
    for (int s = 0; s < 5; ++s) {
        gfx_state.patterns[s] = {static_cast<int16_t>(s), {1, 2, 0, 0, 0}, 0};
        gfx_state.hatch_spacing = s < 2 ? 3 : 1;
        gfx_rectangle(120 + s * 38, 100, 150 + s * 38, 130, c(13), 0, s);
    }
    // Text in the directions, rotated and magnified, on a background.
    gfx_text_at(1, "EGA 8x14", c(2), 100, 150);
    gfx_set_text_background(c(1));
    gfx_text_at(0, "boxed", c(14), 100, 165);
    gfx_set_text_background(-1);
    gfx_text_at_vertical(0, "DOWN", c(3), w - 20, 20);
    gfx_move_to(w - 40, 150);
    gfx_draw_string(0, "UP", 3, c(4), 0);
    gfx_move_to(w - 100, 60);
    gfx_draw_string(0, "right", 1, c(5), 0);
    gfx_move_to(w - 160, 120);
    gfx_draw_string(0, "diag", 6, c(6), 0);
    for (int r = 0; r < 8; r += 2) gfx_draw_glyph(0, 'R', 170 + r * 6, 165, c(7), r);
    gfx_state.fonts[0].x_mag = 2, gfx_state.fonts[0].y_mag = 2;
    gfx_text_at(0, "x2", c(8), 240, 168);
    gfx_state.fonts[0].x_mag = 1, gfx_state.fonts[0].y_mag = 1;
    // An image copied and put back in each operation.
    std::vector<uint8_t> image(static_cast<size_t>(gfx_image_size(10, 100, 50, 130)));
    gfx_get_image(10, 100, 50, 130, image);
    for (int op = 0; op < 5; ++op) gfx_put_image(10 + op * 12, 136 + op * 2, image, op);
    // A rubber-band line moved once and left standing; XOR text and pixels off the screen.
    gfx_rubber_band_line(0, h - 1, w / 2, h / 2, c(3));
    gfx_rubber_band_line(0, h - 1, w / 2, h - 30, c(3));
    gfx_put_pixel(w + 5, 10, c(1));
    gfx_draw_line(w - 20, h - 10, w + 50, h + 30, c(1));
}

}  // namespace

using Pictures = GraphicsTest;

TEST_F(Pictures, EveryPrimitiveInEveryMode) {
    const int modes[] = {4, 6, 14, 15, 16, 20};
    const char* folder = std::getenv("KRN_GFX_PICTURES");
    for (int mode : modes) {
        gfx_reset_state();
        if (mode == 20)
            hercules();
        else if (mode <= 6)
            cga(mode);
        else
            ega(mode);
        draw_everything(gfx_state.colours);
        const Picture p = pc_render();
        EXPECT_EQ(p.width, gfx_state.width) << mode;
        EXPECT_EQ(pc_picture_text_row(p, 12 - 6, 8).substr(1, 18), "Pixels lines boxes") << mode;
        if (folder) pc_write_png(p, std::string(folder) + "/mode" + std::to_string(mode) + ".png");
        gfx_rubber_band_erase();
    }
}
