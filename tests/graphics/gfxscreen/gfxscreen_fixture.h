// A chart screen for each test: a fresh machine in EGA 640 x 350 with the board font, chart-like drawing on it,
// colours of its own, a help file written byte by byte, and a look at the screen at every key wait.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/help/help.h"
#include "common/settings/settings.h"
#include "graphics/draw/draw.h"
#include "graphics/fonts/fonts.h"
#include "graphics/gfxscreen/chart_layout.h"
#include "graphics/gfxscreen/screen_save.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/modes.h"
#include "platform/pc/clock.h"
#include "platform/pc/graphics_text.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/machine.h"
#include "platform/pc/screen_dump.h"
#include "tests/support/harness.h"

// Colours of the tests: text 15 on 1 for the screen, 14 and 4 for fields and help text.
constexpr int ink_200 = 15, paper_201 = 1, ink_222 = 14, ink_223 = 4;

// One help text in its window: lines of one group.
struct TestHelpPage {
    int number;
    int top, bottom, left, right;
    std::vector<std::string> lines;
};

// The bytes of a help file: page 1 the directory (numbers 1 to 63), then one text page for each text.
inline std::string help_file_bytes(const std::vector<TestHelpPage>& pages) {
    std::string file(512 * (pages.size() + 1), '\0');
    auto put_word = [&](size_t at, int value) {
        file[at] = static_cast<char>(value & 0xFF);
        file[at + 1] = static_cast<char>((value >> 8) & 0xFF);
    };
    put_word(506, static_cast<int>(pages.size()) + 2);
    for (size_t k = 0; k < pages.size(); ++k) {
        const TestHelpPage& p = pages[k];
        const size_t entry = static_cast<size_t>(p.number - 1) * 8;
        put_word(entry, static_cast<int>(k) + 2);
        file[entry + 2] = static_cast<char>(p.lines.size());
        file[entry + 3] = static_cast<char>(p.top), file[entry + 4] = static_cast<char>(p.bottom);
        file[entry + 5] = static_cast<char>(p.left), file[entry + 6] = static_cast<char>(p.right);
        file[entry + 7] = 2;
        size_t at = 512 * (k + 1) + 2;
        for (size_t i = 0; i < p.lines.size(); ++i) {
            const char marker = p.lines.size() == 1 ? '|' : i + 1 == p.lines.size() ? '\\' : '^';
            file[at++] = marker;
            file[at++] = static_cast<char>(p.lines[i].size());
            for (char c : p.lines[i]) file[at++] = c;
        }
        file[at] = '~';
    }
    return file;
}

class GfxScreenTest : public ::testing::Test {
  protected:
    GfxScreenTest() {
        gfx_reset_state();
        parm_set_defaults();
        settings.colour[200] = ink_200, settings.colour[201] = paper_201;
        settings.colour[222] = ink_222, settings.colour[223] = ink_223;
        settings.colour_flag = 1;
        settings.chart_display = 5;
        chart_layout_mode = 2;
        gfx_screen_saved = {};
        help_name_file("KRNMOD8.MSG");
    }
    ~GfxScreenTest() override {
        chart_layout_mode = 0;
        if (gfx_screen_saved.file) dos_fclose(gfx_screen_saved.file);
        gfx_screen_saved = {};
    }

    // EGA 640 x 350 with the board font in slot 0 and the text background of the chart screens.
    void ega_chart_screen(int mode = 16) {
        gfx_select_ega_driver();
        gfx_set_mode(mode, 0, 0);
        char font[] = "EGA8X14";
        if (mode == 14) std::strcpy(font, "IBMROM");
        ASSERT_EQ(gfx_font_load(0, font), 0);
        gfx_set_text_background(paper_201);
    }

    // Something like a chart: a frame, a grid, bars in several colours and a title.
    static void draw_chart() {
        const int w = gfx_state.width, h = gfx_state.height;
        gfx_rectangle(0, 0, w - 1, h - 1, 8, 1, -1);
        gfx_rectangle(2, 2, w - 3, h - 3, 7, 0, -1);
        for (int y = 20; y < h - 20; y += 18) gfx_draw_line(20, y, w - 20, y, 3);
        for (int x = 30; x < w - 30; x += 6) {
            const int top = 60 + (x * 37) % (h / 2);
            gfx_draw_line(x, top, x, top + 40, 10 + x % 5);
            gfx_draw_line(x - 1, top + 10, x, top + 10, 12);
        }
        gfx_text_at(0, "IBM  INTL BUSINESS MACHINES", 15, 16, 16);
    }

    static std::array<std::vector<uint8_t>, 4> planes(int bytes = 28000) {
        std::array<std::vector<uint8_t>, 4> copy;
        for (int p = 0; p < 4; ++p) copy[p].assign(pc_machine().planes[p], pc_machine().planes[p] + bytes);
        return copy;
    }

    // The characters of the 14-pixel text row whose glyphs start at pixel row y0, from column col.
    static std::string text_at(int y0, int col, int count) {
        return pc_picture_text_row(pc_render(), y0, 14).substr(static_cast<size_t>(col), static_cast<size_t>(count));
    }

    // Keys by their script names (a single character is typed), one at each wait; `look` runs first at every wait.
    void keys(
        std::vector<std::string> names, std::function<void()> look = [] {}) {
        pending_ = std::move(names);
        look_ = std::move(look);
        next_ = 0;
        pc_set_input_source([this](bool) {
            look_();
            if (next_ >= pending_.size()) throw InputExhausted{};
            const std::string& name = pending_[next_++];
            const KeyEvent k = name.size() == 1 ? pc_key_from_char(name[0]) : pc_key_from_name(name).value();
            pc_push_key(k.word, k.shift);
            return true;
        });
    }
    size_t keys_taken() const { return next_; }

    // A beep sounds for four clock ticks, which the machine's clock shows.
    static int beeps() { return static_cast<int>(pc_clock_ms() / (4 * 10000 / 182)); }

    TestMachine machine;
    TempFolder folder;

  private:
    std::vector<std::string> pending_;
    std::function<void()> look_;
    size_t next_ = 0;
};
