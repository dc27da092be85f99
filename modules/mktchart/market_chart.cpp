// The market timing chart: one index, daily or weekly, with the panels of the market chart control string.
#include "modules/mktchart/market_chart.h"

#include <cstring>

#include "charts/market/market_chart_types.h"
#include "charts/market/market_loader.h"
#include "charts/market/mkt_params.h"
#include "charts/plot/chart_driver.h"
#include "charts/series/chart_series.h"
#include "common/device/device.h"
#include "common/help/help.h"
#include "common/screen/screen.h"
#include "common/texts/texts.h"
#include "data/control/chart_control.h"
#include "modules/mktchart/market_panels.h"

namespace {

// The bar letter stands here once the leading character is gone.
constexpr int bar_letter = 15;

void show_printing() {
    const int* colour = settings.colour;
    scr_print_at(12, 34, colour[market_colours::window_fg] + 16, colour[market_colours::window_bg], "Printing....");
}

void open_screen() {
    const int* colour = settings.colour;
    scr_cursor_shape(1, 0, 0);
    scr_clear_colour(colour[market_colours::window_fg], colour[market_colours::window_bg]);
    scr_draw_box(5, 14, 14, 64, frame_mixed, colour[market_colours::box_fg], colour[market_colours::box_bg],
                 colour[market_colours::box_fg], " Market Timing Chart ");
}

// The day of the first bar from bar 200 on with a Dow Jones close; 0 when there is none.
DayNumber first_shown_day() {
    for (int d = first_printed_day; d < chart_days; ++d)
        if (chart_series.close[d] > 0) return chart_series.day[d];
    return 0;
}

}  // namespace

void pchart_print_market_chart() {
    char control[40] = {};
    tick_read_chart_control(control, chart_kind::market);
    txt_delete_head(1, control);
    const int weekly = control[bar_letter] == 'W' ? 1 : 0;
    txt_delete_at(bar_letter, 1, control);

    MarketIndexName& index = market_chart_index;
    mkt_index_names(control, index.symbol, index.name);
    open_screen();
    if (std::strlen(index.symbol) < 3) return;

    show_printing();
    // The chart starts from cleared series and outputs, so that it prints as it would in a run of its own.
    chart_begin_symbol();
    market_outputs = MarketOutputs{};
    const int loaded = mkt_load_history(chart_days, weekly);
    if (loaded == market_load::starts_later) help_show_page(market_chart_message::starts_later);
    if (loaded == market_load::no_data) help_show_page(market_chart_message::no_data);
    // A failed block read leaves the series as loaded up to it, and the chart is printed from them.
    if (loaded < 0) return;

    show_printing();
    if (settings.printer_check && prn_wait_ready()) return;
    mkt_load_mkt_plt();
    pchart_reset_titles(market_chart_program);
    pchart_market_closing_title(index.symbol, index.name);
    const ChartJob job{.flags = control,
                       .symbol = index.symbol,
                       .security_type = "",
                       .all_panels = 1,
                       .first_shown = first_shown_day(),
                       .newest = chart_series.day[chart_days - 1]};
    pchart_print_chart(market_chart_program, job);
}
