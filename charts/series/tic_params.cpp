// The ticker chart's indicator parameters and their file TIC.PLT: one set for tickers, one for groups and sectors.
//
// Parameters are taken as they are stored, 0 included; the computations hold each period to its usable range.
#include "charts/series/tic_params.h"

#include <string>

#include "common/files/files.h"
#include "common/records/records.h"
#include "common/settings/settings.h"

// The one parameter set in force, replaced as a whole by the defaults or by a set decoded from
// block 1 of TIC.PLT. Loading opens the file, reading fetches the block, and decoding works on
// plain bytes without touching this global. Decoding always starts from the defaults and
// overwrites what the block really holds. Loading the other set therefore discards the current
// values; encoding writes to the caller's block only.
TicParams tic_params;

namespace {

// Ties a field to its default. The row's index is also the byte's place within a set, so defaults,
// decoding and encoding share one order; moving a row changes the meaning of stored files.
struct TicParamRow {
    int16_t TicParams::*field;
    int16_t default_value;
};

// File order. The MACD's slow average defaults to 25 days, not the usual 26.
constexpr TicParamRow tic_param_rows[tic_plt::parameter_count] = {
    {&TicParams::macd_fast, 12},        {&TicParams::macd_slow, 25},       {&TicParams::macd_signal, 9},
    {&TicParams::dm_period, 14},        {&TicParams::adx_period, 14},      {&TicParams::mf_osc_period, 21},
    {&TicParams::vol_accum_period, 21}, {&TicParams::obv_pct_period, 21},  {&TicParams::volume_index_period, 21},
    {&TicParams::mf_rsi_period, 10},    {&TicParams::rsi_period, 7},       {&TicParams::volume_period, 21},
    {&TicParams::vol_osc_c1, 25},       {&TicParams::vol_osc_c2, 10},      {&TicParams::channel_period, 10},
    {&TicParams::channel_smooth, 21},   {&TicParams::vpt_period, 21},      {&TicParams::split_vol_period, 19},
    {&TicParams::bollinger_days, 20},   {&TicParams::ma_period, 21},       {&TicParams::stoch_period, 21},
    {&TicParams::sksd_period, 3},       {&TicParams::rs_index_fast, 12},   {&TicParams::rs_index_slow, 25},
    {&TicParams::rs_index_signal, 9},   {&TicParams::rs_group_fast, 12},   {&TicParams::rs_group_slow, 25},
    {&TicParams::rs_group_signal, 9},   {&TicParams::index_ma_period, 21}, {&TicParams::group_ma_period, 21},
    {&TicParams::zigzag_percent, 5},
};

constexpr float default_bollinger_width = 2.0f;

// The Bollinger width is a float and has no row in the table, so it is set on its own.
TicParams default_params() {
    TicParams p{};
    for (const auto& row : tic_param_rows) p.*row.field = row.default_value;
    p.bollinger_width = default_bollinger_width;
    return p;
}

}  // namespace

void ind_default_tic_params() {
    tic_params = default_params();
}

TicParams ind_decode_tic_plt(const uint8_t* block, int length, int set) {
    const int s = set == tic_set::tickers ? 0 : 1;
    TicParams p = default_params();
    const int marker = tic_plt::marker[s];
    // The length is tested first, so a block too short to hold the marker is never looked at and
    // gives pure defaults.
    if (length <= marker || block[marker] != '1') return p;
    for (int r = 0; r < tic_plt::parameter_count; ++r) {
        // For example, row 2 (macd_signal) lies at byte 12 for tickers and at byte 52 for groups.
        const int at = tic_plt::parameters[s] + r;
        // Rows past the end of a short block keep their defaults. A stored byte of 200 gives 200,
        // not -56.
        if (at < length) p.*tic_param_rows[r].field = block[at];  // widened without sign
    }
    const int w = tic_plt::width[s];
    // The width takes three bytes and is read only when the last of them is there: for tickers
    // bytes 41 to 43, so length must be at least 44.
    if (w + 2 < length) p.bollinger_width = *rec_get_price(block, w);
    return p;
}

void ind_encode_tic_plt(const TicParams& p, int set, uint8_t* block) {
    const int s = set == tic_set::tickers ? 0 : 1;
    block[tic_plt::marker[s]] = '1';
    for (int r = 0; r < tic_plt::parameter_count; ++r) {
        // Values outside 0 to 255 do not survive the file: 300 is stored as 44.
        block[tic_plt::parameters[s] + r] = static_cast<uint8_t>(p.*tic_param_rows[r].field & 0xff);
    }
    rec_put_price(block, tic_plt::width[s], p.bollinger_width);
}

// A file shorter than its block is taken as far as it goes.
void ind_read_tic_plt(int handle, int set) {
    uint8_t block[block_size] = {};
    const int got = blk_read(handle, 1, block);
    // A negative read result counts as zero bytes, which decodes to the defaults.
    tic_params = ind_decode_tic_plt(block, got < 0 ? 0 : got, set);
}

void ind_load_tic_plt(int set) {
    const std::string path = std::string(settings.ticker_path) + tic_plt::file_name;
    FileHandle file(dos_open_file(path, dos_open::read_only | dos_open::binary));
    if (file_check_open(file.handle, path.c_str(), 1) != 0) {
        ind_default_tic_params();
        return;
    }
    ind_read_tic_plt(file.handle, set);
}
