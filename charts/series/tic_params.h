// The ticker chart's indicator parameters and their file TIC.PLT: one set for tickers, one for groups and sectors.
#pragma once

#include <cstdint>

struct TicParams {
    int16_t macd_fast, macd_slow, macd_signal;
    int16_t dm_period, adx_period;
    int16_t mf_osc_period, vol_accum_period, obv_pct_period, volume_index_period, mf_rsi_period, rsi_period;
    int16_t volume_period, vol_osc_c1, vol_osc_c2, channel_period, channel_smooth, vpt_period, split_vol_period;
    int16_t bollinger_days, ma_period, stoch_period, sksd_period;
    int16_t rs_index_fast, rs_index_slow, rs_index_signal, rs_group_fast, rs_group_slow, rs_group_signal;
    int16_t index_ma_period, group_ma_period, zigzag_percent;
    float bollinger_width;
};

extern TicParams tic_params;

// Block 1 of TIC.PLT. Each parameter is one unsigned byte in the order of TicParams; the width is a 3-byte
// little-endian count of hundredths.
namespace tic_plt {
constexpr int marker[2] = {0, 1};  // '1' when the set holds parameters
constexpr int parameters[2] = {10, 50};
constexpr int parameter_count = 31;
constexpr int width[2] = {41, 81};
constexpr char file_name[] = "TIC.PLT";
}  // namespace tic_plt

namespace tic_set {
constexpr int tickers = 0, groups = 1;
}

void ind_default_tic_params();
// Reads the set (0 tickers, any other value groups and sectors) from the ticker path; a missing or unreadable file,
// or a set without its marker, gives the defaults.
void ind_load_tic_plt(int set);
void ind_read_tic_plt(int handle, int set);
// The set as the first length bytes of the block give it: defaults where they hold nothing.
TicParams ind_decode_tic_plt(const uint8_t* block, int length, int set);
// Puts the set into a block read beforehand, so that the other set survives: its marker, the low byte of each
// parameter and the width.
void ind_encode_tic_plt(const TicParams& p, int set, uint8_t* block);
