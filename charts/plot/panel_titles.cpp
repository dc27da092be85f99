// Panel titles and their parameter legends. The legends are written into the titles and blanked out again after
// their panel, so that each chart finds the table as the first one did.
#include "charts/plot/panel_titles.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "charts/indicators/period_limits.h"
#include "charts/print/panel_bitmap.h"
#include "charts/print/printer_kind.h"
#include "charts/print/title_words.h"
#include "charts/series/symbol_lists.h"
#include "common/device/device.h"
#include "data/prices/price_text.h"

// Shared by all the title functions below. An entry needs its text from pchart_set_title before a
// legend is written into it, and the index is not checked: it must be 0 to 29.
PanelTitleTable pchart_title_table;

namespace {

using P = TicParams;

// By chart type; a count of 0 has no legend.
constexpr LegendSpec<P> ticker_legends[chart_types + 1] = {
    {},
    legend_days(&P::macd_fast, &P::macd_slow, &P::macd_signal),
    legend_one_day(&P::dm_period),
    {},
    legend_one_day(&P::vol_accum_period),
    legend_one_day(&P::obv_pct_period),
    legend_one_day(&P::volume_index_period),
    legend_one_day(&P::mf_rsi_period),
    legend_one_day(&P::volume_period),
    {{&P::channel_period, &P::channel_smooth}, 2, ",", "*Days)"},
    legend_one_day(&P::split_vol_period),
    legend_one_day(&P::ma_period),
    legend_one_day(&P::sksd_period),
    legend_days(&P::rs_index_fast, &P::rs_index_slow, &P::rs_index_signal, LegendName::index),
    legend_days(&P::rs_group_fast, &P::rs_group_slow, &P::rs_group_signal, LegendName::group),
    legend_days(&P::macd_fast, &P::macd_slow, &P::macd_signal),
    legend_one_day(&P::adx_period),
    legend_one_day(&P::mf_osc_period),
    {},
    {},
    legend_one_day(&P::volume_index_period),
    legend_one_day(&P::rsi_period),
    legend_volume_osc<P>(),
    legend_one_day(&P::vpt_period),
    {},
    legend_bollinger<P>(),
    legend_one_day(&P::stoch_period),
    {{&P::index_ma_period}, 1, "", "*Day)", LegendName::index},
    {{&P::group_ma_period}, 1, "", "*Day)", LegendName::group},
    legend_zigzag<P>(),
};

void copy_cut(const std::string& text, char* out, int size) {
    std::snprintf(out, size, "%s", text.c_str());
}

}  // namespace

// text must not point into the same entry, since snprintf may not copy between overlapping
// buffers.
void pchart_set_title(int type, const char* text, bool padded) {
    char* title = pchart_title_table[type];
    std::snprintf(title, title_size, "%s", text);
    if (padded) {
        for (int n = static_cast<int>(std::strlen(title)); n < padded_title_length; ++n) title[n] = ' ';
        // Padding overwrote the NUL that snprintf wrote, so a new one is needed at 43. The length
        // is taken from text because title may have no end at this moment.
        if (static_cast<int>(std::strlen(text)) < padded_title_length) title[padded_title_length] = 0;
    }
}

// A legend still standing from an earlier call can use up the double blank, and the next one would
// then not be written; hence pchart_blank_legend after each panel.
int pchart_append_title_params(const char* legend, int type) {
    char* title = pchart_title_table[type];
    const char* blanks = std::strstr(title, "  ");
    if (!blanks) return 0;
    // One blank stays in front of the legend: a padded "MACD" has its blanks from 4 on, so the
    // legend starts at 5. The result is at least 1, which leaves 0 free to mean "none written".
    const int position = static_cast<int>(blanks - title) + 1;
    std::snprintf(title + position, title_size - position, "%s", legend);
    return position;
}

// The marks are replaced in the whole title, also when the legend is empty, and blanking the
// legend does not bring them back. "(12,26,9*Days)" then prints as "(12,26,9 Days)".
int pchart_write_legend(const char* legend, int type) {
    const int position = *legend ? pchart_append_title_params(legend, type) : 0;
    if (!pchart_printer_is_hp()) {
        for (char* p = pchart_title_table[type]; *p; ++p)
            if (*p == '*' || *p == '~') *p = ' ';
    }
    return position;
}

// length may be that of the uncut legend, because the loop stops at the end of the title. The
// title keeps its length and has its double blank again.
void pchart_blank_legend(int type, int position, int length) {
    if (position <= 0) return;
    char* title = pchart_title_table[type];
    const int end = static_cast<int>(std::strlen(title));
    for (int i = position; i < position + length && i < end; ++i) title[i] = ' ';
}

