// The market chart's indicator constants and MKT.PLT.
#include "charts/market/mkt_params.h"

#include <algorithm>
#include <string>

#include "common/files/files.h"
#include "common/records/records.h"
#include "common/settings/settings.h"

// Holds the module-wide set of constants and moves it between the defaults, the first block of the
// file and the calculations. The row table drives all of these: a row gives a field, its default
// and its limits, and its position r gives the byte 10 + r, so moving a row changes the file
// format. Reading puts the decoded values straight into the shared set, unlimited; a limited copy
// is made separately for computing.
MktParams mkt_params;

namespace pl = period_limits;

// The MACD's slow average defaults to 25 days, not the usual 26.
const MktParamRow mkt_param_rows[mkt_plt::parameter_count] = {
    {&MktParams::macd_fast, 12, pl::any},
    {&MktParams::macd_slow, 25, pl::any},
    {&MktParams::macd_signal, 9, pl::any},
    {&MktParams::dm_period, 14, pl::directional},
    {&MktParams::adx_period, 14, pl::directional},
    {&MktParams::vol_accum_period, 21, pl::volume_window},
    {&MktParams::obv_pct_period, 21, pl::volume_window},
    {&MktParams::volume_index_period, 21, pl::any},
    {&MktParams::mf_rsi_period, 6, pl::money_flow_rsi},
    {&MktParams::rsi_period, 7, pl::any},
    {&MktParams::volume_period, 21, pl::any},
    {&MktParams::vol_osc_c1, 25, pl::vol_osc_constant},
    {&MktParams::vol_osc_c2, 10, pl::vol_osc_constant},
    {&MktParams::split_vol_period, 19, pl::any},
    {&MktParams::bollinger_days, 20, pl::bollinger_days},
    {&MktParams::ma_period, 21, pl::moving_average},
    {&MktParams::ad_indicator_period, 27, pl::any},
    {&MktParams::ad_osc_short, 19, pl::any},
    {&MktParams::ad_osc_long, 39, pl::any},
    {&MktParams::sksd_period, 3, pl::sk_sd},
    {&MktParams::stoch_period, 21, pl::stochastic},
    {&MktParams::high_low_period, 39, pl::any},
    {&MktParams::trin_period, 10, pl::any},
    {&MktParams::zigzag_percent, 5, pl::any},
    {&MktParams::ud_osc_short, 19, pl::any},
    {&MktParams::ud_osc_long, 99, pl::any},
    {&MktParams::rs_sp_fast, 12, pl::any},
    {&MktParams::rs_sp_slow, 25, pl::any},
    {&MktParams::rs_sp_signal, 9, pl::any},
    {&MktParams::rs_nyse_fast, 12, pl::any},
    {&MktParams::rs_nyse_slow, 25, pl::any},
    {&MktParams::rs_nyse_signal, 9, pl::any},
};

namespace {

MktParams default_params() {
    MktParams p{};
    for (const auto& row : mkt_param_rows) p.*row.field = row.default_value;
    // These four fields have no row, so the loop leaves them at 0. Another field of this kind also
    // needs its own line in the decoder and the encoder.
    p.bollinger_width = 2.0f;
    p.smooth1 = 5;
    p.smooth2 = 10;
    p.hilo_days = 39;
    return p;
}

}  // namespace

void mkt_default_params() {
    mkt_params = default_params();
}

MktParams mkt_decode_mkt_plt(const uint8_t* block, int length) {
    uint8_t whole[block_size] = {};
    // Copying into a zeroed block lets the reads below run over the full layout whatever the
    // length: a negative length copies nothing, one above block_size is cut. With length 20 the
    // first ten constants come from bytes 10 to 19 and the rest become 0.
    std::copy_n(block, std::clamp(length, 0, block_size), whole);
    MktParams p{};
    for (int r = 0; r < mkt_plt::parameter_count; ++r) p.*mkt_param_rows[r].field = whole[mkt_plt::parameters + r];
    p.bollinger_width = *rec_get_price(whole, mkt_plt::width);
    p.smooth1 = whole[mkt_plt::zuzeza];
    p.smooth2 = whole[mkt_plt::zuzeza + 1];
    p.hilo_days = whole[mkt_plt::zuzeza + 2];
    return p;
}

void mkt_encode_mkt_plt(const MktParams& p, uint8_t* block) {
    std::fill_n(block, block_size, 0);
    // Only the low byte is kept: 300 is stored as 44 and reads back as 44.
    for (int r = 0; r < mkt_plt::parameter_count; ++r)
        block[mkt_plt::parameters + r] = static_cast<uint8_t>(p.*mkt_param_rows[r].field & 0xff);
    // A width of 2.0 is 200 hundredths, the bytes C8 00 00 at 42 to 44.
    rec_put_price(block, mkt_plt::width, p.bollinger_width);
    block[mkt_plt::zuzeza] = static_cast<uint8_t>(p.smooth1 & 0xff);
    block[mkt_plt::zuzeza + 1] = static_cast<uint8_t>(p.smooth2 & 0xff);
    block[mkt_plt::zuzeza + 2] = static_cast<uint8_t>(p.hilo_days & 0xff);
}

MktParams mkt_usable_params(const MktParams& p) {
    MktParams u = p;
    // Fields without a row pass through unchanged from the copy above. The argument itself stays
    // as stored.
    for (const auto& row : mkt_param_rows)
        u.*row.field = static_cast<int16_t>(ind_clamp_period(p.*row.field, row.limits));
    return u;
}

// A file shorter than its block counts 0 for the bytes it does not hold.
void mkt_read_mkt_plt(int handle) {
    uint8_t block[block_size] = {};
    // A failed read counts as no bytes and so gives zeros, not the defaults.
    const int got = blk_read(handle, 1, block);
    mkt_params = mkt_decode_mkt_plt(block, got < 0 ? 0 : got);
}

void mkt_load_mkt_plt() {
    // No separator is inserted, so the market path must end with its own.
    const std::string path = std::string(settings.market_path) + mkt_plt::file_name;
    FileHandle file(dos_open_file(path, dos_open::read_only | dos_open::binary));
    if (file_check_open(file.handle, path.c_str(), 1) != 0) {
        mkt_default_params();
        return;
    }
    mkt_read_mkt_plt(file.handle);
}
