// The price-activity and volume panels.
#include "charts/plot/price_panel.h"

#include <algorithm>
#include <array>
#include <functional>

#include "charts/plot/panel_plotters.h"
#include "charts/plot/panel_titles.h"
#include "charts/print/printer_kind.h"
#include "common/device/device.h"

namespace {

// Scales prices and volumes to dot rows, draws two columns per bar into a panel bitmap and hands
// it to pchart_print_panel. Building the price panel also leaves the scale and the first bar with
// data in chart_series. The volume panel reads that bar back when it is asked to start there, so
// the price panel has to be built before it.
constexpr int price_dots = 136;
constexpr int ratio_slots = 10;
constexpr int ratio_from_day = 292;

// The ten widest ratios of the newest bars: the high slots largest first, the low slots smallest first.
struct EnvelopeRatios {
    std::array<float, ratio_slots> high;
    std::array<float, ratio_slots> low;
    EnvelopeRatios() {
        high.fill(0.0f);
        low.fill(200.0f);
    }
    void take(float high_ratio, float low_ratio) {
        // The last slot holds the weakest of the ten, so one comparison decides whether a ratio
        // enters, and the sort puts the new weakest last again. Until ten ratios have entered, it
        // still holds the starting 0 or 200.
        if (high_ratio > high.back()) {
            high.back() = high_ratio;
            std::sort(high.begin(), high.end(), std::greater<float>());
        }
        if (low_ratio < low.back()) {
            low.back() = low_ratio;
            std::sort(low.begin(), low.end());
        }
    }
};

}  // namespace

void pchart_build_price_panel(const PriceBars& bars, const PriceEnvelope& envelope, PanelBitmap& bitmap) {
    pchart_clear_bitmap(bitmap);
    const float low_end = bars.range_low;
    const float u = (bars.range_high - bars.range_low) * (1.0 / 136);
    chart_series.price_per_dot = u;
    std::array<float, chart_days> smoothed{};
    float s = bars.close[first_printed_day];
    int first = first_printed_day;
    // Leading bars without a close are skipped, and the seed moves on with them, so that smoothing
    // starts from the first real close and not from 0.
    while (first < chart_days && !(bars.close[first] > 0)) {
        smoothed[first] = 0.0f;
        if (first + 1 < chart_days) s = bars.close[first + 1];
        ++first;
    }
    chart_series.first_shown = static_cast<int16_t>(first);
    // A range without height has no scale: the panel stays empty.
    if (!(u > 0)) return;
    // With a range of 50 to 118 one dot is 0.5, so a price of 84 lies 68 dots up, in dot row 136 -
    // 68 = 68.
    const auto row_of = [&](float price) { return price_dots - pchart_truncate((price - low_end) / u); };
    const auto rounded_row_of = [&](float price) { return price_dots - pchart_truncate((price - low_end) / u + 0.5); };
    EnvelopeRatios ratios;
    for (int i = first; i < chart_days; ++i) {
        const int x = 2 * i - 395;
        const float close = bars.close[i];
        if (!(close > 0)) {
            // A gap carries the last smoothed value on, which keeps the envelope lines unbroken.
            smoothed[i] = s;
            continue;
        }
        // The range and the close replace whole cells while the smoothed dot is added to them, so
        // the smoothed dot has to come last.
        pchart_fill_run(row_of(bars.high[i]), row_of(bars.low[i]), x, bitmap);
        pchart_put_dot(row_of(close), x, bitmap);
        s = pchart_lerp(close, envelope.smoothing, s);
        smoothed[i] = s;
        pchart_set_dot(rounded_row_of(s), x, bitmap);
        if (i >= ratio_from_day) ratios.take(bars.high[i] / s, bars.low[i] / s);
    }
    const float upper = envelope.from_ratios ? ratios.high.back() : envelope.upper;
    const float lower = envelope.from_ratios ? ratios.low.back() : envelope.lower;
    for (int i = first_printed_day; i < chart_days; ++i) {
        const int x = 5 + 2 * (i - first_printed_day);
        pchart_set_dot(rounded_row_of(smoothed[i] * upper), x, bitmap);
        pchart_set_dot(rounded_row_of(smoothed[i] * lower), x, bitmap);
    }
}

void pchart_draw_volume_panel(DayNumber first_shown, std::span<const float> average, int chart_type,
                              bool from_first_shown) {
    PanelBitmap bitmap;
    const int first = from_first_shown ? std::max<int>(chart_series.first_shown, first_printed_day) : first_printed_day;
    float m = 0.0f;
    // The average begins at day index 180, so bar 200 reads its element 20.
    for (int i = first; i < chart_days; ++i)
        m = std::max({m, static_cast<float>(chart_series.volume[i]), average[i - first_output_day]});
    if (m > 0) {
        const float v = m * (1.0 / 88);
        int previous = 0;
        for (int i = first; i < chart_days; ++i) {
            const int x = 2 * i - 395;
            const float volume = static_cast<float>(chart_series.volume[i]);
            pchart_fill_run(indicator_dots - pchart_truncate(volume / v + 0.5), indicator_dots, x, bitmap);
            const int r = pchart_truncate((m - average[i - first_output_day]) / v + 0.5);
            // When the average falls, this dot stays in the previous, higher row: after an r of
            // 30, an r of 40 sets dot 30 here and dot 40 in the cell below.
            pchart_set_dot(i == first ? r : std::min(r, previous), x, bitmap);
            previous = r;
            // The average cuts through the bar: its cell holds that one dot.
            const int dot = std::max(r, 1);
            const int byte_row = (dot - 1) / 8;
            if (x >= 0 && x < PanelBitmap::columns && byte_row < PanelBitmap::byte_rows)
                bitmap.cell(x, byte_row) = static_cast<uint16_t>(dot_mask::single((dot - 1) % 8 + 1));
        }
    }
    pchart_print_panel(bitmap, first_shown, indicator_byte_rows, chart_type);
}

void pchart_print_price_panel(PanelBitmap& kept, DayNumber first_shown, int build, const PriceBars& bars,
                              const PriceEnvelope& envelope) {
    if (!pchart_printer_is_hp()) {
        prn_send_text(pchart_title_table[0]);
        prn_send_cr();
        pchart_line_feed();
    }
    // With build 0 the bars and the envelope are not read, so an earlier call must have filled the
    // kept bitmap.
    if (build) pchart_build_price_panel(bars, envelope, kept);
    // The y axis goes into a copy, so that the kept bitmap is the one built.
    PanelBitmap page = kept;
    pchart_print_panel(page, first_shown, price_byte_rows, 0);
}
