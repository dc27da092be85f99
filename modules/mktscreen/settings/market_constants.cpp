// The constants of the market screen's rows: prompts, limits and defaults, and MKT.PLT written back.
#include "modules/mktscreen/settings/market_constants.h"

#include <cstdint>
#include <cstdio>

#include "charts/market/mkt_params.h"
#include "common/files/files.h"
#include "common/settings/settings.h"

namespace {

constexpr MktParams& P = mkt_params;

constexpr const char smoothing_prompt[] = "Sm Cnst#1(dys)[12/        Sm Cnst#2(dys)[25/        Sm Cnst SgLn(dys)[9/";
constexpr const char day_pair_prompt[] = "Short term days[  /        Intermediate term days [  /";
constexpr const char volume_osc_prompt[] = "Sm Const#1 (%) [25/          Sm Const#2 (%) [10/";
constexpr const char bollinger_prompt[] = "Sigma number [2.0/           Average days [20/";
constexpr const char zigzag_prompt[] = "Zigzag constant (%) [5/";

constexpr ConstantField macd[] = {
    {0, 'I', 2, &P.macd_fast, 1, 98, 12}, {1, 'I', 2, &P.macd_slow, 2, 99, 25}, {2, 'I', 2, &P.macd_signal, 1, 99, 9}};
constexpr ConstantField rs_sp[] = {{0, 'I', 2, &P.rs_sp_fast, 1, 98, 12},
                                   {1, 'I', 2, &P.rs_sp_slow, 2, 99, 25},
                                   {2, 'I', 2, &P.rs_sp_signal, 1, 99, 9}};
constexpr ConstantField rs_nyse[] = {{0, 'I', 2, &P.rs_nyse_fast, 1, 98, 12},
                                     {1, 'I', 2, &P.rs_nyse_slow, 2, 99, 25},
                                     {2, 'I', 2, &P.rs_nyse_signal, 1, 99, 9}};
constexpr ConstantField dm[] = {{0, 'I', 2, &P.dm_period, 1, 55, 14}};
constexpr ConstantField adx[] = {{0, 'I', 2, &P.adx_period, 1, 55, 14}};
constexpr ConstantField vol_accum[] = {{0, 'I', 2, &P.vol_accum_period, 1, 60, 21}};
constexpr ConstantField obv_pct[] = {{0, 'I', 2, &P.obv_pct_period, 1, 60, 21}};
// P-Vol and N-Vol share one period.
constexpr ConstantField volume_index[] = {{0, 'I', 2, &P.volume_index_period, 1, 60, 21}};
constexpr ConstantField mf_rsi[] = {{0, 'I', 2, &P.mf_rsi_period, 1, 40, 6}};
constexpr ConstantField volume[] = {{0, 'I', 3, &P.volume_period, 1, 200, 21}};
constexpr ConstantField split_volume[] = {{0, 'I', 2, &P.split_vol_period, 1, 60, 19}};
constexpr ConstantField moving_average[] = {{0, 'I', 3, &P.ma_period, 1, 200, 21}};
constexpr ConstantField high_low[] = {{0, 'I', 2, &P.high_low_period, 1, 60, 39}};
constexpr ConstantField ad_osc[] = {{0, 'I', 2, &P.ad_osc_short, 1, 59, 19}, {1, 'I', 2, &P.ad_osc_long, 2, 60, 39}};
constexpr ConstantField ud_osc[] = {{0, 'I', 2, &P.ud_osc_short, 1, 98, 19}, {1, 'I', 2, &P.ud_osc_long, 2, 99, 99}};
constexpr ConstantField rsi[] = {{0, 'I', 3, &P.rsi_period, 1, 165, 7}};
constexpr ConstantField volume_osc[] = {{0, 'I', 2, &P.vol_osc_c1, 2, 99, 25}, {1, 'I', 2, &P.vol_osc_c2, 1, 98, 10}};
constexpr ConstantField bollinger[] = {{0, 'M', 4, nullptr, 100, 500, 200, &P.bollinger_width},
                                       {1, 'I', 3, &P.bollinger_days, 2, 180, 20}};
constexpr ConstantField ad_indicator[] = {{0, 'I', 2, &P.ad_indicator_period, 1, 60, 27}};
constexpr ConstantField sksd[] = {{0, 'I', 2, &P.sksd_period, 1, 10, 3}};
constexpr ConstantField stochastic[] = {{0, 'I', 3, &P.stoch_period, 1, 165, 21}};
constexpr ConstantField trin[] = {{0, 'I', 2, &P.trin_period, 1, 60, 10}};
constexpr ConstantField zigzag[] = {{0, 'I', 2, &P.zigzag_percent, 1, 15, 5}};

using F = FieldOrder;
constexpr auto above = F::second_above_first, below = F::second_below_first, none = F::none;

// The help pages that F1 shows in a field of each kind of prompt.
constexpr int help_macd[] = {52, 53}, help_dm[] = {54}, help_va[] = {55}, help_obv[] = {56}, help_pvol[] = {57},
              help_mfrsi[] = {58}, help_average[] = {59}, help_ad_osc[] = {60}, help_svma[] = {61}, help_sksd[] = {62},
              help_rsi[] = {63, 64}, help_volosc[] = {65}, help_band[] = {66}, help_stoc[] = {67},
              help_breadth[] = {68}, help_zigzag[] = {69}, help_ud_osc[] = {70};

// Rows without constants (AD Lne, SumInd, page 1 row 15, MD Osc, AcmDis, OBV) are not in the table.
const ConstantRow rows[] = {
    {0, 1, smoothing_prompt, macd, above, help_macd},
    {0, 2, nullptr, dm, none, help_dm},
    {0, 3, nullptr, vol_accum, none, help_va},
    {0, 4, nullptr, obv_pct, none, help_obv},
    {0, 5, nullptr, volume_index, none, help_pvol},
    {0, 6, nullptr, mf_rsi, none, help_mfrsi},
    {0, 7, nullptr, volume, none, help_average},
    {0, 8, nullptr, split_volume, none, help_svma},
    {0, 9, nullptr, moving_average, none, help_average},
    {0, 11, day_pair_prompt, ad_osc, above, help_ad_osc, ConstantRow::day_pair},
    {0, 13, nullptr, high_low, none, help_breadth},
    {0, 14, smoothing_prompt, rs_sp, above, help_macd},
    {1, 2, nullptr, adx, none, help_dm},
    {1, 5, nullptr, volume_index, none, help_pvol},
    {1, 6, nullptr, rsi, none, help_rsi},
    {1, 7, volume_osc_prompt, volume_osc, below, help_volosc},
    {1, 8, day_pair_prompt, ud_osc, above, help_ud_osc, ConstantRow::day_pair},
    {1, 9, bollinger_prompt, bollinger, none, help_band, ConstantRow::bollinger},
    {1, 10, nullptr, ad_indicator, none, help_breadth},
    {1, 11, nullptr, sksd, none, help_sksd},
    {1, 12, nullptr, stochastic, none, help_stoc},
    {1, 13, nullptr, trin, none, help_breadth},
    {1, 14, smoothing_prompt, rs_nyse, above, help_macd},
    {1, 15, zigzag_prompt, zigzag, none, help_zigzag},
};

}  // namespace

const std::span<const ConstantRow> market_constant_rows(rows);

int mscr_write_mkt_plt() {
    char path[96];
    std::snprintf(path, sizeof path, "%s%s", settings.market_path, mkt_plt::file_name);
    const int handle = dos_open_file(path, dos_open::read_write | dos_open::binary | dos_open::create);
    if (file_check_open(handle, path, 0) != 0) return 1;
    FileHandle file(handle);
    uint8_t block[block_size] = {};
    mkt_encode_mkt_plt(mkt_params, block);
    return blk_write(handle, 1, block) != 0 ? 1 : 0;
}
