// The constants of the market screen's rows: prompts, limits and defaults, and MKT.PLT written back.
#include "modules/mktscreen/settings/market_constants.h"

#include <cstdint>
#include <cstdio>

#include "charts/market/mkt_params.h"
#include "common/files/files.h"
#include "common/settings/settings.h"

namespace {

// The field tables below hold addresses of members of mkt_params itself, not of a copy, so they
// refer to the same values that mscr_write_mkt_plt encodes. The object has static storage, which
// lets those addresses stand in constexpr tables.
constexpr MktParams& P = mkt_params;

// Both day-pair rows, page 0 row 11 and page 1 row 8, share this text through their table entry.
constexpr char day_pair_text[] = "Short term days[  /        Intermediate term days [  /";

using S = SharedConstantFields<MktParams, mkt_params>;
constexpr auto rs_sp = cscr_smoothing_fields(&P.rs_sp_fast, &P.rs_sp_slow, &P.rs_sp_signal);
constexpr auto rs_nyse = cscr_smoothing_fields(&P.rs_nyse_fast, &P.rs_nyse_slow, &P.rs_nyse_signal);
constexpr auto mf_rsi = cscr_days_field(&P.mf_rsi_period, 40, 6);
constexpr auto high_low = cscr_days_field(&P.high_low_period, 60, 39);
// The short count runs from 1 to 59 and the long from 2 to 60, so each permitted short count
// leaves at least one larger long count: 59 still allows 60. The order rule sits on the second
// field, where both values can be compared. Changing one upper limit alone would break this fit.
constexpr ConstantField ad_osc[] = {{0, 'I', 2, &P.ad_osc_short, 1, 59, 19},
                                    {1, 'I', 2, &P.ad_osc_long, 2, 60, 39, nullptr, FieldOrder::second_above_first}};
// The same staggered limits as above, but up to 98 and 99, the largest values that fit two digits.
constexpr ConstantField ud_osc[] = {{0, 'I', 2, &P.ud_osc_short, 1, 98, 19},
                                    {1, 'I', 2, &P.ud_osc_long, 2, 99, 99, nullptr, FieldOrder::second_above_first}};
constexpr auto ad_indicator = cscr_days_field(&P.ad_indicator_period, 60, 27);
constexpr auto trin = cscr_days_field(&P.trin_period, 60, 10);

// The help pages that F1 shows in a field of each kind of prompt.
constexpr int help_macd[] = {52, 53}, help_dm[] = {54}, help_va[] = {55}, help_obv[] = {56}, help_pvol[] = {57},
              help_mfrsi[] = {58}, help_average[] = {59}, help_ad_osc[] = {60}, help_svma[] = {61}, help_sksd[] = {62},
              help_rsi[] = {63, 64}, help_volosc[] = {65}, help_band[] = {66}, help_stoc[] = {67},
              help_breadth[] = {68}, help_zigzag[] = {69}, help_ud_osc[] = {70};

// Rows without constants (AD Lne, SumInd, page 1 row 15, MD Osc, AcmDis, OBV) are not in the table.
const ConstantRow rows[] = {
    {0, 1, cscr_prompt_smoothing, S::macd, help_macd},
    {0, 2, cscr_prompt_days, S::dm, help_dm},
    {0, 3, cscr_prompt_days, S::vol_accum, help_va},
    {0, 4, cscr_prompt_days, S::obv_pct, help_obv},
    {0, 5, cscr_prompt_days, S::volume_index, help_pvol},
    {0, 6, cscr_prompt_days, mf_rsi, help_mfrsi},
    {0, 7, cscr_prompt_days, S::volume, help_average},
    {0, 8, cscr_prompt_days, S::split_volume, help_svma},
    {0, 9, cscr_prompt_days, S::moving_average, help_average},
    {0, 11, mscr_prompt_day_pair, ad_osc, help_ad_osc, day_pair_text},
    {0, 13, cscr_prompt_days, high_low, help_breadth},
    {0, 14, cscr_prompt_smoothing, rs_sp, help_macd},
    {1, 2, cscr_prompt_days, S::adx, help_dm},
    {1, 5, cscr_prompt_days, S::volume_index, help_pvol},
    {1, 6, cscr_prompt_days, S::rsi, help_rsi},
    {1, 7, cscr_prompt_volume_osc, S::volume_osc, help_volosc},
    {1, 8, mscr_prompt_day_pair, ud_osc, help_ud_osc, day_pair_text},
    {1, 9, cscr_prompt_bollinger, S::bollinger, help_band},
    {1, 10, cscr_prompt_days, ad_indicator, help_breadth},
    {1, 11, cscr_prompt_days, S::sksd, help_sksd},
    {1, 12, cscr_prompt_days, S::stochastic, help_stoc},
    {1, 13, cscr_prompt_days, trin, help_breadth},
    {1, 14, cscr_prompt_smoothing, rs_nyse, help_macd},
    {1, 15, cscr_prompt_zigzag, S::zigzag, help_zigzag},
};

}  // namespace

// A namespace-scope const is local to its file by default; the extern declaration in the included
// header is what makes this span visible to other files. It only refers to the table, whose static
// storage keeps it valid for the whole run.
const std::span<const ConstantRow> market_constant_rows(rows);

// Matches the form of the prompt functions named in the table, so a row can use it like the common
// ones. The symbol arguments and the result pass straight through cscr_edit_prompt.
int mscr_prompt_day_pair(const ConstantRow& row, char* symbol, int& symbol_changed) {
    return cscr_edit_prompt(row, row.text, PromptRules::day_pair, symbol, symbol_changed);
}

// Replaces block 1 as a whole from mkt_params. The old block is not read first, so nothing of it
// is merged in.
int mscr_write_mkt_plt() {
    char path[96];
    std::snprintf(path, sizeof path, "%s%s", settings.market_path, mkt_plt::file_name);
    const int handle = dos_open_file(path, dos_open::read_write | dos_open::binary | dos_open::create);
    // The handle is tested before FileHandle takes it over, so the guard never owns a failed open.
    if (file_check_open(handle, path, 0) != 0) return 1;
    FileHandle file(handle);
    // Zeroed so that bytes the encoder does not set go to the file as 0 and not as leftover stack
    // contents.
    uint8_t block[block_size] = {};
    mkt_encode_mkt_plt(mkt_params, block);
    return blk_write(handle, 1, block) != 0 ? 1 : 0;
}
