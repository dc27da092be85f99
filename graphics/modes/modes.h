// Graphics modes, the three screen drivers with their mode initialisers, palette, border, the Hercules card, the
// banked super-VGA memory, and the graphics start of the chart screens.
#pragma once

#include <cstdint>

// Graphics mode numbers are the BIOS numbers plus the library's own.
namespace gfx_mode {
constexpr int cga_320 = 4, cga_320_grey = 5, cga_640 = 6, ega_320 = 13, ega_640_200 = 14, ega_mono = 15,
              ega_640_350 = 16, hercules = 20, ibm_8514 = 8514;
}

// The configured display type of the chart screens and the screen kind that the graphics start reports.
namespace gfx_display {
constexpr int hercules = 1, cga = 2, ega = 3, cga_alt = 4, ega_alt = 5, ega_640_200 = 6;
}
namespace gfx_kind {
constexpr int hercules_720 = 0, screen_640_200 = 1, ega_640_350 = 2;
}

int gfx_set_mode(int mode, int a, int b);
// True when the number (modulo 128) is one of the modes the library takes.
bool gfx_mode_accepted(int mode);

void gfx_select_ega_driver();
int gfx_select_hercules_driver(int config);
void gfx_select_cga_driver();

int gfx_init_ega_mode(int mode, int border, int background);
int gfx_init_cga_mode(int mode, int palette, int background);
int gfx_init_hercules_mode(int mode, int unused_a = 0, int unused_b = 0);

int gfx_set_palette_reg(int reg, int value);
int gfx_set_border(int colour);
void gfx_bios_set_mode(int mode);
void gfx_hercules_switch(int graphics);

// Selects the bank of video memory that holds byte `column` of pixel row `row` in the banked modes and returns
// the address of that byte inside the 64 KB window.
uint16_t gfx_svga_set_bank(int row, int column);

int gfx_start_graphics(int display_type, int colour_flag, int ega_memory, int16_t& kind, int16_t& mode, int background);
