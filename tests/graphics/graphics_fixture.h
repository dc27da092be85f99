// A fresh machine and graphics state for each test, and readers of video memory that know each card's layout.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "graphics/draw/draw.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/modes.h"
#include "platform/pc/machine.h"
#include "tests/support/harness.h"

class GraphicsTest : public ::testing::Test {
  protected:
    GraphicsTest() { gfx_reset_state(); }

    void ega(int mode = 16) {
        gfx_select_ega_driver();
        gfx_set_mode(mode, 0, 0);
    }
    void hercules() {
        gfx_select_hercules_driver(2);
        gfx_set_mode(20, 0, 0);
    }
    void cga(int mode) {
        gfx_select_cga_driver();
        gfx_set_mode(mode, 0, 0);
    }

    // The colour of a pixel, read straight from video memory.
    static int planar(int x, int y, int bytes_per_line = 80) {
        int v = 0;
        for (int p = 0; p < 4; ++p)
            if (pc_machine().planes[p][y * bytes_per_line + x / 8] & (0x80 >> (x % 8))) v |= 1 << p;
        return v;
    }
    static int herc(int x, int y) {
        return (pc_machine().low_video[(y % 4) * 0x2000 + (y / 4) * 90 + x / 8] >> (7 - x % 8)) & 1;
    }
    static uint8_t& herc_byte(int byte, int y) {
        return pc_machine().low_video[(y % 4) * 0x2000 + (y / 4) * 90 + byte];
    }
    static uint8_t& cga_byte(int byte, int y) {
        return pc_machine().low_video[0x8000 + (y % 2) * 0x2000 + (y / 2) * 80 + byte];
    }

    // Pixels set in a rectangle of the planar screen.
    static int lit(int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += planar(x, y) != 0;
        return n;
    }

    TestMachine machine;
};
