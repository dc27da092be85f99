#include <gtest/gtest.h>

#include "common/memory/memory.h"
#include "common/settings/settings.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/modes.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/mktscreen/program/market_window.h"
#include "platform/pc/machine.h"
#include "tests/support/harness.h"

namespace {

struct EgaScreen {
    TestMachine machine;
    EgaScreen() {
        gfx_reset_state();
        pc_reset(Adapter::ega);
        parm_set_defaults();
        int16_t kind = 0;
        gfx_start_graphics(5, 1, 256, kind, gfx_state.mode, 0);
        cscr_set_layout(kind);
    }
};

// EGA, 4 planes of 1 bit: x 40 to 480 is 441 pixels, 56 bytes a row. The price area runs from y 18 to 198 (181
// rows), the panel with its strip from 208 to 306 (99 rows).
TEST(ChartImages, TwoPriceAndTwoPanelImagesTakenAndGivenBack) {
    EgaScreen screen;
    EXPECT_EQ(mscr_price_image_size(), 56 * 181 * 4 + 4);
    EXPECT_EQ(mscr_panel_image_size(), 56 * 99 * 4 + 4);
    const int32_t taken = memory_stats.allocations, freed = memory_stats.frees, in_use = mem_bytes_in_use();
    {
        const ChartImages images;
        EXPECT_EQ(memory_stats.allocations - taken, 4);
        EXPECT_GE(mem_bytes_in_use() - in_use, 2 * (56 * 181 * 4 + 4) + 2 * (56 * 99 * 4 + 4));
        for (void* b : images.block) EXPECT_NE(b, nullptr);
    }
    EXPECT_EQ(memory_stats.frees - freed, 4);
    EXPECT_EQ(mem_bytes_in_use(), in_use);
}

// Short of memory for an image, the program ends in the fatal memory box after a key, with status 0.
TEST(ChartImages, NoMemoryEndsInTheFatalBox) {
    EgaScreen screen;
    screen.machine.key("Enter");
    mem_fail_next_allocation();
    EXPECT_EQ(exit_status_of([] { const ChartImages images; }), 0);
    EXPECT_EQ(screen.machine.keys_left(), 0u);
}

}  // namespace
