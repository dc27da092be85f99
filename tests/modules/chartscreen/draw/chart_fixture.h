// A chart screen on each display kind with a made-up window of prices, and readers of what it shows.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "charts/series/chart_series.h"
#include "common/dates/calendar.h"
#include "common/settings/settings.h"
#include "graphics/draw/draw.h"
#include "graphics/fonts/fonts.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/modes.h"
#include "modules/chartscreen/draw/chart_frame.h"
#include "modules/chartscreen/draw/cursor.h"
#include "modules/chartscreen/draw/layout.h"
#include "platform/pc/graphics_text.h"
#include "platform/pc/machine.h"
#include "platform/pc/screen_dump.h"
#include "tests/support/harness.h"

struct DisplayCase {
    const char* name;
    int display_type;
    int colour_flag;
    int kind;
};

// Hercules 720 x 348, CGA 640 x 200, EGA 640 x 350 in colour.
constexpr DisplayCase hercules_display{"Hercules", 1, 0, 0}, cga_display{"CGA", 2, 1, 1}, ega_display{"EGA", 5, 1, 2};

class ChartScreenTest : public ::testing::Test {
  protected:
    ChartScreenTest() : machine("1992-12-31T17:00:00") {}

    // Starts the graphics screen of a display with the settings' default colours and the chart state forgotten.
    void start(const DisplayCase& d) {
        gfx_reset_state();
        pc_reset(d.display_type == 1 ? Adapter::hercules : d.display_type == 2 ? Adapter::cga : Adapter::ega);
        parm_set_defaults();
        settings.chart_display = d.display_type;
        settings.colour_flag = d.colour_flag;
        if (d.display_type == 1 || d.display_type == 2) cscr_use_two_colours();
        int16_t kind = 0;
        gfx_start_graphics(d.display_type, d.colour_flag, 256, kind, gfx_state.mode, cscr_colour(201));
        ASSERT_EQ(kind, d.kind);
        cscr_set_layout(kind);
        gfx_clear_screen(cscr_colour(201));
        chart_frame = ChartFrame{};
        chart_cursor = ChartCursor{};
        cscr_forget_marks();
    }

    // A window of 346 bars ending on the newest day, trading days only, with a wave around base.
    static void fill_window(int year, int month, int day, float base) {
        ChartSeries& s = chart_series;
        s = ChartSeries{};
        DayNumber d = cal_dmy_to_day(day, month, year);
        for (int i = 345; i >= 0; --i) {
            while (cal_weekday(d) > 4) --d;
            const float wave = static_cast<float>((i * 7) % 23) * 0.25f + static_cast<float>(i % 40) * 0.1f;
            s.day[i] = d;
            s.close[i] = base + wave;
            s.open[i] = base + wave - 0.5f + static_cast<float>(i % 3) * 0.5f;
            s.high[i] = std::max(s.open[i], s.close[i]) + 0.75f;
            s.low[i] = std::min(s.open[i], s.close[i]) - 0.75f;
            s.volume[i] = 10000u + static_cast<uint32_t>((i * 37) % 50) * 1000u;
            --d;
        }
        float low = 1e10f, high = 0;
        for (int i = 200; i < 346; ++i) low = std::min(low, s.low[i]), high = std::max(high, s.high[i]);
        const float margin = std::min((high - low) * 0.1f + 0.5f, 4.99f);
        high += margin;
        s.range_low = low;
        s.range_high = high;
        s.price_per_dot = (high - low) / chart_geometry.layout.grid_step;
    }

    // A settings colour as the card keeps it: a two-colour screen has only set and clear pixels.
    static int stored(int byte) {
        const int c = cscr_colour(byte);
        return gfx_state.colours == 2 ? (c != 0 ? 1 : 0) : c;
    }

    // The screen's colour indexes, one per pixel, in whatever layout the card uses.
    static std::vector<int> pixels() {
        std::vector<int> out;
        const int w = gfx_state.width, h = gfx_state.height;
        out.reserve(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) out.push_back(gfx_get_pixel(x, y));
        return out;
    }

    // How many pixels two pictures of the screen differ in.
    static size_t pixels_apart(const std::vector<int>& a, const std::vector<int>& b) {
        size_t differ = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) differ += a[i] != b[i];
        return differ;
    }

    // The text of a row of glyph cells whose top left is (x0, y0), read from the drawn picture. Text that the
    // library placed a pixel to the left (it puts glyphs on whole bytes where it can) reads as well.
    static std::string text_at(int x0, int y0, int cells) {
        const std::string here = text_in_cells(x0, y0, cells), left = text_in_cells(x0 - 1, y0, cells);
        auto letters = [](const std::string& t) { return t.find_first_not_of(' ') == std::string::npos ? 0 : 1; };
        return letters(here) || !letters(left) ? here : left;
    }
    static std::string text_in_cells(int x0, int y0, int cells) {
        const Picture p = pc_render();
        Picture crop;
        crop.width = cells * 8;
        const int height = gfx_state.fonts[0].cell_height;
        crop.height = height;
        crop.rgb.assign(static_cast<size_t>(crop.width) * crop.height, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < crop.width; ++x)
                if (x0 + x < p.width && y0 + y < p.height)
                    crop.rgb[static_cast<size_t>(y) * crop.width + x] =
                        p.rgb[static_cast<size_t>(y0 + y) * p.width + x0 + x];
        return pc_picture_text_row(crop, 0, height);
    }

    static void save_png(const std::string& name) {
        const char* dir = std::getenv("KRN_PICTURES");
        if (!dir) return;
        // Twice the size, every pixel a square of four, so that single pixels can be told apart.
        const Picture p = pc_render();
        Picture big;
        big.width = p.width * 2, big.height = p.height * 2;
        big.rgb.resize(static_cast<size_t>(big.width) * big.height);
        for (int y = 0; y < big.height; ++y)
            for (int x = 0; x < big.width; ++x)
                big.rgb[static_cast<size_t>(y) * big.width + x] = p.rgb[static_cast<size_t>(y / 2) * p.width + x / 2];
        pc_write_png(big, std::string(dir) + "/" + name);
    }

    TestMachine machine;
};
