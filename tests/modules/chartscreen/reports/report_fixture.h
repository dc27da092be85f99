// A chart screen with a report folder in a temporary folder: small report tables written field by field, and
// readers of the text that the report screen shows.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/settings/settings.h"
#include "graphics/draw/draw.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/modes.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/reports/report_browser.h"
#include "modules/chartscreen/reports/report_run.h"
#include "platform/dbase/dbase.h"
#include "platform/pc/clock.h"
#include "platform/pc/graphics_text.h"
#include "platform/pc/machine.h"
#include "platform/pc/screen_dump.h"
#include "tests/support/harness.h"

// One record of a test table: field name and text.
using TestRecord = std::vector<std::pair<const char*, std::string>>;

class ReportTest : public ::testing::Test {
  protected:
    ReportTest() : machine("1992-12-31T17:00:00") {}

    void SetUp() override { start(2); }

    // The chart screen on EGA (kind 2), CGA 640 x 200 (kind 1) or Hercules (kind 0).
    void start(int kind) {
        gfx_reset_state();
        pc_reset(kind == 1 ? Adapter::cga : kind == 0 ? Adapter::hercules : Adapter::ega);
        parm_set_defaults();
        std::strcpy(settings.report_path, "");
        std::strcpy(settings.ticker_path, "");
        std::strcpy(settings.group_path, "");
        std::strcpy(settings.pftmgr_path, "");
        settings.chart_display = kind == 1 ? 2 : kind == 0 ? 1 : 5;
        settings.colour_flag = kind == 0 ? 0 : 1;
        if (kind != 2) cscr_use_two_colours();
        int16_t got = 0;
        gfx_start_graphics(settings.chart_display, settings.colour_flag, 256, got, gfx_state.mode, cscr_colour(201));
        ASSERT_EQ(got, kind);
        cscr_set_layout(got);
        gfx_clear_screen(cscr_colour(201));
        rpt_forget_all();
    }

  public:
    // Writes a table with character fields of the given widths (number fields as "N:width:decimals").
    static void write_table(const std::string& path, const std::vector<std::pair<const char*, const char*>>& fields,
                            const std::vector<TestRecord>& records,
                            const std::vector<std::pair<const char*, const char*>>& indexes = {}) {
        ASSERT_EQ(dbf_start(DbRoom{}, DbHooks{}), 0);
        std::vector<DbFieldSpec> specs;
        for (const auto& [name, kind] : fields) {
            DbFieldSpec f{};
            std::strncpy(f.name, name, 10);
            int width = 0, decimals = 0;
            char type = 'C';
            if (std::sscanf(kind, "%c:%d:%d", &type, &width, &decimals) < 2) {
                type = 'C';
                width = std::atoi(kind);
            }
            f.type = type;
            f.width = static_cast<int16_t>(width);
            f.decimals = static_cast<int16_t>(decimals);
            specs.push_back(f);
        }
        ASSERT_GE(dbf_create(path, specs), 0);
        for (const TestRecord& r : records) {
            dbf_append_blank();
            for (const auto& [name, text] : r) dbf_replace_text(dbf_field_ref(name), text);
        }
        for (const auto& [name, expression] : indexes) ASSERT_GE(ndx_create(name, expression, 0), 0);
        dbf_close_all();
        dbf_end();
    }

    // The summary table of a variant.
    static void write_summary(char variant, int up, int down, int total) {
        write_table(std::string(1, variant) + "CKRNRPT.DBF",
                    {{"RPT_DATE", "D:8"}, {"WAL_UP", "N:5:0"}, {"WAL_DN", "N:5:0"}, {"WAL_TOT", "N:5:0"}},
                    {{{"RPT_DATE", "19921231"},
                      {"WAL_UP", std::to_string(up)},
                      {"WAL_DN", std::to_string(down)},
                      {"WAL_TOT", std::to_string(total)}}});
    }

  protected:
    // The text of report line L (the line numbers of the report screen), from the picture.
    static std::string line_text(float line) {
        const ChartLayout& l = chart_geometry.layout;
        const int baseline = cscr_trunc(line * l.cell_h - l.text_lift - 1);
        const int top = baseline - gfx_state.fonts[0].ascent;
        return pc_picture_text_row(pc_render(), top, gfx_state.fonts[0].cell_height);
    }

    static std::string trimmed(const std::string& s) {
        const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
        return a == std::string::npos ? "" : s.substr(a, b - a + 1);
    }

    // A beep sounds for four clock ticks, which the machine's clock shows.
    static int beeps() { return static_cast<int>(pc_clock_ms() / (4 * 10000 / 182)); }

    static void save_png(const std::string& name) {
        const char* dir = std::getenv("KRN_PICTURES");
        if (!dir) return;
        pc_write_png(pc_render(), std::string(dir) + "/" + name);
    }

    TestMachine machine;
    TempFolder folder;
};
