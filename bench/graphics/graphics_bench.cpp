// Screen clears, spans and text in the EGA 640 x 350 mode, each beside the bare memset of the planes it fills.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "graphics/draw/draw.h"
#include "graphics/fonts/fonts.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/modes.h"
#include "platform/pc/machine.h"

namespace {

void ega_screen() {
    static bool ready = false;
    if (!ready) {
        pc_use_private_machine();
        pc_reset();
        ready = true;
    }
    gfx_reset_state();
    gfx_select_ega_driver();
    gfx_set_mode(16, 0, 0);
    char font[] = "EGA8X14";
    gfx_font_load(0, font);
}

// The floor: the four planes of a 640 x 350 screen set with memset.
void FloorMemsetFourPlanes(benchmark::State& state) {
    ega_screen();
    int colour = 0;
    for (auto _ : state) {
        for (int p = 0; p < 4; ++p) std::memset(pc_machine().planes[p], (++colour & 1) ? 0xFF : 0, 80 * 350);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FloorMemsetFourPlanes);

void ClearScreen(benchmark::State& state) {
    ega_screen();
    int colour = 0;
    for (auto _ : state) {
        gfx_clear_screen(++colour & 15);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ClearScreen);

// Filled rectangles of varied sizes and positions, XOR and replace.
void FilledRectangles(benchmark::State& state) {
    ega_screen();
    gfx_set_write_mode(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        const int x = (i * 37) % 500, y = (i * 23) % 300, w = 13 + (i * 7) % 120, h = 5 + (i * 11) % 50;
        gfx_rectangle(x, y, x + w, y + h, i & 15, 1, -1);
        ++i;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FilledRectangles)->Arg(0)->Arg(1);

// 25 rows of 80 characters of mixed text.
void ScreenfulOfText(benchmark::State& state) {
    ega_screen();
    std::string rows[25];
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) rows[r] += static_cast<char>(33 + (r * 80 + c) % 94);
    for (auto _ : state) {
        for (int r = 0; r < 25; ++r) gfx_text_at(0, rows[r].c_str(), 1 + r % 15, 0, r * 14 + 10);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ScreenfulOfText)->Unit(benchmark::kMicrosecond);

}  // namespace
