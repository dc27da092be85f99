// The constants of each row of the ticker chart's two value pages: defaults, limits and help pages.
#include <cstdio>

#include "modules/chartscreen/settings/constants.h"

namespace {

// Aliases the live parameter set. The field tables below hold pointers into it, so an accepted
// edit lands directly in tic_params, and they can be constexpr because its members have fixed
// addresses.
constexpr TicParams& T = tic_params;

using S = SharedConstantFields<TicParams, tic_params>;
constexpr auto rs_index = cscr_smoothing_fields(&T.rs_index_fast, &T.rs_index_slow, &T.rs_index_signal);
constexpr auto rs_group = cscr_smoothing_fields(&T.rs_group_fast, &T.rs_group_slow, &T.rs_group_signal);
// The maximum also sets the entry width: 40 gives two digits, and the lowest count is 1.
constexpr auto mf_rsi = cscr_days_field(&T.mf_rsi_period, 40, 10);
// Spelled out because the first field accepts 0, which cscr_days_field would not allow. No order
// is set, so the two counts are checked independently.
constexpr ConstantField channel[] = {{0, 'I', 2, &T.channel_period, 0, 21, 10},
                                     {1, 'I', 2, &T.channel_smooth, 1, 50, 21}};
constexpr auto mf_osc = cscr_days_field(&T.mf_osc_period, 60, 21);
constexpr auto vpt = cscr_days_field(&T.vpt_period, 60, 21);
// The symbol field has no slash and no value pointer; its text travels in the separate symbol
// buffer. The day count therefore follows the first '/', slash 0, though it is the second field.
constexpr ConstantField index_days[] = {{-1, 'T', 8, nullptr, 0, 0, 0}, {0, 'I', 3, &T.index_ma_period, 1, 200, 21}};
constexpr ConstantField group_days[] = {{-1, 'T', 8, nullptr, 0, 0, 0}, {0, 'I', 3, &T.group_ma_period, 1, 200, 21}};

constexpr int help_macd[] = {52, 53}, help_dm[] = {54}, help_va[] = {55}, help_obv[] = {56}, help_pvol[] = {57},
              help_mfrsi[] = {58}, help_volume[] = {59}, help_tci[] = {60}, help_svma[] = {61}, help_sksd[] = {62},
              help_rsi[] = {63, 64}, help_volosc[] = {65}, help_band[] = {66}, help_stoc[] = {67}, help_symbol[] = {68},
              help_zigzag[] = {69};

// Rows are found by page and row number, and a pair not listed here, such as page 0 row 3, has no
// constants. The symbol rows 13 and 14 of page 1 must keep the row numbers of their
// relative-strength rows on page 0, because recompute reuses the number there.
const ConstantRow rows[] = {
    {0, 1, cscr_prompt_smoothing, S::macd, help_macd},
    {0, 2, cscr_prompt_days, S::dm, help_dm},
    {0, 4, cscr_prompt_days, S::vol_accum, help_va},
    {0, 5, cscr_prompt_days, S::obv_pct, help_obv},
    {0, 6, cscr_prompt_days, S::volume_index, help_pvol},
    {0, 7, cscr_prompt_days, mf_rsi, help_mfrsi},
    {0, 8, cscr_prompt_days, S::volume, help_volume},
    {0, 9, cscr_prompt_channel, channel, help_tci},
    {0, 10, cscr_prompt_days, S::split_volume, help_svma},
    {0, 11, cscr_prompt_days, S::moving_average, help_volume},
    {0, 12, cscr_prompt_days, S::sksd, help_sksd},
    {0, 13, cscr_prompt_smoothing, rs_index, help_macd},
    {0, 14, cscr_prompt_smoothing, rs_group, help_macd},
    {1, 2, cscr_prompt_days, S::adx, help_dm},
    {1, 3, cscr_prompt_days, mf_osc, help_va},
    {1, 6, cscr_prompt_days, S::volume_index, help_pvol},
    {1, 7, cscr_prompt_days, S::rsi, help_rsi},
    {1, 8, cscr_prompt_volume_osc, S::volume_osc, help_volosc},
    {1, 9, cscr_prompt_days, vpt, help_pvol},
    {1, 11, cscr_prompt_bollinger, S::bollinger, help_band},
    {1, 12, cscr_prompt_days, S::stochastic, help_stoc},
    {1, 13, cscr_prompt_symbol_days, index_days, help_symbol, nullptr, ConstantRow::index_symbol},
    {1, 14, cscr_prompt_symbol_days, group_days, help_symbol, nullptr, ConstantRow::group_symbol},
    {1, 15, cscr_prompt_zigzag, S::zigzag, help_zigzag},
};

}  // namespace

const std::span<const ConstantRow> ticker_constant_rows(rows);

const ConstantRow* cscr_constant_row(std::span<const ConstantRow> table, int page, int row) {
    for (const ConstantRow& r : table)
        if (r.page == page && r.row == row) return &r;
    return nullptr;
}

// Checks limits first, then order, over as many entries as both lists have. Limits are inclusive.
bool cscr_constants_valid(const ConstantRow& row, std::span<const int> values) {
    for (size_t i = 0; i < row.fields.size() && i < values.size(); ++i) {
        const ConstantField& f = row.fields[i];
        if (f.type == 'T') continue;
        if (values[i] < f.low || values[i] > f.high) return false;
    }
    // Order is strict between neighbours: a smoothing pair of 12 and 12 fails, 12 and 13 passes.
    for (size_t i = 1; i < row.fields.size() && i < values.size(); ++i) {
        const FieldOrder order = row.fields[i].order;
        if (order == FieldOrder::second_above_first && values[i] <= values[i - 1]) return false;
        if (order == FieldOrder::second_below_first && values[i] >= values[i - 1]) return false;
    }
    return true;
}

// The text lives in one static buffer, so it holds only until the next call. A default of 21 gives
// "[21/", and 7 gives "[ 7/".
const char* cscr_days_prompt(int default_value) {
    static char text[32];
    std::snprintf(text, sizeof text, "Number of days [%s%d/", default_value < 10 ? " " : "", default_value);
    return text;
}
