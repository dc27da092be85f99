// The market chart's indicator constants and their file MKT.PLT, with the limits that the constants screen keeps
// them within.
#pragma once

#include <cstdint>

#include "charts/indicators/period_limits.h"

struct MktParams {
    int16_t macd_fast, macd_slow, macd_signal;
    int16_t dm_period, adx_period;
    int16_t vol_accum_period, obv_pct_period, volume_index_period, mf_rsi_period, rsi_period, volume_period;
    int16_t vol_osc_c1, vol_osc_c2, split_vol_period, bollinger_days, ma_period, ad_indicator_period;
    int16_t ad_osc_short, ad_osc_long, sksd_period, stoch_period, high_low_period, trin_period, zigzag_percent;
    int16_t ud_osc_short, ud_osc_long;
    int16_t rs_sp_fast, rs_sp_slow, rs_sp_signal, rs_nyse_fast, rs_nyse_slow, rs_nyse_signal;
    float bollinger_width;
    int16_t smooth1, smooth2, hilo_days;  // the Zuzeza index's
};

extern MktParams mkt_params;

// One block, no marker: each constant one unsigned byte, the width a 3-byte little-endian count of hundredths.
namespace mkt_plt {
constexpr char file_name[] = "MKT.PLT";
constexpr int parameters = 10;  // bytes 10 to 41 in the order of MktParams
constexpr int parameter_count = 32;
constexpr int width = 42;
constexpr int zuzeza = 50;  // bytes 50 to 52: smooth1, smooth2, hilo_days
}  // namespace mkt_plt

// One constant of the file: its field, default and the periods its computation holds (see period_limits.h).
struct MktParamRow {
    int16_t MktParams::*field;
    int16_t default_value;
    PeriodRange limits;
};
// File order, bytes 10 to 41.
extern const MktParamRow mkt_param_rows[mkt_plt::parameter_count];

void mkt_default_params();
// From the market path; a missing or unopenable file gives the defaults without a window.
void mkt_load_mkt_plt();
void mkt_read_mkt_plt(int handle);
// The constants as the first length bytes of a block give them: 0 where the file holds nothing. They are taken as
// stored; mkt_usable_params gives what the computations use.
MktParams mkt_decode_mkt_plt(const uint8_t* block, int length);
// A whole block: zeros but for the low byte of each constant, the width and the three Zuzeza constants.
void mkt_encode_mkt_plt(const MktParams& p, uint8_t* block);
// The constants as the computations use them: as stored, but for a period at which a formula would fault, which
// is taken as the nearest one that works. The width is used as stored.
MktParams mkt_usable_params(const MktParams& p);