std::string pchart_band_width_text(float width) {
    char price[32];
    tick_format_price(width, "D", price);
    std::string text = price;
    // Drops the last digit without rounding: a text of 2.55 becomes 2.5.
    if (!text.empty()) text.pop_back();
    return text;
}

// out needs room for at least the NUL; it is emptied first, so the early returns leave an empty
// legend. With no index name, type 13 with periods 12, 26 and 9 gives "Index~(12,26,9*Days)".
void pchart_ticker_legend_text(int type, const TicParams& params, const char* index_name, const char* group_name,
                               char* out, int size) {
    *out = 0;
    if (type < 1 || type > chart_types) return;
    const LegendSpec<TicParams>& spec = ticker_legends[type];
    if (spec.count == 0) return;
    std::string text;
    if (spec.name == LegendName::index) text = std::string(*index_name ? index_name : "Index") + "~";
    if (spec.name == LegendName::group) text = std::string(*group_name ? group_name : "Group") + "~";
    // The figures are those ind_usable_tic_params returns, which need not equal the ones passed
    // in.
    text += pchart_legend_figures(spec, ind_usable_tic_params(params));
    copy_cut(text, out, size);
}

// legend_out keeps the legend as built, so that the caller can hand its length to
// pchart_blank_legend with the returned position.
int pchart_indicator_legend(int type, char* legend_out, int size, const char* symbol) {
    // Left empty when the symbol's file gives no name: the legend then says Index or Group.
    char index[9] = {}, group[9] = {};
    // The price file is read for these four types only. They must match the rows of ticker_legends
    // that carry LegendName::index or LegendName::group.
    if (type == 13 || type == 27) tick_read_index_group_symbols(symbol_part::index, symbol, index, group);
    if (type == 14 || type == 28) tick_read_index_group_symbols(symbol_part::group, symbol, index, group);
    pchart_ticker_legend_text(type, tic_params, index, group, legend_out, size);
    return pchart_write_legend(legend_out, type);
}

void pchart_title_line(int type, int panels_on_page) {
    const PrinterKind kind = pchart_printer_kind();
    // The first panel of a page gets a feed only on the oth kind, later panels on every kind but
    // p24.
    if ((panels_on_page == 0 && kind == PrinterKind::oth) || (panels_on_page > 0 && kind != PrinterKind::p24))
        pchart_line_feed();
    // The HP printers get their titles from pchart_hpl_page_legends instead.
    if (pchart_printer_is_hp()) return;
    prn_send_text("     ");
    prn_send_text(pchart_title_table[type]);
    prn_send_cr();
    prn_send_lf();
}

void pchart_hpl_page_legends(int first_type, const char* flags, int end_type, const char* symbol,
                             const char* security_type, int all_panels, const char* volume_mask, LegendWriter legend) {
    // Slot 0 is the price panel, slots 1 to 6 the six indicator panels of a page, in the order
    // they were printed.
    constexpr int base_rows[] = {2, 13, 22, 30, 38, 46, 54};
    constexpr int slots = 7;
    prn_send_esc();
    prn_send_text("&l6D");
    auto print_words = [](int type, int base) {
        TitleWords words;
        const int count = pchart_split_title_words(pchart_title_table[type], words);
        // Short titles start one row lower to sit nearer the panel's middle: from base 13, two
        // words go on rows 15 and 16, three on 14 to 16.
        const int offset = count <= 2 ? 2 : 1;
        for (int i = 0; i < count; ++i) {
            const std::string row = "&a" + std::to_string(base + offset + i) + "R";
            // A word of six letters starts at column 8 - 3 = 5.
            const std::string column = "&a" + std::to_string(8 - static_cast<int>(words[i].size()) / 2) + "C";
            prn_send_esc();
            prn_send_text(row.c_str());
            prn_send_esc();
            prn_send_text(column.c_str());
            prn_send_text(words[i].c_str());
        }
    };
    print_words(0, base_rows[0]);
    int slot = 1;
    for (int t = first_type; t < end_type && t <= chart_types && slot < slots; ++t) {
        if (flags[t] != 'Y') continue;
        // Skips what the chart leaves out, namely volume panels of an index unless all_panels is
        // set. A skipped type must not use up a slot, or the titles after it would stand beside
        // the wrong panels.
        if (!(all_panels || *security_type != 'I' || volume_mask[t] == 'N')) continue;
        char text[title_size];
        *text = 0;
        // The legend has to be in the title before the words are split. Without a writer the
        // position is 0 and the plain title is printed.
        const int position = legend ? legend(t, text, sizeof text, symbol) : 0;
        print_words(t, base_rows[slot++]);
        pchart_blank_legend(t, position, static_cast<int>(std::strlen(text)));
    }
}
