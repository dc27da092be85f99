// The one state of the graphics library: mode, driver routines, clip and world settings, fonts, pens and hatches.
// Every routine of the library reads and writes it; nothing else keeps drawing state.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The caller's copy of the state that gfx_get_state fills, in this order.
struct GfxSnapshot {
    int16_t mode, width, height, colours;
    int16_t world_on, world_x1, world_y1, world_x2, world_y2;
    int16_t dev_x1, dev_y1, dev_x2, dev_y2;
    int16_t clip_on, clip_x1, clip_y1, clip_x2, clip_y2;
    int16_t write_mode, line_width, line_style, bytes_per_line, bits_per_pixel, planes;
};

// The routines of a screen driver and the slots of an output device (plotter or other), in table order.
struct GfxDriverTable {
    void (*pixel)(int x, int y, int colour) = nullptr;
    void (*styled_line)(int x1, int y1, int x2, int y2, int colour) = nullptr;
    void (*sloped_line)(int x1, int y1, int x2, int y2, int colour) = nullptr;
    void (*diagonal_line)(int x1, int y1, int x2, int y2, int colour) = nullptr;
    void (*device_pixel)(int x, int y, int colour) = nullptr;
    void (*device_line)(int x1, int y1, int x2, int y2, int colour) = nullptr;
    void (*spare_1)() = nullptr;
    void (*device_clip)(int flag, int x1, int y1, int x2, int y2) = nullptr;
    void (*vertical_line)(int x, int y1, int y2, int colour) = nullptr;    // y1 <= y2
    void (*horizontal_line)(int x1, int x2, int y, int colour) = nullptr;  // x1 <= x2
    uint16_t (*pixel_address)(int x, int y) = nullptr;  // offset of the pixel's byte in the video segment
    void (*spare_2)() = nullptr;
    void (*spare_3)() = nullptr;
    void (*plotter_char)(int colour, int ch, int x, int y, int rotation) = nullptr;
    void (*plotter_direction)(int direction) = nullptr;
    void (*plotter_move_to)(int x, int y) = nullptr;
    void (*spare_4[6])() = {};
    int (*device_write_mode)(int mode) = nullptr;
};

// One loaded bitmap font. A glyph is stored row by row from the top, bytes_per_row bytes a row, leftmost pixel in
// the most significant bit; glyph g starts at g x bytes_per_glyph. The baseline lies `ascent` rows below the top.
struct FontSlot {
    uint8_t ascent = 0, count = 0, first_char = 0, proportional = 0, cell_width = 0, cell_height = 0;
    uint16_t bytes_per_row = 0, bytes_per_glyph = 0;
    uint8_t space_advance = 0, h_gap = 0, v_gap = 0, spare = 0;
    uint8_t widths[96] = {};
    const uint8_t* glyphs = nullptr;  // null: the slot is empty
    uint8_t font_type = 0, spare_2 = 0;
    int16_t x_mag = 1, y_mag = 1;
    // A multi-table font (type 20): glyph offset in 16-byte units, width, x offset, bytes a row, height, y offset.
    const int16_t* tables[6] = {};
    size_t glyph_bytes = 0;  // how many bytes lie behind `glyphs`; reads beyond them see blank rows
};

constexpr int font_type_multi_table = 20;

struct GfxPen {
    int16_t colour = 0, thickness = 0;  // thickness in units of the line width
};

// A fill pattern: style 0 rising "/", 1 falling "\", 2 horizontal bands, 3 vertical bands, other values solid;
// up to five pen numbers used in turn, a 0 ending the list.
struct HatchPattern {
    int16_t style = 0;
    int8_t pens[5] = {};
    uint8_t spare = 0;
};
static_assert(sizeof(HatchPattern) == 8);

struct PlotterChannel {
    int16_t to_file = 0;  // 1: bytes go to the DOS file `handle`
    int16_t handle = 0;
};

constexpr int gfx_pen_count = 128;

struct GfxState {
    int16_t saved_clip = -1;
    int16_t mode = 0;
    int16_t write_mode = 0;  // 0 replace, 1 XOR
    int16_t clip_on = 0;
    int16_t clip_x1 = 0, clip_y1 = 0, clip_x2 = 0, clip_y2 = 0;
    int16_t device_class = 0;    // 0 screen, 1 plotter
    int16_t device_subtype = 0;  // not 0: pixels and lines go to the device slots
    uint16_t screen_seg = 0xB800;
    GfxDriverTable drivers;
    int16_t pen_down = 0;
    int16_t hatch_spacing = 1;
    std::array<FontSlot, 8> fonts;
    int16_t cur_x = 0, cur_y = 0;
    std::array<GfxPen, gfx_pen_count> pens;
    std::array<HatchPattern, 16> patterns;
    PlotterChannel plotter;
    const uint8_t* rom_font_ptr = nullptr;
    int16_t blit_end_y = 0, blit_end_x = 0;
    int16_t world_x1 = 0, world_y1 = 0, world_x2 = 0, world_y2 = 0;
    int16_t dev_x1 = 0, dev_y1 = 0, dev_x2 = 0, dev_y2 = 0;
    int16_t world_on = 0;
    uint8_t palette[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    int16_t fast_text = 1;
    int16_t mode_ready = 0;
    uint8_t svga_bank = 0;
    int16_t width = 0, height = 0;
    int16_t colours = 0;
    int16_t line_width = 1;
    int16_t line_style = -1;  // 0xFFFF: solid
    int16_t serial_port = 0;
    int (*mode_init)(int mode, int a, int b) = nullptr;
    int (*world_hook)(int x, int y, int16_t& x_out, int16_t& y_out) = nullptr;
    int (*read_pixel)(int x, int y) = nullptr;
    int (*get_image)(int x1, int y1, int x2, int y2, std::span<uint8_t> image) = nullptr;
    int (*put_image)(int x, int y, std::span<const uint8_t> image, int op) = nullptr;
    int (*save_screen)(const char* name, int page) = nullptr;
    int (*restore_screen)(const char* name, int page) = nullptr;
    int16_t text_bg = -1;
    int16_t char_bg = 1;
    int16_t font_source = 0;
    int16_t bytes_per_line = 80;
    int16_t bits_per_pixel = 1;
    int16_t planes = 4;
    int16_t printer_port = 0;

    // Beside the slots: 1 = the glyphs are ROM or BIOS tables, never freed; and the memory of file fonts.
    int16_t rom_flags[8] = {};
    std::array<std::vector<uint8_t>, 8> font_memory;
    std::array<std::array<std::vector<int16_t>, 6>, 8> font_tables;
};

extern GfxState gfx_state;

// Back to the state of a program that has not drawn yet (tests).
void gfx_reset_state();

int gfx_get_state(GfxSnapshot& snapshot);
