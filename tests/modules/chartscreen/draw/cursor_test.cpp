#include "modules/chartscreen/draw/cursor.h"

#include "modules/chartscreen/compute/expert_rules.h"

#include "window_fixture.h"

namespace {

const DisplayCase displays[] = {hercules_display, cga_display, ega_display};

TEST_F(ChartWindowTest, CursorMovesThereAndBackLeavingEveryPixel) {
    for (const DisplayCase& d : displays) {
        for (int style : {0, 1}) {
            window(d);
            chart_cursor.style = 0;
            cscr_draw_cursor_at(0, 0, 165);
            chart_cursor.style = style;
            cscr_draw_cursor_at(0, 2, 165);
            const auto before = pixels();
            int k = 165;
            for (int step : {-1, -5, -40, 7, 39}) {
                const int next = cscr_move_cursor(step > 0 ? 1 : 0, k, std::abs(step), chart_series.close);
                cscr_draw_cursor_at(0, 0, k);
                cscr_draw_cursor_at(0, 2, next);
                k = next;
            }
            ASSERT_EQ(k, 165) << d.name;
            EXPECT_EQ(pixels(), before) << d.name << " style " << style;
        }
    }
}

TEST_F(ChartWindowTest, LineCursorRunsThroughBothPanelsBesideTheDay) {
    for (const DisplayCase& d : displays) {
        window(d);
        cscr_draw_cursor_at(0, 1, 100);
        const ChartGeometry& g = chart_geometry;
        const int x = cscr_day_x(100) + 2;
        for (int y : {g.price_top, g.cursor_split, g.lower_bottom})
            EXPECT_EQ(gfx_get_pixel(x, y), stored(222)) << d.name << " y " << y;
        // The lead strip of the two-line panel keeps its ticks: the lower piece starts under it.
        EXPECT_NE(gfx_get_pixel(x, g.strip_y + 1), stored(222)) << d.name;
        // The newest day's cursor is gone.
        EXPECT_NE(gfx_get_pixel(cscr_day_x(165) + 2, g.price_top + 1), stored(222)) << d.name;
    }
}

TEST_F(ChartWindowTest, SwitchingTheCursorStyleAndBackLeavesEveryPixel) {
    for (const DisplayCase& d : displays) {
        window(d);
        const auto before = pixels();
        for (int turn = 0; turn < 2; ++turn) {
            cscr_draw_cursor_at(0, 0, 165);
            chart_cursor.style ^= 1;
            cscr_draw_cursor_at(0, 2, 165);
        }
        EXPECT_EQ(pixels(), before) << d.name;
    }
}

TEST_F(ChartWindowTest, ArrowCursorPointsAtTheDaysLowAndHigh) {
    window(ega_display);
    cscr_draw_cursor_at(0, 0, 165);
    chart_cursor.style = 1;
    const int k = 120, x = cscr_day_x(k);
    cscr_draw_cursor_at(0, 2, k);
    const int low_arrow = std::min(11 * 18 + 2, chart_frame.day_low_y[k] + 3);
    const int high_arrow = chart_frame.day_high_y[k] - 11;
    EXPECT_EQ(gfx_get_pixel(x, low_arrow), stored(222));
    EXPECT_EQ(gfx_get_pixel(x - 2, low_arrow + 1), stored(222));  // the wide row of an upward head
    EXPECT_EQ(gfx_get_pixel(x, high_arrow + 7), stored(222));
    EXPECT_EQ(gfx_get_pixel(x + 2, high_arrow + 6), stored(222));  // a downward head widens upward
    EXPECT_EQ(gfx_get_pixel(x, 307), stored(222));                 // under the lower panel
    // A high near the top of the panel gets no downward arrow.
    chart_frame.day_high_y[k] = 17 + 11;
    cscr_draw_cursor_at(0, 1, k);
    EXPECT_EQ(chart_cursor.arrow_high_y, 0);
    EXPECT_EQ(gfx_get_pixel(x, 17 + 7), stored(201));
}

TEST_F(ChartWindowTest, EnvelopeOnAndOffLeavesEveryPixel) {
    for (const DisplayCase& d : displays) {
        window(d);
        const auto before = pixels();
        chart_frame.envelope_shown = 1;
        cscr_draw_envelope(0, window_days, 20, esa, 104, 96);
        const auto shown = pixels();
        EXPECT_NE(shown, before) << d.name;
        const int y = cscr_price_y(esa[100] * 1.04f);
        EXPECT_EQ(gfx_get_pixel(cscr_day_x(100), y), stored(226)) << d.name;
        chart_frame.envelope_shown = 0;
        cscr_draw_envelope(0, window_days, 20, esa, 104, 96);
        EXPECT_EQ(pixels(), before) << d.name;
    }
}

}  // namespace

namespace {

// The arrow cursor with the candlestick zoom, as the chart keys move them: the cursor day a step back and the zoom
// chosen, in either order, give one picture; and leaving the zoom and stepping forward again gives back the picture
// it started from.
TEST_F(ChartWindowTest, ArrowCursorAndCandleZoomGiveOnePictureInEitherOrder) {
    auto put_cursor = [](int k) {
        if (chart_cursor.zoom_shown)
            cscr_change_panel(zoom, k);
        else
            cscr_draw_cursor_at(0, 1, k);
    };
    for (const DisplayCase& d : displays) {
        window(d);
        cscr_draw_cursor_at(0, 0, 165);
        chart_cursor.style = 1;
        cscr_draw_cursor_at(0, 2, 165);
        const auto arrows = pixels();
        put_cursor(164);
        cscr_change_panel(zoom, 164);
        const auto moved_first = pixels();
        cscr_change_panel(two_lines, 164);
        put_cursor(165);
        EXPECT_EQ(pixels_apart(pixels(), arrows), 0u) << d.name << ": the zoom left and the cursor back";

        window(d);
        cscr_draw_cursor_at(0, 0, 165);
        chart_cursor.style = 1;
        cscr_draw_cursor_at(0, 2, 165);
        cscr_change_panel(zoom, 165);
        put_cursor(164);
        EXPECT_EQ(pixels_apart(pixels(), moved_first), 0u) << d.name << ": the zoom first";
    }
}

}  // namespace
