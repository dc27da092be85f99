/*
 * Checks the values that chart_layout_values gives for the global chart_layout_mode, and how
 * chart_pixel turns a float position into a pixel number. The layout tests set the mode, call the
 * function and read the struct it fills. The mode outlives a test, so a guard puts it back to 0
 * when the test ends.
 */
#include "graphics/gfxscreen/chart_layout.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct ModeGuard {
    ~ModeGuard() { chart_layout_mode = 0; }
};

}  // namespace

TEST(ChartLayout, EachModeHandsBackItsFiveValues) {
    ModeGuard guard;
    const struct {
        int mode;
        float grid_step, panel_half, cell_w, cell_h, text_lift;
    } cases[] = {{0, 18, 45, 8.5f, 13.6f, 1}, {1, 10, 25, 8, 8, 0}, {2, 18, 45, 8, 14, 2}, {3, 24, 60, 8, 20, 2}};
    for (const auto& c : cases) {
        chart_layout_mode = static_cast<int16_t>(c.mode);
        ChartLayout v{};
        EXPECT_EQ(chart_layout_values(v), 0) << c.mode;
        EXPECT_EQ(v.grid_step, c.grid_step) << c.mode;
        EXPECT_EQ(v.panel_half, c.panel_half) << c.mode;
        EXPECT_EQ(v.cell_w, c.cell_w) << c.mode;
        EXPECT_EQ(v.cell_h, c.cell_h) << c.mode;
        EXPECT_EQ(v.text_lift, c.text_lift) << c.mode;
    }
}

// For 4, 7 and -1 the results are 1, 4 and -4. The struct starts out as 1 to 5, so a stray write
// to its first or last member would show.
TEST(ChartLayout, AnotherModeSetsNothingAndReturnsModeLessThree) {
    ModeGuard guard;
    for (int mode : {4, 7, -1}) {
        chart_layout_mode = static_cast<int16_t>(mode);
        ChartLayout v{1, 2, 3, 4, 5};
        EXPECT_EQ(chart_layout_values(v), mode - 3) << mode;
        EXPECT_EQ(v.grid_step, 1) << mode;
        EXPECT_EQ(v.text_lift, 5) << mode;
    }
}

TEST(ChartLayout, PixelsAreTruncatedTowardZeroAndStayInRange) {
    // 3 * 13.6 is 40.8 and gives 40, where rounding would give 41; -7.9 gives -7, where rounding
    // down would give -8.
    const struct {
        float value;
        int pixel;
    } cases[] = {{3 * 13.6f, 40},
                 {22.75f * 14, 318},
                 {-0.5f, 0},
                 {-7.9f, -7},
                 {1e9f, 32767},
                 {-1e9f, -32768},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(chart_pixel(c.value), c.pixel) << c.value;
}
