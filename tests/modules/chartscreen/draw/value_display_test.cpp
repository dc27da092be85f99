#include "modules/chartscreen/draw/value_display.h"

#include "charts/series/tic_params.h"
#include "graphics/gfxscreen/gfx_field.h"
#include "modules/chartscreen/compute/screen_indicators.h"
#include "modules/chartscreen/compute/ticker_rows.h"
#include "modules/chartscreen/draw/ticker_panels.h"
#include "modules/chartscreen/draw/value_marks.h"
#include "tests/support/price_fixture.h"
#include "window_fixture.h"

namespace {

class ValueColumnTest : public ChartWindowTest {
  protected:
    // A loaded window: the screen's own indicators computed, the labels and values of page 1 for the newest day.
    void chart(const DisplayCase& d, int year, int month, int day) {
        start(d);
        fill_window(year, month, day, 20);
        ind_default_tic_params();
        chart_compare = ChartCompare{};
        cscr_calc_rule_indicators(rule_indicator_part::esa, 346, 166, 1);
        cscr_calc_rule_indicators(rule_indicator_part::rules, 346, 166, 1);
        cscr_calc_band_widths(166, 20);
        cscr_draw_empty_screen(0, 1, 0);
        const Envelope& e = screen_indicators.envelope;
        WindowPicture w{
            .esa = screen_indicators.esa.esa, .upper_pct = e.widths.upper_pct, .lower_pct = e.widths.lower_pct};
        cscr_draw_window(w);
        RecomputeFlags flags;
        cscr_show_values(0, 165, 1, flags, false, false, 'D');
        cscr_move_row_bracket(1, 7);
        cscr_change_panel(ticker_page1_panels[0], 165);
    }
    // A label as it reads; the selectable rows' first three blanks hold the signal marker.
    static std::string label(int row) {
        if (row >= 8 && row <= 21) return "   " + text_at(cscr_text_x(61) + 24, cscr_text_top(row), 6);
        return text_at(cscr_text_x(61), cscr_text_top(row), 9);
    }
};

TEST_F(ValueColumnTest, LabelsAndPricesReadBackOnEveryDisplay) {
    for (const DisplayCase& d : {hercules_display, cga_display, ega_display}) {
        chart(d, 1992, 12, 31);
        save_png(std::string("values_") + d.name + ".png");
        const char* expected[] = {"Close    ", "Open     ", "High     ", "Low      ", "Up Limit ",
                                  "ESA      ", "Dn Limit ", "   MACDI ", "   DirMov"};
        // On the 640 x 200 screen the rows of text touch, and the bracket of row 8 runs through the pixel rows of
        // descenders of row 7 and its own.
        for (int r = 1; r <= 9; ++r) {
            if (d.kind == 1 && (r == 7 || r == 8)) continue;
            EXPECT_EQ(label(r), expected[r - 1]) << d.name << " row " << r;
        }
        EXPECT_EQ(label(22).substr(0, 6), "Trend:") << d.name;
        char close[16];
        std::snprintf(close, sizeof close, "%9.2f", chart_series.close[345]);
        EXPECT_EQ(text_at(cscr_text_x(70), cscr_text_top(1), 9), close) << d.name;
        EXPECT_EQ(text_at(cscr_text_x(61), cscr_text_top(0), 8), "12/31/92") << d.name;
        EXPECT_EQ(cscr_bracketed_row(), 8) << d.name;
        // The prompt of the empty screen stands whole under the drawn chart.
        EXPECT_EQ(text_at(0, cscr_message_top(), 57), "Enter ticker or group symbol or Ctrl-R to Browse Reports.")
            << d.name;
    }
}

TEST_F(ValueColumnTest, TodaysDateAndThePromptShowInFull) {
    chart(ega_display, 2026, 12, 29);
    save_png("values_2026.png");
    EXPECT_EQ(text_at(cscr_text_x(61), cscr_text_top(0), 8), "12/29/26");
    start(ega_display);
    cscr_draw_empty_screen(0, 1, 0);
    EXPECT_EQ(text_at(0, cscr_message_top(), 57), "Enter ticker or group symbol or Ctrl-R to Browse Reports.");
}

TEST_F(ValueColumnTest, AnUnchangedPriceReadsWholeBesideItsLabel) {
    for (const DisplayCase& d : {hercules_display, cga_display, ega_display}) {
        chart(d, 1992, 12, 31);
        chart_series.close[345] = chart_series.close[344];
        chart_series.open[345] = chart_series.open[344] + 1;
        cscr_show_labels(1, 1, 1, "SPX", "");
        RecomputeFlags flags;
        cscr_show_values(1, 165, 1, flags, false, false, 'D');
        EXPECT_EQ(text_at(cscr_text_x(61), cscr_text_top(1), 9), "Chg Clos ") << d.name;
        // The word runs from column 70 to 78, where the change arrow stands on a changed row.
        EXPECT_EQ(text_at(cscr_text_x(69) + 8, cscr_text_top(1), 9), "Unchanged") << d.name;
        EXPECT_EQ(text_at(cscr_text_x(61), cscr_text_top(2), 9), "Chg Open ") << d.name;
    }
}

TEST_F(ValueColumnTest, APageTwoLabelLeavesNothingOfTheLongerPageOneLabel) {
    for (const DisplayCase& d : {hercules_display, cga_display, ega_display}) {
        chart(d, 1992, 12, 31);
        cscr_show_labels(0, 1, 1, "SPX", "FINL");
        EXPECT_EQ(text_at(cscr_text_x(61) + 24, cscr_text_top(21), 7), "RS FINL") << d.name;
        cscr_show_labels(1, 1, 1, "SPX", "FINL");
        EXPECT_EQ(text_at(cscr_text_x(61) + 24, cscr_text_top(21), 7), "FINL   ") << d.name;
    }
}

TEST_F(ValueColumnTest, AFullWidthPromptOnTheMessageLineLeavesTheDatesAndRatings) {
    for (const DisplayCase& d : {hercules_display, cga_display, ega_display}) {
        chart(d, 1992, 12, 31);
        cscr_show_ratings(0.59f, 0.11f);
        const auto before = pixels();
        {
            const MessageStrip strip;
            fld_gfx_draw(0, 25, gfx_field_style::plain, 80, "", "Effective Date           Split Factor");
        }
        const auto after = pixels();
        size_t differ = 0;
        for (size_t i = 0; i < after.size(); ++i) differ += after[i] != before[i];
        EXPECT_EQ(differ, 0u) << d.name;
    }
}

TEST_F(ValueColumnTest, SelectingRowsAndBackLeavesEveryPixel) {
    for (const DisplayCase& d : {hercules_display, cga_display, ega_display}) {
        chart(d, 1992, 12, 31);
        int row = 1;
        const auto before = pixels();
        cscr_select_row(165, row, -1, 0, false, ticker_panel_pages[0]);
        EXPECT_EQ(row, 15);
        // On the 640 x 200 screen the bracket's lines run through the row's glyphs.
        if (d.kind != 1) {
            EXPECT_EQ(label(22), "Candl Stk") << d.name;
        }
        save_png(std::string("zoom_") + d.name + ".png");
        // Nothing of the trend word stays between the label and the date.
        int line1 = 0, line2 = 0;
        cscr_bracket_rows(22, line1, line2);
        for (int x = cscr_text_x(61) + 72; x < cscr_text_x(71); ++x)
            for (int y = cscr_text_top(22); y < cscr_text_top(22) + 8; ++y)
                if (y != line1 && y != line2) {
                    EXPECT_EQ(gfx_get_pixel(x, y), gfx_get_pixel(0, cscr_text_top(22) - 2))
                        << d.name << " " << x << "," << y;
                }
        cscr_select_row(165, row, 1, 0, false, ticker_panel_pages[0]);
        EXPECT_EQ(row, 1);
        EXPECT_EQ(label(22).substr(0, 6), "Trend:") << d.name;
        const auto after = pixels();
        for (size_t i = 0, shown = 0; i < after.size() && shown < 10; ++i)
            if (after[i] != before[i]) {
                ADD_FAILURE() << d.name << " " << i % gfx_state.width << "," << i / gfx_state.width;
                ++shown;
            }
    }
}

// The ratings written into their frame leave every line of it whole: no pixel of the frame turns to background.
TEST_F(ValueColumnTest, RatingsLeaveTheirFrameWhole) {
    for (const DisplayCase& d : {hercules_display, cga_display, ega_display}) {
        chart(d, 1992, 12, 31);
        const auto frame = pixels();
        cscr_show_ratings(0.59f, 1.0f);
        cscr_show_ratings(0.07f, 0.11f);
        const auto shown = pixels();
        const int frame_colour = stored(200), background = stored(201);
        const int top = cscr_text_top(23);
        size_t gaps = 0;
        for (size_t i = static_cast<size_t>(top) * gfx_state.width; i < frame.size(); ++i)
            gaps += frame[i] == frame_colour && shown[i] == background;
        EXPECT_EQ(gaps, 0u) << d.name;
    }
}

// A value page turned there and back gives the same picture, also where the two pages write a row at other columns:
// the index's price of page 2 (four digits from column 70) under the narrow relative-strength value of page 1 (from
// column 73).
TEST_F(ValueColumnTest, APageTurnedRoundGivesThePictureBack) {
    for (const DisplayCase& d : {hercules_display, cga_display, ega_display}) {
        chart(d, 1992, 12, 31);
        for (int i = 0; i < 346; ++i) chart_compare.index.close[i] = 2100 + i % 7, chart_compare.index.rs[i] = 1;
        RecomputeFlags flags;
        auto show = [&](int page) {
            cscr_show_labels(page, 1, 1, "SPX", "");
            cscr_show_values(page, 165, 1, flags, false, false, 'D');
        };
        show(0);
        const auto before = pixels();
        show(1);
        show(0);
        EXPECT_EQ(pixels_apart(pixels(), before), 0u) << d.name;
    }
}

// Page 2 with the ZigZag row selected looks the same whether the row was chosen there or on page 1, where its label
// reads "Candl Stk".
TEST_F(ValueColumnTest, TheZigZagRowReadsTheSameHoweverItWasReached) {
    for (const DisplayCase& d : {hercules_display, cga_display, ega_display}) {
        RecomputeFlags flags;
        chart(d, 1992, 12, 31);
        int row = 1;
        cscr_show_labels(1, row, 1, "SPX", "");
        cscr_show_values(1, 165, row, flags, false, false, 'D');
        cscr_select_row(165, row, -1, 1, false, ticker_panel_pages[1]);
        ASSERT_EQ(row, 15);
        const auto chosen_there = pixels();
        chart(d, 1992, 12, 31);
        flags = RecomputeFlags{};
        cscr_select_row(165, row = 1, -1, 0, false, ticker_panel_pages[0]);
        cscr_show_labels(1, row, 1, "SPX", "");
        cscr_show_values(1, 165, row, flags, false, false, 'D');
        cscr_change_panel(ticker_page2_panels[14], 165);
        if (d.kind != 1) {
            EXPECT_EQ(text_at(cscr_text_x(61), cscr_text_top(22), 9), "ZigZag   ") << d.name;
        }
        EXPECT_EQ(pixels_apart(pixels(), chosen_there), 0u) << d.name;
    }
}

}  // namespace

namespace {

TEST_F(ChartScreenTest, SecurityTypeComesFromThePriceFile) {
    TempFolder folder;
    start(ega_display);
    std::strcpy(settings.ticker_path, "TICK\\");
    TickerFileSpec spec;
    spec.security_type = 'I';
    spec.first_day = cal_dmy_to_day(2, 1, 1992), spec.last_day = cal_dmy_to_day(31, 12, 1992);
    folder.write("TICK/IBM.DTA", ticker_file(spec, made_up_history(spec.first_day, spec.last_day)));
    int code = -1;
    char display = 0;
    EXPECT_EQ(cscr_security_type("IBM", code, display), 0);
    EXPECT_EQ(code, 2);  // an index
    EXPECT_EQ(display, 'D');
    EXPECT_EQ(cscr_security_type("NONE", code, display), -1);
    EXPECT_EQ(code, 0);
}

}  // namespace
