// The rest of the value column: its 22 labels, the price rows above the selectable rows, and the security type
// texts that the labels and the title use.
#pragma once

#include <array>
#include <string>

#include "modules/chartscreen/compute/value_rows.h"

constexpr int label_rows = 22;
constexpr int price_rows = 7;

struct SecurityTypeText {
    const char* short_text;  // 5 characters
    const char* label;       // 6 characters
    const char* long_text;
};
// Codes 0 (none of these) to 7; any other code reads as 0.
const SecurityTypeText& cscr_security_type_text(int code);
// The code of a price file's kind (0 ticker, 1 group/sector) and type letter: S I W, or G S U P.
int cscr_security_type_code(int group_file, char letter);

// The 22 labels of a page (0 or 1); selected_row 15 turns row 22 into the row 15 label. The index and group symbols
// are the charted symbol's relative-strength symbols, empty when it names none.
std::array<std::string, label_rows> cscr_value_labels(int page, int selected_row, int security_type,
                                                      const char* index_symbol, const char* group_symbol);

// A price row's cell; direction is the change arrow of page 2 (+1 rose, -1 fell, 0 none).
struct PriceCell {
    ValueCell cell;
    int direction = 0;
};
// Rows 1 to 7 of a page for cursor day k, prices in the display form (F, I, D or 4) of the symbol.
std::array<PriceCell, price_rows> cscr_price_cells(int page, int k, char display);
