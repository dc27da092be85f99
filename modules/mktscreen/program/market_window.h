// The parts of the market screen's mechanism that its keys share: the page frame, the chart picture, the load and
// the key loop.
#pragma once

#include <cstdint>
#include <optional>

#include "modules/mktscreen/program/market_screen.h"

// The market screen does not compute band widths: the envelope stands at these percentages of the ESA.
namespace market_band {
constexpr float upper_pct = 103.5f, lower_pct = 96.5f;
}

// The earliest days the market data reaches: for daily bars 1970-09-01; for weekly bars a day before 1972-08-16
// becomes 1972-11-24.
namespace market_history {
constexpr DayNumber first_daily = -3408, weekly_floor = -2693, first_weekly = -2593;
}

// The four image buffers of the chart drawing, two the size of the price area and two that of the lower panel
// with its strip, taken from the counted memory for a run: short of memory, the fatal box ends the program.
struct ChartImages {
    void* block[4] = {};
    ChartImages();
    ~ChartImages();
    ChartImages(const ChartImages&) = delete;
    ChartImages& operator=(const ChartImages&) = delete;
};
// The bytes of a price-area and of a panel-area image in the current mode.
int32_t mscr_price_image_size();
int32_t mscr_panel_image_size();

// The chart end day after a move (window_mode: forward, back, same date), within the market history.
DayNumber mscr_window_end(int mode, DayNumber end, DayNumber newest, DayNumber loaded_market_date, int weekly);

// The labels of the view's page with the selected row bracketed, the index title and the screen's own texts.
void mscr_draw_page_frame(const MarketView& view);
// The price panel of the charted index with its envelope and trend lines, the day axis, the lower panel of the
// selected row (when panel) and the cursor.
void mscr_draw_chart(MarketView& view, bool panel = true);
// The start of a run: the display, the image buffers, the screen's settings files and the first window at the
// market date, loaded and drawn. False when that window could not be shown.
bool mscr_start_screen(const MarketScreen& screen, MarketView& view, std::optional<ChartImages>& images);
// After a load: the rule series, the panels' flags, the index arrays, the trend lines, the screen's hook, then the
// whole picture with the cursor on the newest bar. -1 when the hook failed.
int mscr_compute_and_draw(MarketView& view);
// The date line: the cursor day's date.
void mscr_show_cursor_date(const MarketView& view);
// Moves the chart end day by the mode and loads the window again; a failed load beeps and keeps the chart shown.
// True when the window was loaded.
bool mscr_reload(MarketView& view, int mode);
// The cursor n bars in a direction (0 left, 1 right), with the values and ratings of the new day.
void mscr_step_cursor(MarketView& view, int direction, int n);
// Keys until Esc.
void mscr_key_loop(MarketView& view);
