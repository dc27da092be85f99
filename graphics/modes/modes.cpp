// Setting graphics modes: the accepted mode list, driver selection, the three mode initialisers, palette and border,
// the Hercules card's own programming, the bank registers of the banked modes, and the chart screens' start.
#include "graphics/modes/modes.h"

#include <cstring>

#include "common/device/device.h"
#include "graphics/draw/draw.h"
#include "graphics/drivers/drivers.h"
#include "graphics/fonts/fonts.h"
#include "graphics/images/images.h"
#include "graphics/modes/gfx_state.h"
#include "platform/pc/machine.h"
#include "platform/pc/memory_map.h"

namespace {

// Selecting a driver fills gfx_state with an adapter's routines, segment and mode initialiser;
// gfx_set_mode then checks the number and calls that initialiser, which sets the geometry and
// programs the hardware. The driver must therefore be selected first, otherwise a graphics mode is
// only recorded as a number. gfx_start_graphics performs both steps for a chart screen and then
// loads its font. Palette, border and BIOS modes go through video interrupt 0x10, while the
// Hercules switch and the bank selection write to the ports themselves.
constexpr int accepted_modes[] = {4,  5,  6,  13, 14,  15,  16,  17,  18,  19,  20,  40,  41, 46,
                                  47, 48, 55, 56, 64,  65,  66,  80,  84,  88,  92,  93,  94, 95,
                                  96, 97, 98, 99, 100, 101, 102, 103, 105, 106, 116, 121, 126};

constexpr uint8_t default_palette[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// The results come back into the local registers and are dropped, so callers never learn whether
// the BIOS refused a request.
void video_call(int ah, int al, int bh, int bl) {
    IntRegs r{};
    r.ah = static_cast<int16_t>(ah), r.al = static_cast<int16_t>(al);
    r.bh = static_cast<int16_t>(bh), r.bl = static_cast<int16_t>(bl);
    sys_interrupt(0x10, r, r);
}

// Needs the width and height from set_geometry first. The bounds are inclusive: 640 x 200 gives 0
// to 639 and 0 to 199.
void set_device_bounds() {
    GfxState& g = gfx_state;
    g.dev_x1 = 0, g.dev_y1 = 0;
    g.dev_x2 = static_cast<int16_t>(g.width - 1), g.dev_y2 = static_cast<int16_t>(g.height - 1);
}

// The values must agree with each other, as bytes a line = width x bits / 8 for one plane: 320
// pixels of 2 bits take 80 bytes.
void set_geometry(int bytes_per_line, int planes, int bits, int width, int height) {
    GfxState& g = gfx_state;
    g.bytes_per_line = static_cast<int16_t>(bytes_per_line);
    g.planes = static_cast<int16_t>(planes);
    g.bits_per_pixel = static_cast<int16_t>(bits);
    g.width = static_cast<int16_t>(width), g.height = static_cast<int16_t>(height);
}

// Only the image routines depend on the memory layout; the screen file routines look up the mode
// themselves when they run.
void install_screen_routines(bool planar) {
    GfxState& g = gfx_state;
    g.get_image = planar ? gfx_get_image_planar : gfx_get_image_packed;
    g.put_image = planar ? gfx_put_image_planar : gfx_put_image_packed;
    g.save_screen = gfx_save_screen_file;
    g.restore_screen = gfx_restore_screen_file;
}

void styled_line_slot(int x1, int y1, int x2, int y2, int colour) {
    gfx_draw_line_styled(x1, y1, x2, y2, colour);
}

// The Hercules CRT controller registers 0-11 for text and for graphics.
constexpr uint8_t herc_text_crtc[12] = {97, 80, 82, 15, 25, 6, 25, 25, 2, 13, 11, 12};
constexpr uint8_t herc_graphics_crtc[12] = {53, 45, 46, 7, 91, 2, 87, 87, 2, 3, 0, 0};

}  // namespace

bool gfx_mode_accepted(int mode) {
    // Numbers from 128 up are the same modes with bit 7 set, so 144 is accepted as 16. Text modes
    // are not in the list and give false.
    const int plain = mode % 128;
    for (int m : accepted_modes)
        if (m == plain) return true;
    return false;
}

int gfx_set_mode(int mode, int a, int b) {
    GfxState& g = gfx_state;
    if (mode < 4 || mode == 7) {
        // The BIOS alone cannot take a Hercules card out of graphics, so leaving that mode goes
        // through the initialiser, which reprograms the card before it calls the BIOS.
        if (g.mode == gfx_mode::hercules || g.mode == gfx_mode::ibm_8514) {
            if (g.mode_init) g.mode_init(mode, a, b);
        } else {
            gfx_bios_set_mode(mode);
        }
        g.mode_ready = 0;
    } else {
        // A refused number returns before the state or the hardware has changed.
        if (!gfx_mode_accepted(mode)) return -1;
        if (g.mode_init) g.mode_init(mode, a, b);
    }
    // The mode is stored last, so an initialiser still sees the previous one in gfx_state;
    // gfx_set_border depends on that value.
    g.mode = static_cast<int16_t>(mode);
    return 0;
}

// Fills in the state only; the hardware changes when a mode is set. Class and subtype 0 send
// output back to the screen after a plotter was in use.
void gfx_select_ega_driver() {
    GfxState& g = gfx_state;
    g.device_class = 0, g.device_subtype = 0;
    g.screen_seg = 0xA000;
    g.bytes_per_line = 80;
    g.drivers.pixel = ega_pixel;
    g.drivers.styled_line = styled_line_slot;
    g.drivers.sloped_line = ega_sloped_line;
    g.drivers.diagonal_line = ega_diagonal_line;
    g.drivers.vertical_line = ega_vertical_line;
    g.drivers.horizontal_line = ega_horizontal_line;
    g.drivers.pixel_address = ega_pixel_address;
    g.mode_init = gfx_init_ega_mode;
    g.read_pixel = ega_read_pixel;
}

int gfx_select_hercules_driver(int config) {
    GfxState& g = gfx_state;
    g.device_class = 0, g.device_subtype = 0;
    g.screen_seg = 0xB000;
    g.bytes_per_line = 90;
    g.drivers.pixel = hercules_pixel;
    g.drivers.styled_line = styled_line_slot;
    g.drivers.sloped_line = hercules_sloped_line;
    g.drivers.diagonal_line = hercules_diagonal_line;
    g.drivers.vertical_line = hercules_vertical_line;
    g.drivers.horizontal_line = hercules_horizontal_line;
    g.drivers.pixel_address = hercules_pixel_address;
    g.mode_init = gfx_init_hercules_mode;
    g.read_pixel = hercules_read_pixel;
    // Port 0x3BF is the card's configuration switch: bit 0 permits graphics, bit 1 the upper 32 KB
    // of its memory. Config 2, which gfx_start_graphics passes, becomes 3. The value is also the
    // return value, so a non-zero result is no error.
    const uint8_t value = config == 0 ? 0 : config == 1 ? 1 : 3;
    pc_port_out(0x3BF, value);
    return value;
}

void gfx_select_cga_driver() {
    GfxState& g = gfx_state;
    g.device_class = 0, g.device_subtype = 0;
    g.screen_seg = 0xB800;
    g.bytes_per_line = 80;
    g.drivers.pixel = cga_pixel;
    g.drivers.styled_line = styled_line_slot;
    // These slots are cleared so that no routine of a previously selected driver stays behind. The
    // pixel reader is left to gfx_init_cga_mode, because it depends on the number of colours.
    g.drivers.sloped_line = nullptr;
    g.drivers.diagonal_line = nullptr;
    g.drivers.vertical_line = cga_vertical_line;
    g.drivers.horizontal_line = cga_horizontal_line;
    g.drivers.pixel_address = cga_pixel_address;
    g.mode_init = gfx_init_cga_mode;
}

int gfx_init_ega_mode(int mode, int border, int background) {
    GfxState& g = gfx_state;
    g.fast_text = 1;
    // Stays 0 unless one of the four modes below is set, so a number that falls through to the
    // default leaves it 0, although the palette, colours and routines have changed by then.
    g.mode_ready = 0;
    std::memcpy(g.palette, default_palette, sizeof g.palette);
    g.colours = 16;
    g.read_pixel = ega_read_pixel;
    install_screen_routines(true);
    // Every EGA mode has four planes of one bit, also after a CGA or Hercules mode changed those values.
    switch (mode) {
        case 13:
            // The border goes to the overscan register before the mode is stored, so it only holds when the
            // screen was in mode 13 already.
            gfx_set_border(border);
            set_geometry(40, 4, 1, 320, 200);
            break;
        case 14:
            set_geometry(80, 4, 1, 640, 200);
            break;
        case 15:
            g.colours = 4;
            set_geometry(80, 4, 1, 640, 350);
            break;
        case 16:
            set_geometry(80, 4, 1, 640, 350);
            break;
        default:
            return 0;
    }
    set_device_bounds();
    gfx_bios_set_mode(mode);
    g.mode_ready = 1;
    // Follows the mode set, because the BIOS loads its default palette with a mode. A background
    // outside 0 to 63 is refused there, and that result is not passed on.
    gfx_set_palette_reg(0, background);
    return 0;
}

int gfx_init_cga_mode(int mode, int palette, int background) {
    GfxState& g = gfx_state;
    g.fast_text = 1;
    g.mode_ready = 0;
    install_screen_routines(false);
    // The colour select register lies 5 above the CRT controller's index port: 0x3D4 gives 0x3D9.
    const uint16_t colour_select = static_cast<uint16_t>(pc_peek_word(0x40, bda::crtc_port) + 5);
    // Bit 7 is removed only for the comparisons; the BIOS calls below still receive it.
    const int plain = mode & 0x7F;
    if (plain == 6) {
        g.read_pixel = cga_read_pixel_2;
        g.colours = 2;
        set_geometry(80, 1, 1, 640, 200);
        gfx_bios_set_mode(mode);
        // Palette 0 would draw black on black, so it stands for 7, white.
        if (palette == 0) palette = 7;
        video_call(0x0B, 0, 1, palette);
        gfx_set_palette_reg(1, palette);
        pc_port_out(colour_select, static_cast<uint8_t>(palette));
    } else if (plain == 4 || plain == 5) {
        g.read_pixel = cga_read_pixel_4;
        g.colours = 4;
        set_geometry(80, 1, 2, 320, 200);
        // Palettes 4 and up use BIOS mode 5 instead, and bit 7 is carried over: mode 0x84 with
        // palette 5 becomes 0x85.
        gfx_bios_set_mode(palette < 4 ? mode : (5 | (mode & 0x80)));
        video_call(0x0B, 0, 0, background);
        // The palette number picks the BIOS palette, the colour select bits and the three palette registers.
        struct Row {
            int bios, added, r1, r2, r3;
        };
        Row row;
        switch (palette) {
            case 1:
                row = {0, 16, 50, 20, 62};
                break;
            case 2:
                row = {1, 32, 3, 5, 7};
                break;
            case 3:
                row = {1, 48, 27, 61, 63};
                break;
            case 4:
            case 6:
                // A BIOS number of -1 skips the palette call below; the registers alone then set
                // the colours.
                row = {-1, 0, 3, 4, 7};
                break;
            case 5:
            case 7:
                row = {-1, 16, 27, 20, 63};
                break;
            default:
                row = {0, 0, 2, 4, 6};
        }
        if (row.bios >= 0) video_call(0x0B, 0, 1, row.bios);
        gfx_set_palette_reg(1, row.r1);
        gfx_set_palette_reg(2, row.r2);
        gfx_set_palette_reg(3, row.r3);
        gfx_set_palette_reg(0, background);
        // The background fills the low bits, and the added part sets bit 4 for intensity and bit 5
        // for the palette. Background 1 with palette 3 gives 1 + 48 = 49. The same value goes to
        // the BIOS data area, which would otherwise keep an outdated copy.
        const int select = background + row.added;
        pc_port_out(colour_select, static_cast<uint8_t>(select));
        pc_poke_word(0x40, bda::cga_palette, static_cast<uint16_t>(select));
    } else {
        return 0;
    }
    set_device_bounds();
    return 0;
}

int gfx_init_hercules_mode(int mode, int, int) {
    GfxState& g = gfx_state;
    g.fast_text = 1;
    // Reached when gfx_set_mode leaves the Hercules mode: the card returns to text timing first,
    // then the BIOS sets the requested mode.
    if (mode != gfx_mode::hercules) {
        gfx_hercules_switch(0);
        gfx_bios_set_mode(mode);
        g.mode_ready = 0;
        return 0;
    }
    install_screen_routines(false);
    g.colours = 2;
    set_geometry(90, 1, 1, 720, 348);
    gfx_hercules_switch(1);
    // No BIOS call sets this mode, so the BIOS mode byte is written directly; the library's own
    // number is stored by gfx_set_mode afterwards.
    pc_poke(0x40, bda::video_mode, 6);
    set_device_bounds();
    g.mode_ready = 1;
    return 0;
}

void gfx_hercules_switch(int graphics) {
    Machine& m = pc_machine();
    // Bit 3 of the mode control port turns the picture on. It is left out here and added only at
    // the end, 0x02 becoming 0x0A, so the screen stays dark while the timing changes and the
    // memory is filled.
    pc_port_out(0x3B8, graphics ? 0x02 : 0x20);
    const uint8_t* regs = graphics ? herc_graphics_crtc : herc_text_crtc;
    for (int i = 0; i < 12; ++i) {
        pc_port_out(0x3B4, static_cast<uint8_t>(i));
        pc_port_out(0x3B5, regs[i]);
    }
    if (graphics) {
        std::memset(m.low_video, 0, 16384 * 2);
    } else {
        // Text memory gets 2000 cells, 80 x 25, each a space with the normal attribute 7.
        for (int i = 0; i < 2000; ++i) m.low_video[2 * i] = 0x20, m.low_video[2 * i + 1] = 0x07;
    }
    pc_port_out(0x3B8, graphics ? 0x0A : 0x28);
    pc_touch_screen();
}

int gfx_set_palette_reg(int reg, int value) {
    // Both numbers are checked before the table is written, so a refused call leaves
    // gfx_state.palette and the hardware as they were.
    if (reg < 0 || reg > 15 || value < 0 || value > 63) return -1;
    gfx_state.palette[reg] = static_cast<uint8_t>(value);
    video_call(0x10, 0x00, value, reg);
    return 0;
}

int gfx_set_border(int colour) {
    if (gfx_state.mode != 13) return -1;
    video_call(0x10, 0x01, colour, 0);
    return 0;
}

void gfx_bios_set_mode(int mode) {
    // The mask keeps bit 7, which asks the BIOS not to clear the video memory: 144 is sent as
    // 0x90.
    video_call(0x00, mode & 0xFF, 0, 0);
}

uint16_t gfx_svga_set_bank(int row, int column) {
    GfxState& g = gfx_state;
    // With 1024 bytes a line, row 100 and column 10 give 102410: in modes 102 and 103 that is bank
    // 1, address 36874.
    const uint32_t offset = static_cast<uint32_t>(row) * static_cast<uint16_t>(g.bytes_per_line) + column;
    if (g.mode == 102 || g.mode == 103) {
        const uint8_t bank = static_cast<uint8_t>(offset >> 16);
        // The ports are slow, so they are written only when the bank changes. The remembered
        // number must match the card: code that switches banks by another route has to update
        // svga_bank as well.
        if (bank != g.svga_bank) {
            g.svga_bank = bank;
            pc_port_out(0x3C4, 0xF9);
            pc_port_out(0x3C5, bank & 1);
            const uint8_t misc = pc_port_in(0x3CC);
            // Bit 1 of the bank moves to bit 5 of the miscellaneous output register, which is read
            // first so that its other bits survive.
            pc_port_out(0x3C2, static_cast<uint8_t>((misc & ~0x20) | ((bank & 2) << 4)));
            pc_port_out(0x3C4, 0xF6);
            const uint8_t old = pc_port_in(0x3C5);
            const int high = (bank >> 2) & 3;
            // Bits 2 and 3 of the bank are written twice, into bits 0-1 and 2-3: bank 4 gives 1
            // and stores 0x05 in the low half.
            pc_port_out(0x3C5, static_cast<uint8_t>((old & 0xF0) | high | (high << 2)));
        }
        return static_cast<uint16_t>(offset & 0xFFFF);
    }
    // The other banked modes work in steps of 4 KB: offset 10000 gives bank 2 and address 1808.
    // The ports are written on every call here, as no bank is remembered.
    const int bank = static_cast<int>(offset / 4096);
    pc_port_out(0x3CE, 0x0F);
    pc_port_out(0x3CF, 5);
    pc_port_out(0x3CE, 9);
    pc_port_out(0x3CF, static_cast<uint8_t>(bank));
    pc_port_out(0x3CE, 0x0F);
    pc_port_out(0x3CF, 0);
    return static_cast<uint16_t>(offset % 4096);
}

int gfx_start_graphics(int t, int c, int m, int16_t& kind, int16_t& mode, int background) {
    // Slot 0 is emptied before the display type is looked at, so an unknown type also loses its
    // font.
    gfx_font_unload(0);
    const char* font = "IBMROM";
    int a = 0, b = 0;
    switch (t) {
        case gfx_display::hercules:
            kind = gfx_kind::hercules_720;
            gfx_select_hercules_driver(2);
            mode = gfx_mode::hercules;
            break;
        case gfx_display::cga:
        case gfx_display::cga_alt:
            kind = gfx_kind::screen_640_200;
            gfx_select_cga_driver();
            mode = gfx_mode::cga_640;
            break;
        case gfx_display::ega:
            gfx_select_ega_driver();
            if (c == 0) {
                kind = gfx_kind::ega_640_350;
                mode = gfx_mode::ega_mono;
                font = "EGA8X14";
            } else {
                kind = gfx_kind::ega_640_350;
                b = background;
                // An EGA with less than 128 KB gets the 640 x 200 mode and the ROM font, and the
                // kind set just above is replaced to match.
                if (m < 128) {
                    kind = gfx_kind::screen_640_200;
                    mode = gfx_mode::ega_640_200;
                } else {
                    mode = gfx_mode::ega_640_350;
                    font = "EGA8X14";
                }
            }
            break;
        case gfx_display::ega_alt:
            kind = gfx_kind::ega_640_350;
            gfx_select_ega_driver();
            font = "EGA8X14";
            if (c == 0) {
                mode = gfx_mode::ega_mono;
            } else {
                mode = gfx_mode::ega_640_350;
                b = background;
            }
            break;
        case gfx_display::ega_640_200:
            kind = gfx_kind::screen_640_200;
            gfx_select_ega_driver();
            mode = gfx_mode::ega_640_200;
            b = background;
            break;
        default:
            // An unknown type returns before any mode is set and leaves kind and mode as the
            // caller had them; type 0 gives -1 and 7 gives 6.
            return t - 1;
    }
    gfx_set_mode(mode, a, b);
    char name[16];
    // The buffer must hold the name and its closing null; the longest name here needs 8 of the 16
    // bytes.
    std::strcpy(name, font);
    return gfx_font_load(0, name);
}
