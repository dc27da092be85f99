// The Zuzeza index screen as a table for the market screen: one value page of fifteen rows read from ACCESS.DAT
// after each load, the constants of the index lines and HILO21, its own texts and help, and daily bars only.
#include "modules/access/program/zuzeza_screen.h"

#include <cstddef>

#include "charts/market/mkt_params.h"
#include "common/device/device.h"
#include "modules/access/chart/zuzeza_rows.h"
#include "modules/access/chart/zuzeza_series.h"
#include "modules/access/update/access_update.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/draw/value_display.h"
#include "modules/mktscreen/settings/market_constants.h"

namespace {

constexpr std::array<const char*, 22> labels = {
    "Close    ", "Open     ", "High     ", "Low      ", "Up Limit ", "ESA      ", "Dn Limit ", "   Index ",
    "   HILO21", "   MACDI ", "   MD Osc", "   DirMov", "   MnyFlw", "   VApct ", "   OBV   ", "   OBVpct",
    "   MF RSI", "   P-Vol ", "   N-Vol ", "   MA 21 ", "   MA 100", "   MA 200"};

// Rows 1 to 3 pages each, row 2 two, the other rows one each from page 6.
constexpr Explanation explanations[15] = {{1, 3},  {4, 2},  {6, 1},  {7, 1},  {8, 1},  {9, 1},  {10, 1}, {11, 1},
                                          {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}};

constexpr int key_pages[] = {22, 23, 24, 25};

constexpr MktParams& P = mkt_params;
constexpr ConstantField index_fields[] = {
    {0, 'I', 3, &P.smooth1, zuzeza_limits::smooth1_low, zuzeza_limits::smooth1_high, 5},
    {1, 'I', 3, &P.smooth2, zuzeza_limits::smooth2_low, zuzeza_limits::smooth2_high, 10, nullptr,
     FieldOrder::second_above_first}};
constexpr auto hilo_fields = cscr_days_field(&P.hilo_days, zuzeza_limits::hilo_high, 39);

const ConstantRow constant_rows[] = {
    {0, 1, mscr_prompt_day_pair, index_fields, {}, "Sm Const#1 (%) [5/           Sm Const#2 (%) [10/"},
    {0, 2, cscr_prompt_days, hilo_fields, {}},
};

// One page and daily bars: Enter and W do nothing here.
constexpr MarketKey own_keys[] = {{0, key::enter, nullptr}, {0, 'W', nullptr}};

// The stock count of the cursor day at the top left, beside the title.
constexpr int stocks_row = 0, stocks_label_column = 0, stocks_column = 7, stocks_width = 4;

void draw_frame(const MarketView&) {
    cscr_write_cell(0, 13, 7, "ACCESS", cscr_colour(label_colour));
    cscr_write_cell(stocks_row, stocks_label_column, 7, "Stocks", cscr_colour(label_colour));
}

void show_stocks(const MarketView& v) {
    const int stocks = zuzeza_series.stocks[static_cast<size_t>(v.cursor)];
    cscr_show_count(stocks_row, stocks_column, cscr_colour(value_colour),
                    static_cast<uint32_t>(stocks > 0 ? stocks : 0), stocks_width);
}

int after_load(MarketView&) {
    if (acc_load_chart() != 0) return -1;
    acc_calc_index(acc_screen_constants());
    return 0;
}

void run_zuzeza(long code, ModuleChain&) {
    if (code == 1568) mscr_run_screen(zuzeza_screen);
    if (code == 1569) acc_run_update_command(module_args);
}

}  // namespace

const std::span<const ConstantRow> zuzeza_constant_rows = constant_rows;

const MarketScreen zuzeza_screen{
    .help_file = "KRNMOD8B.MSG",
    .rules_file = "KRNMOD8A.MSG",
    .page_count = 1,
    .pages = {{&labels, zuzeza_value_rows, zuzeza_panel_page.rows, explanations}, {}},
    .constants = constant_rows,
    .draw_frame = draw_frame,
    .show_values = show_stocks,
    .after_load = after_load,
    .key_help = key_pages,
    .keys = own_keys,
};

const ModuleSpec zuzeza_module{.help_file = "KRNMOD8B.MSG",
                               .modes = "T",
                               .next_arguments = NextArguments::chart_screen,
                               .overlaid = true,
                               .run = run_zuzeza};
