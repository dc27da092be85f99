// The value column of the market chart screen: the labels and the price rows of the cursor bar.
#include "modules/mktscreen/program/market_values.h"

#include <cstddef>

#include "charts/series/chart_series.h"
#include "modules/chartscreen/compute/screen_indicators.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/draw/value_display.h"
#include "modules/chartscreen/draw/value_marks.h"

namespace {

// Element r - 1 belongs to screen row r, so the order here must match the rows
// mscr_show_price_rows fills: 1 to 4 close, open, high and low, 5 to 7 upper band, ESA and lower
// band. The second page keeps that order for the day-to-day changes and the percentages.
constexpr std::array<const char*, 22> page_labels[2] = {
    {"Close    ", "Open     ", "High     ", "Low      ", "Up Limit ", "ESA      ", "Dn Limit ", "   MACDI ",
     "   DirMov", "   VApct ", "   OBVpct", "   P-Vol ", "   MF RSI", "   Volume", "   SVMA  ", "   MovAvg",
     "   AD Lne", "   AD Osc", "   SumInd", "   HI/LO ", "   RS S&P", "Trend:"},
    {"Chg Clos ", "Chg Open ", "Chg High ", "Chg Low  ", "UTB %    ",  "Close %  ", "LTB %    ", "   MD Osc",
     "   ADX/R ", "   AcmDis", "   OBV   ", "   N-Vol ", "   RSI   ",  "   VolOsc", "   UD Osc", "   B-Band",
     "   AD Ind", "   SK-SD ", "   Stoc  ", "   Trin  ", "   RS NYSE", "Trend:"},
};

// The fixed trading band of the market screen, as percentages of the ESA.
constexpr float upper_band_pct = 103.5f, lower_band_pct = 96.5f;

// Seven price rows stand above the selectable ones, so selectable row 1 is label element 7 on
// screen row 8.
constexpr int label_column = 61, bracket_base = 7;

}  // namespace

const std::array<const char*, 22>& mscr_page_labels(int page) {
    // The mask keeps the index within the two pages: a page of 2 gives page 0 again.
    return page_labels[page & 1];
}

void mscr_show_labels(int page, int selected_row) {
    const auto& labels = page_labels[page & 1];
    for (int r = 1; r <= 21; ++r)
        cscr_write_cell(r, label_column, 10, labels[static_cast<size_t>(r - 1)], cscr_colour(label_colour));
    cscr_write_cell(22, label_column, 7, labels[21], cscr_colour(label_colour));
    cscr_move_row_bracket(selected_row, bracket_base);
}

// The caller must keep k inside the ESA array and 180 + k inside the series, as neither index is
// checked. The ESA is indexed by k itself, the prices by 180 + k: k = 10 pairs ESA element 10 with
// day 190.
void mscr_show_price_rows(int page, int k) {
    const size_t day = static_cast<size_t>(180 + k);
    const ChartSeries& s = chart_series;
    const float esa = screen_indicators.esa.esa[static_cast<size_t>(k)];
    const int colour = cscr_colour(value_colour);
    if ((page & 1) == 0) {
        const float prices[4] = {s.close[day], s.open[day], s.high[day], s.low[day]};
        for (int r = 0; r < 4; ++r) cscr_show_value(r + 1, 69, colour, 'D', prices[r], 10, 1);
        // An ESA of 1000 puts the band at 1035 and 965.
        cscr_show_value(5, 70, colour, 'D', esa * upper_band_pct / 100.0f, 9, 1);
        cscr_show_value(6, 70, colour, 'D', esa, 9, 1);
        cscr_show_value(7, 70, colour, 'D', esa * lower_band_pct / 100.0f, 9, 1);
        return;
    }
    // Each change needs the day before, so k = 0 also reads element 179, just ahead of the window.
    const float changes[4] = {s.close[day] - s.close[day - 1], s.open[day] - s.open[day - 1],
                              s.high[day] - s.high[day - 1], s.low[day] - s.low[day - 1]};
    for (int r = 0; r < 4; ++r) cscr_show_value(r + 1, 69, colour, 'D', changes[r], 10, 1);
    cscr_show_value(5, 70, colour, 'D', upper_band_pct, 9, 1);
    // The close as a percentage of the ESA, to be read against the fixed 103.5 and 96.5 around it:
    // close 1030 over ESA 1000 shows 103. An ESA of zero or less would make the division
    // meaningless, so 100 is shown.
    cscr_show_value(6, 70, colour, 'D', esa > 0.0f ? 100.0f * s.close[day] / esa : 100.0f, 9, 1);
    cscr_show_value(7, 70, colour, 'D', lower_band_pct, 9, 1);
}
