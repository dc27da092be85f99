// The value column of the market chart screen: the labels of its two pages and the cursor bar's price rows.
#pragma once

#include <array>

// The 22 labels of a page (0 or 1): seven price rows, fifteen panel rows (the last blank) and the trend label.
const std::array<const char*, 22>& mscr_page_labels(int page);
// Writes the labels of a page with the selected row (1 to 15) bracketed.
void mscr_show_labels(int page, int selected_row);
// Rows 1 to 7 for bar k of the window (element k = day 180 + k): the Dow Jones prices and its trading band.
void mscr_show_price_rows(int page, int k);
