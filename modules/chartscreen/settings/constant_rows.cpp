// The constants of each row of the ticker chart's two value pages: defaults, limits and help pages.
#include <cstdio>

#include "modules/chartscreen/settings/constants.h"

namespace {

constexpr TicParams& T = tic_params;

constexpr const char smoothing_prompt[] = "Sm Cnst#1(dys)[12/        Sm Cnst#2(dys)[25/        Sm Cnst SgLn(dys)[9/";
constexpr const char channel_prompt[] = "Channel days [10/           Average days [21/";
constexpr const char volume_osc_prompt[] = "Sm Const#1 (%) [25/          Sm Const#2 (%) [10/";
constexpr const char bollinger_prompt[] = "Sigma number [2.0/           Average days [20/";
constexpr const char zigzag_prompt[] = "Zigzag constant (%) [5/";
constexpr const char symbol_days_prompt[] = "Enter Ticker            Average days  [21/";

constexpr ConstantField macd[] = {
    {0, 'I', 2, &T.macd_fast, 1, 98, 12}, {1, 'I', 2, &T.macd_slow, 2, 99, 25}, {2, 'I', 2, &T.macd_signal, 1, 99, 9}};
constexpr ConstantField rs_index[] = {{0, 'I', 2, &T.rs_index_fast, 1, 98, 12},
                                      {1, 'I', 2, &T.rs_index_slow, 2, 99, 25},
                                      {2, 'I', 2, &T.rs_index_signal, 1, 99, 9}};
constexpr ConstantField rs_group[] = {{0, 'I', 2, &T.rs_group_fast, 1, 98, 12},
                                      {1, 'I', 2, &T.rs_group_slow, 2, 99, 25},
                                      {2, 'I', 2, &T.rs_group_signal, 1, 99, 9}};
constexpr ConstantField dm[] = {{0, 'I', 2, &T.dm_period, 1, 55, 14}};
constexpr ConstantField adx[] = {{0, 'I', 2, &T.adx_period, 1, 55, 14}};
constexpr ConstantField vol_accum[] = {{0, 'I', 2, &T.vol_accum_period, 1, 60, 21}};
constexpr ConstantField obv_pct[] = {{0, 'I', 2, &T.obv_pct_period, 1, 60, 21}};
constexpr ConstantField volume_index[] = {{0, 'I', 2, &T.volume_index_period, 1, 60, 21}};
constexpr ConstantField mf_rsi[] = {{0, 'I', 2, &T.mf_rsi_period, 1, 40, 10}};
constexpr ConstantField volume[] = {{0, 'I', 3, &T.volume_period, 1, 200, 21}};
constexpr ConstantField channel[] = {{0, 'I', 2, &T.channel_period, 0, 21, 10},
                                     {1, 'I', 2, &T.channel_smooth, 1, 50, 21}};
constexpr ConstantField split_volume[] = {{0, 'I', 2, &T.split_vol_period, 1, 60, 19}};
constexpr ConstantField moving_average[] = {{0, 'I', 3, &T.ma_period, 1, 200, 21}};
constexpr ConstantField sksd[] = {{0, 'I', 2, &T.sksd_period, 1, 10, 3}};
constexpr ConstantField mf_osc[] = {{0, 'I', 2, &T.mf_osc_period, 1, 60, 21}};
constexpr ConstantField rsi[] = {{0, 'I', 3, &T.rsi_period, 1, 165, 7}};
constexpr ConstantField volume_osc[] = {{0, 'I', 2, &T.vol_osc_c1, 2, 99, 25}, {1, 'I', 2, &T.vol_osc_c2, 1, 98, 10}};
constexpr ConstantField vpt[] = {{0, 'I', 2, &T.vpt_period, 1, 60, 21}};
// The width is a float of its own, edited in hundredths.
constexpr ConstantField bollinger[] = {{0, 'M', 4, nullptr, 100, 500, 200, &T.bollinger_width},
                                       {1, 'I', 3, &T.bollinger_days, 2, 180, 20}};
constexpr ConstantField stochastic[] = {{0, 'I', 3, &T.stoch_period, 1, 165, 21}};
constexpr ConstantField index_days[] = {{-1, 'T', 8, nullptr, 0, 0, 0}, {0, 'I', 3, &T.index_ma_period, 1, 200, 21}};
constexpr ConstantField group_days[] = {{-1, 'T', 8, nullptr, 0, 0, 0}, {0, 'I', 3, &T.group_ma_period, 1, 200, 21}};
constexpr ConstantField zigzag[] = {{0, 'I', 2, &T.zigzag_percent, 1, 15, 5}};

constexpr int help_macd[] = {52, 53}, help_dm[] = {54}, help_va[] = {55}, help_obv[] = {56}, help_pvol[] = {57},
              help_mfrsi[] = {58}, help_volume[] = {59}, help_tci[] = {60}, help_svma[] = {61}, help_sksd[] = {62},
              help_rsi[] = {63, 64}, help_volosc[] = {65}, help_band[] = {66}, help_stoc[] = {67}, help_symbol[] = {68},
              help_zigzag[] = {69};

const ConstantRow rows[] = {
    {0, 1, smoothing_prompt, macd, FieldOrder::second_above_first, help_macd},
    {0, 2, nullptr, dm, FieldOrder::none, help_dm},
    {0, 4, nullptr, vol_accum, FieldOrder::none, help_va},
    {0, 5, nullptr, obv_pct, FieldOrder::none, help_obv},
    {0, 6, nullptr, volume_index, FieldOrder::none, help_pvol},
    {0, 7, nullptr, mf_rsi, FieldOrder::none, help_mfrsi},
    {0, 8, nullptr, volume, FieldOrder::none, help_volume},
    {0, 9, channel_prompt, channel, FieldOrder::none, help_tci},
    {0, 10, nullptr, split_volume, FieldOrder::none, help_svma},
    {0, 11, nullptr, moving_average, FieldOrder::none, help_volume},
    {0, 12, nullptr, sksd, FieldOrder::none, help_sksd},
    {0, 13, smoothing_prompt, rs_index, FieldOrder::second_above_first, help_macd},
    {0, 14, smoothing_prompt, rs_group, FieldOrder::second_above_first, help_macd},
    {1, 2, nullptr, adx, FieldOrder::none, help_dm},
    {1, 3, nullptr, mf_osc, FieldOrder::none, help_va},
    {1, 6, nullptr, volume_index, FieldOrder::none, help_pvol},
    {1, 7, nullptr, rsi, FieldOrder::none, help_rsi},
    {1, 8, volume_osc_prompt, volume_osc, FieldOrder::second_below_first, help_volosc},
    {1, 9, nullptr, vpt, FieldOrder::none, help_pvol},
    {1, 11, bollinger_prompt, bollinger, FieldOrder::none, help_band, ConstantRow::bollinger},
    {1, 12, nullptr, stochastic, FieldOrder::none, help_stoc},
    {1, 13, symbol_days_prompt, index_days, FieldOrder::none, help_symbol, ConstantRow::index_symbol},
    {1, 14, symbol_days_prompt, group_days, FieldOrder::none, help_symbol, ConstantRow::group_symbol},
    {1, 15, zigzag_prompt, zigzag, FieldOrder::none, help_zigzag},
};

}  // namespace

const std::span<const ConstantRow> ticker_constant_rows(rows);

const ConstantRow* cscr_constant_row(std::span<const ConstantRow> table, int page, int row) {
    for (const ConstantRow& r : table)
        if (r.page == page && r.row == row) return &r;
    return nullptr;
}

bool cscr_constants_valid(const ConstantRow& row, std::span<const int> values) {
    for (size_t i = 0; i < row.fields.size() && i < values.size(); ++i) {
        const ConstantField& f = row.fields[i];
        if (f.type == 'T') continue;
        if (values[i] < f.low || values[i] > f.high) return false;
    }
    if (values.size() >= 2) {
        if (row.order == FieldOrder::second_above_first && values[1] <= values[0]) return false;
        if (row.order == FieldOrder::second_below_first && values[1] >= values[0]) return false;
    }
    return true;
}

const char* cscr_days_prompt(int default_value) {
    static char text[32];
    std::snprintf(text, sizeof text, "Number of days [%s%d/", default_value < 10 ? " " : "", default_value);
    return text;
}
