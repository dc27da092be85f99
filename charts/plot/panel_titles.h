// The titles of a printed chart's panels: the writable title table, the parameter legends written into the titles,
// the title line above a panel on the dot-matrix printers, and the titles of a LaserJet page printed in its left
// margin after the page.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "charts/series/tic_params.h"

constexpr int chart_types = 29;
constexpr int title_size = 63;           // 62 characters and the NUL
constexpr int padded_title_length = 43;  // a padded title: blanks up to here, for the legend to be written over

// Entry 0 is the closing-price title of the price panel, entries 1 to 29 the indicator panels.
struct PanelTitleTable {
    std::array<std::array<char, title_size>, chart_types + 1> text{};
    char* operator[](int type) { return text[type].data(); }
};
extern PanelTitleTable pchart_title_table;

// Fills an entry: the text, blank-padded to 43 characters when padded; longer texts are cut to fit.
void pchart_set_title(int type, const char* text, bool padded);

// Writes the legend over the title from one past its first double blank and ends the title after it (cut to
// fit). Returns that position, or 0 when the title has no double blank (it is then left as it was).
int pchart_append_title_params(const char* legend, int type);
// The legend into the title (an empty one writes nothing); then, except on the HP printers, every '*' and '~' of the
// title becomes a blank. Returns the legend's position as above.
int pchart_write_legend(const char* legend, int type);
// Overwrites a written legend with blanks again.
void pchart_blank_legend(int type, int position, int length);

// The Bollinger band width of a legend, 2.00 written 2.0.
std::string pchart_band_width_text(float width);
// The bracketed figures of a legend row, for the ticker's and the market's parameters alike: the band width first
// where the row says so, then the row's fields with its join between them and its end behind the last.
// Which name stands in front of a legend.
enum class LegendName { none, index, group };

// A legend of a chart type: "(" the parameter fields joined by `join`, then `end`. A Bollinger legend begins with
// the band width. Params is the chart's parameter set.
template <typename Params>
struct LegendSpec {
    int16_t Params::*fields[3];
    int count;
    const char* join;
    const char* end;
    LegendName name = LegendName::none;
    bool width_first = false;
};

template <typename Params>
constexpr LegendSpec<Params> legend_one_day(int16_t Params::*field) {
    return {{field}, 1, "", "*Day)"};
}
// Two or three day counts, joined by commas.
template <typename Params>
constexpr LegendSpec<Params> legend_days(int16_t Params::*a, int16_t Params::*b, int16_t Params::*c = nullptr,
                                         LegendName name = LegendName::none) {
    return {{a, b, c}, c ? 3 : 2, ",", "*Days)", name};
}

// The legends of the constants that both charts name alike: the Volume Oscillator's two percentages, the Bollinger
// width and days, the ZigZag percentage.
template <typename Params>
constexpr LegendSpec<Params> legend_volume_osc() {
    return {{&Params::vol_osc_c1, &Params::vol_osc_c2}, 2, "*C1,", "*C2)"};
}
template <typename Params>
constexpr LegendSpec<Params> legend_bollinger() {
    return {{&Params::bollinger_days}, 1, "", "*Dy)", LegendName::none, true};
}
template <typename Params>
constexpr LegendSpec<Params> legend_zigzag() {
    return {{&Params::zigzag_percent}, 1, "", "*Const)"};
}

template <typename Params>
std::string pchart_legend_figures(const LegendSpec<Params>& row, const Params& params) {
    std::string text = "(";
    if (row.width_first) text += pchart_band_width_text(params.bollinger_width) + "*sg,";
    for (int i = 0; i < row.count; ++i) {
        if (i > 0) text += row.join;
        text += std::to_string(params.*row.fields[i]);
    }
    return text + row.end;
}

// The ticker chart's legend of a type from the parameters (empty for the types without one). The index and group
// names are the charted symbol's; an empty one is written "Index" or "Group".
void pchart_ticker_legend_text(int type, const TicParams& params, const char* index_name, const char* group_name,
                               char* out, int size);
// Builds the ticker chart's legend with the module's parameters and writes it into the title; returns the
// position (0: none written). The index and group names are read from the charted symbol's price file.
int pchart_indicator_legend(int type, char* legend_out, int size, const char* symbol);

// A line feed as the page position needs it, then on the dot-matrix printers five blanks, the title, CR and LF.
void pchart_title_line(int type, int panels_on_page);

// How a chart program builds the legend of one of its types into its title; returns the position.
using LegendWriter = int (*)(int type, char* legend_out, int size, const char* symbol);

// flags[t] is the Y/N flag of type t. The LaserJet page's titles: the closing-price title and those of the types
// selected on the page, each word centred near text column 8 beside its panel.
void pchart_hpl_page_legends(int first_type, const char* flags, int end_type, const char* symbol,
                             const char* security_type, int all_panels, const char* volume_mask, LegendWriter legend);
