// The fifteen rows of the Zuzeza screen: their value-column cells and markers, and the panels drawn for them.
#pragma once

#include <span>

#include "modules/chartscreen/compute/value_rows.h"
#include "modules/chartscreen/draw/panel_table.h"

#include "modules/access/chart/zuzeza_series.h"

extern const std::span<const ValueRow> zuzeza_value_rows;
extern const PanelPage zuzeza_panel_page;

// The screen's constants from MKT.PLT, as stored. A constant of 0 gives the factor 2 / (0 + 1) = 2, so the averages
// swing about the values rather than follow them; they stay bounded.
ZuzezaConstants acc_screen_constants();
// The limits of the constants prompts.
namespace zuzeza_limits {
constexpr int smooth1_low = 1, smooth1_high = 98, smooth2_low = 2, smooth2_high = 99, hilo_low = 1, hilo_high = 60;
}

// The marker of a row (1 to 15) at shown day k: the index line against its signal line for row 1, the row's vote
// for the others; every row of a day without stocks is drawn down.
MarkerState acc_row_marker(int row, int k);
// The marker state of a vote of +3, +1, -1 or -3 (0, a day without stocks, is down).
MarkerState acc_vote_marker(int vote);

// The panel of a percentage series: bars up or down from the 50 % line, scaled to the largest distance from it.
void acc_plot_percentage_histogram(PanelSeries percentages);
