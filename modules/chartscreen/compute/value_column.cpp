// The rest of the value column: its labels, the price rows and the security type texts.
#include "modules/chartscreen/compute/value_column.h"

#include <cmath>
#include <cstring>

#include "charts/series/chart_series.h"
#include "modules/chartscreen/compute/screen_indicators.h"
#include "modules/chartscreen/compute/ticker_rows.h"
#include "modules/chartscreen/compute/value_text.h"

namespace {

// Builds the parts of the value column that no row table computes: the label texts, the seven
// price cells and the security type names. A type letter becomes a code in
// cscr_security_type_code, and cscr_security_type_text uses that code as an index here, so the
// order of these entries must match the letter order there. The labels borrow the selectable rows'
// names from cscr_ticker_row. The price cells read chart_series and screen_indicators, which must
// already hold the loaded symbol's data.
constexpr SecurityTypeText security_types[] = {
    {"?    ", "?     ", ""},           {"STOCK", "STOCK ", "STOCK"},           {"INDEX", "INDEX ", "INDEX"},
    {"WARNT", "WARRNT", "WARRANT"},    {"GROUP", "GROUP ", "INDUSTRY GROUP"},  {"SECTR", "SECTOR", "INDUSTRY SECTOR"},
    {"U GRP", "U GRP ", "USER GROUP"}, {"P GRP", "P GRP ", "PORTFOLIO GROUP"},
};

constexpr const char* page1_price_labels[price_rows] = {"Close    ", "Open     ", "High     ", "Low      ",
                                                        "Up Limit ", "ESA      ", "Dn Limit "};
constexpr const char* page2_price_labels[price_rows] = {"Chg Clos ", "Chg Open ", "Chg High ", "Chg Low  ",
                                                        "UTB %    ", "Close %  ", "LTB %    "};

// Stops at the terminator or after n characters, whichever comes first, so a longer symbol is cut.
std::string first_chars(const char* text, size_t n) {
    return std::string(text, strnlen(text, n));
}

// One column wider to the left than the default cell (69 and 10 against 70 and 9), so both kinds
// end at the same column.
ValueCell price_cell(double v, char display) {
    ValueCell c;
    c.shown = true;
    c.column = 69;
    c.width = 10;
    c.text = cscr_value_text(v, display, 10);
    return c;
}

ValueCell decimal_cell(double v) {
    ValueCell c;
    c.shown = true;
    c.text = cscr_value_text(v, 'D', 9);
    return c;
}

}  // namespace

const SecurityTypeText& cscr_security_type_text(int code) {
    return security_types[code >= 0 && code <= 7 ? code : 0];
}

// The position in the letter list plus a base gives the code: S is 1 for a ticker but 5 for a
// group file, and U is 4 + 2 = 6. A zero letter is ruled out first because strchr would match the
// terminator and give a code past the list.
int cscr_security_type_code(int group_file, char letter) {
    const char* letters = group_file ? "GSUP" : "SIW";
    const char* at = letter ? std::strchr(letters, letter) : nullptr;
    if (!at) return 0;
    return static_cast<int>(at - letters) + (group_file ? 4 : 1);
}

std::array<std::string, label_rows> cscr_value_labels(int page, int selected_row, int security_type,
                                                      const char* index_symbol, const char* group_symbol) {
    std::array<std::string, label_rows> labels;
    const char* const* prices = page == 0 ? page1_price_labels : page2_price_labels;
    for (int r = 0; r < price_rows; ++r) labels[r] = prices[r];
    // Selectable rows 1 to 14 land in elements 7 to 20; rows 13 and 14 (elements 19 and 20) are
    // then overwritten with the symbols' names.
    for (int r = 1; r < selectable_rows; ++r) labels[price_rows + r - 1] = cscr_ticker_row(page, r).label;
    // A null pointer and an empty text both count as no symbol.
    const bool has_index = index_symbol && *index_symbol;
    const bool has_group = group_symbol && *group_symbol;
    if (page == 0) {
        labels[19] = "   RS " + (has_index ? first_chars(index_symbol, 5) : std::string("SPX"));
        labels[20] = "   RS " + (has_group ? first_chars(group_symbol, 5)
                                           : std::string(cscr_security_type_text(security_type).short_text));
    } else {
        labels[19] = "   " + std::string(has_index ? index_symbol : "SPX");
        labels[20] = "   " + std::string(has_group ? group_symbol : "");
    }
    labels[21] = selected_row == selectable_rows ? cscr_ticker_row(page, selectable_rows).label : "Trend:";
    return labels;
}

std::array<PriceCell, price_rows> cscr_price_cells(int page, int k, char display) {
    std::array<PriceCell, price_rows> cells{};
    // chart_series is indexed by history day d, the screen's indicators by window day k.
    const int d = screen_first_bar + k;
    const ChartSeries& b = chart_series;
    // The range test on k comes before the array read. The negated comparison also turns away a
    // NaN close, and the cells returned then are not shown.
    if (k < 0 || k >= screen_points || !(b.close[d] > 0)) return cells;
    const EsaSet& esa = screen_indicators.esa;
    const Envelope& env = screen_indicators.envelope;
    const std::array<const std::array<float, chart_days>*, 4> prices = {&b.close, &b.open, &b.high, &b.low};
    if (page == 0) {
        for (int r = 0; r < 4; ++r) cells[r].cell = price_cell((*prices[r])[d], display);
        cells[4].cell = decimal_cell(env.up_limit[k]);
        cells[5].cell = decimal_cell(esa.esa[k]);
        cells[6].cell = decimal_cell(env.dn_limit[k]);
        return cells;
    }
    for (int r = 0; r < 4; ++r) {
        // Reads the day before as well, so d must be at least 1 even for k = 0.
        const float now = (*prices[r])[d], before = (*prices[r])[d - 1];
        const double change = now - before;
        cells[r].direction = now > before ? 1 : now < before ? -1 : 0;
        // The cell holds only the size of the change and direction its sign: 24.50 after 25.00
        // gives 0.50 and -1.
        cells[r].cell = price_cell(std::fabs(change), display);
        if (now == before) cells[r].cell.text = " Unchanged";
    }
    // The band widths are one pair for the whole window; only Close % in the middle follows k.
    cells[4].cell = decimal_cell(env.widths.upper_pct);
    cells[5].cell = decimal_cell(esa.close_pct[k]);
    cells[6].cell = decimal_cell(env.widths.lower_pct);
    return cells;
}
