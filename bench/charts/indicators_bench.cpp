// The computations of one ticker chart with every panel selected, over 438 bars of varied histories, beside the
// floor of reading each input and writing each output once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "charts/indicators/directional_movement.h"
#include "charts/indicators/oscillators.h"
#include "charts/indicators/price_averages.h"
#include "charts/indicators/relative_strength.h"
#include "charts/indicators/volume_averages.h"
#include "charts/indicators/volume_flow.h"
#include "charts/indicators/zigzag.h"

namespace {

struct History {
    ChartSeries series;
    CompareSeries index, group;
};

// Random walks of different volatility and volume, some starting late, with compared closes of their own.
std::vector<std::unique_ptr<History>> histories() {
    std::vector<std::unique_ptr<History>> out;
    uint32_t state = 12345;
    const auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) & 0x7fff);
    };
    for (int h = 0; h < 16; ++h) {
        auto x = std::make_unique<History>();
        float close = 5.0f + h * 7.0f, index = 400.0f, group = 80.0f;
        const int first = h % 4 == 3 ? 150 + h * 10 : 0;
        for (int i = first; i < chart_days; ++i) {
            close += (next() % 200 - 100) * 0.002f * (h + 1);
            if (close < 1.0f) close = 1.0f;
            ChartSeries& s = x->series;
            s.close[i] = close;
            s.high[i] = close + (next() % 100) * 0.01f * (h % 3 + 1);
            s.low[i] = close - (next() % 100) * 0.005f;
            s.volume[i] = static_cast<uint32_t>(next() % 20000) * (h % 5 + 1) * 50u;
            index += (next() % 200 - 100) * 0.05f;
            group += (next() % 200 - 100) * 0.02f;
            x->index.close[i] = index;
            x->group.close[i] = group;
        }
        out.push_back(std::move(x));
    }
    return out;
}

// The 29 panels of the ticker chart with the default parameters; the relative-strength lines use the compared
// closes already in memory.
void compute_all_panels(History& h, IndicatorOutputs& o) {
    const ChartSeries& s = h.series;
    const int n = chart_days;
    ind_calc_macd(12, 25, 9, n, 101, s.close, o.macd, o.macd_signal, o.macd_histogram);  // 1 and 15
    ind_calc_directional_movement(14, 0, n, 101, s.high, s.low, s.close, {o.directional_movement, o.adx, o.adxr});
    ind_calc_money_flow(n, s, o.money_flow_total, o.money_flow);  // 3, 17, 18
    ind_calc_volume_accum_pct(21, n, o.volume_accum_pct, s.high, s.low, s.close, s.volume);
    ind_calc_on_balance_volume(21, n, o.obv_pct, s.close, s.volume, o.obv);                                // 5 and 19
    ind_calc_volume_indexes(21, n, 101, s.close, s.volume, {o.pvi, o.nvi, o.pvi_average, o.nvi_average});  // 6, 20
    ind_calc_money_flow_rsi(10, n, o.money_flow_rsi, s.high, s.low, s.close, s.volume);
    ind_calc_volume_ema(0, 21, n, 101, s.volume, o.volume_average);
    ind_calc_trading_channel(10, 21, n, 101, s, o.trading_channel);
    ind_calc_split_volume_ema(19, n, 101, s.close, s.volume, o.split_volume_average);
    ind_calc_moving_average(21, n, s.close, 200, o.moving_average);
    ind_calc_stochastic(21, n, o.stochastic, s.high, s.low, s.close);  // 12 and 26
    ind_calc_sk_sd(3, output_days, o.stochastic, o.sk, o.sd, o.sk_minus_sd);
    ind_fill_relative_strength(true, n, s.close, h.index);  // 13 and 27
    ind_calc_macd(12, 25, 9, n, 101, h.index.rs, o.rs_index_macd, o.rs_index_signal, o.rs_index_histogram);
    ind_fill_relative_strength(true, n, s.close, h.group);  // 14 and 28
    ind_calc_macd(12, 25, 9, n, 101, h.group.rs, o.rs_group_macd, o.rs_group_signal, o.rs_group_histogram);
    ind_calc_directional_movement(14, 1, n, 101, s.high, s.low, s.close, {o.directional_movement, o.adx, o.adxr});
    ind_calc_money_flow_osc(21, output_days, o.money_flow_total, o.money_flow_osc);
    ind_calc_accum_distribution(n, s.high, s.low, s.close, s.volume, o.accum_distribution);
    ind_calc_rsi(7, n, 0, o.rsi, s.close);
    ind_calc_volume_oscillator(25, 10, 1, n, 101, s.close, s.volume, o.volume_oscillator);
    ind_calc_volume_price_trend(21, n, 101, s, o.volume_price_trend);
    ind_calc_bollinger_bands(20, 2.0f, n, s.close, o.bollinger_average, o.bollinger_half_width);
    ind_calc_ema(21, n, 101, h.index.close, o.index_average);
    ind_calc_ema(21, n, 101, h.group.close, o.group_average);
    ind_calc_zigzag(5, n, output_days, s.close, o.zigzag);
}

// Each input bar read once and each output element written once: what any computation of the chart must do.
void touch_all(const History& h, IndicatorOutputs& o) {
    const ChartSeries& s = h.series;
    float sum = 0.0f;
    for (int i = 0; i < chart_days; ++i) {
        sum +=
            s.high[i] + s.low[i] + s.close[i] + static_cast<float>(s.volume[i]) + h.index.close[i] + h.group.close[i];
    }
    float* out = reinterpret_cast<float*>(&o);
    const size_t count = sizeof o / sizeof(float);
    for (size_t k = 0; k < count; ++k) out[k] = sum;
}

void BM_TickerChartComputations(benchmark::State& state) {
    auto hs = histories();
    auto o = std::make_unique<IndicatorOutputs>();
    size_t i = 0;
    for (auto _ : state) {
        compute_all_panels(*hs[i++ % hs.size()], *o);
        benchmark::DoNotOptimize(o->zigzag[100]);
        benchmark::ClobberMemory();
    }
}

void BM_Floor_ReadInputsWriteOutputs(benchmark::State& state) {
    auto hs = histories();
    auto o = std::make_unique<IndicatorOutputs>();
    size_t i = 0;
    for (auto _ : state) {
        touch_all(*hs[i++ % hs.size()], *o);
        benchmark::DoNotOptimize(o->zigzag[100]);
        benchmark::ClobberMemory();
    }
}

}  // namespace

// Repeated and judged by the median, since one run on a busy machine can be a third slower than the next.
BENCHMARK(BM_TickerChartComputations)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_Floor_ReadInputsWriteOutputs)->Unit(benchmark::kMicrosecond);
