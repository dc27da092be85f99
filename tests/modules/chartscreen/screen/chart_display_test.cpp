// The start of the chart screens' display: which boards change the display type and take the two-colour set.
#include "modules/chartscreen/screen/chart_display.h"

#include <cstring>

#include "chart_fixture.h"

namespace {

TEST_F(ChartScreenTest, OnlyACgaBoardTakesTheTwoColourSet) {
    const struct {
        const char* board;
        int type, colour_flag;
        int expected_type, expected_flag;
        bool two_colours;
    } cases[] = {
        {"HGC", 1, 0, 1, 0, false},  // Hercules: the down markers keep their colour
        {"EGA", 2, 1, 2, 1, false}, {"EGA", 5, 1, 5, 1, false}, {"CGA", 2, 1, 2, 1, false},
        {"CGA", 5, 1, 2, 0, true},  {"CGC", 5, 1, 6, 1, false}, {"CGC", 5, 0, 2, 0, true},
    };
    for (const auto& c : cases) {
        gfx_reset_state();
        pc_reset(Adapter::vga);
        parm_set_defaults();
        std::strcpy(settings.graphics_board, c.board);
        settings.chart_display = c.type;
        settings.colour_flag = c.colour_flag;
        const int down_marker = settings.colour[233], background = settings.colour[201];
        ASSERT_NE(down_marker, 0);
        cscr_start_display();
        EXPECT_EQ(settings.chart_display, c.expected_type) << c.board << " " << c.type;
        EXPECT_EQ(settings.colour_flag, c.expected_flag) << c.board << " " << c.type;
        // The two-colour set clears the down marker's byte and makes the background black.
        EXPECT_EQ(settings.colour[233], c.two_colours ? 0 : down_marker) << c.board << " " << c.type;
        EXPECT_EQ(settings.colour[201], c.two_colours ? 0 : background) << c.board << " " << c.type;
        cscr_end_display();
    }
}

}  // namespace
