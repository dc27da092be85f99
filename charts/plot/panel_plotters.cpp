// The auto-ranged and fixed-scale indicator plotters. A panel is built in a local raster and printed at once;
// nothing survives between panels.
#include "charts/plot/panel_plotters.h"

#include <algorithm>
#include <cmath>

#include "charts/plot/date_axis.h"
#include "charts/print/printer_backends.h"

namespace {

// Rows that fall far outside any panel: the primitives drop them.
constexpr int far_below = 30000;
constexpr int far_above = -30000;
constexpr int middle_row = 44;

// The first shown day index and the column of a day index.
int first_shown_index() {
    // Earlier days are cut off, because index 199 would land on column 3, which belongs to the y
    // axis.
    return std::max<int>(chart_series.first_shown, first_printed_day);
}
// A day takes two columns: index 200 stands on column 5 and index 437 on column 479.
int column_of(int day) {
    return 2 * day - 395;
}

// The vertical scale of an auto-ranged panel: the largest value on dot row 0, the smallest on row 88.
struct AutoScale {
    float max;
    float min;
    // The value of one dot row. It is 0 or less when the scale took a single value or none, and
    // the row functions then use flat_row instead of dividing. It must be set by finish() before a
    // row is asked for.
    double unit = 0.0;

    void take(float v) {
        if (v > max) max = v;
        if (v < min) min = v;
    }
    bool empty() const { return max < min; }
    // A range of 100 to 188 gives a unit of 1.0, so 150 comes out on row 38.
    void finish() { unit = static_cast<double>(max - min) * (1.0 / 88); }
    // A range of one value has no height: that value is drawn across the middle of the panel.
    int flat_row(float v) const { return v == max ? middle_row : v < max ? far_below : far_above; }
    // Rounds to the nearest dot row, while row_truncated drops the fraction: with a unit of 1.0, a
    // distance of 38.7 gives row 39 here and row 38 there.
    int row(float v) const {
        if (unit <= 0.0) return flat_row(v);
        const float distance = max - v;
        return pchart_truncate(distance / unit + 0.5);
    }
    int row_truncated(float v) const {
        if (unit <= 0.0) return flat_row(v);
        const float distance = max - v;
        return pchart_truncate(distance / unit);
    }
};

// The largest value starts below the smallest, so empty() holds until the first take(). Negative
// values can set the range.
constexpr AutoScale line_scale() {
    return {-1.0e10f, 1.0e10f};
}
// The largest value starts at 0, which fits the two bar plotters: they take only values above 0.
constexpr AutoScale bar_scale() {
    return {0.0f, 1.0e10f};
}

// A reference dot set into its cell without disturbing the other dots there.
void or_dot(PanelBitmap& bitmap, int column, int dot_row) {
    if (column < 0 || column >= PanelBitmap::columns || dot_row < 1) return;
    // Dot rows count from 1 here: row 26 is dot 2 of byte row 3, since 25 / 8 is 3 and 25 % 8 + 1
    // is 2.
    const int byte_row = (dot_row - 1) / 8;
    if (byte_row >= PanelBitmap::byte_rows) return;
    uint16_t& cell = bitmap.cell(column, byte_row);
    cell = static_cast<uint16_t>(pchart_or_dot_bit((dot_row - 1) % 8 + 1, cell));
}

// A dotted line in every second column from the first shown day on.
void dotted_line(PanelBitmap& bitmap, int dot_row) {
    // For day index 200 this starts on column 4, so the dots fall on the even columns, between the
    // day columns.
    for (int c = 2 * (first_shown_index() - 198); c < PanelBitmap::columns; c += 2) or_dot(bitmap, c, dot_row);
}

// The joined line: each element's column runs from its row to the previous element's, and a marker dot replaces
// the cell one column to the right.
template <typename RowOf>
void join_line(PanelBitmap& bitmap, std::span<const float> values, RowOf row_of) {
    // Read only from the second day on; the first day draws just its own row.
    int previous = 0;
    for (int d = first_shown_index(); d < chart_days; ++d) {
        const int c = column_of(d);
        const int r = row_of(values[d - first_output_day]);
        if (d == first_shown_index()) {
            pchart_fill_run_line(r, r, c, bitmap);
        } else {
            // Row 30 followed by row 50 fills rows 30 to 50 in the second day's column, so a steep
            // move leaves no gap.
            pchart_fill_run_line(std::min(r, previous), std::max(r, previous), c, bitmap);
        }
        pchart_put_dot(r, c + 2, bitmap);
        previous = r;
    }
}

void print_indicator(PanelBitmap& bitmap, DayNumber first_shown, int chart_type) {
    pchart_print_panel(bitmap, first_shown, indicator_byte_rows, chart_type);
}

}  // namespace

// NaN needs its own test because comparisons with it are false, and converting NaN or an
// out-of-range double to int is undefined. Large positive results go below the panel because rows
// count downwards.
int pchart_truncate(double value) {
    if (std::isnan(value) || value >= 32767.0) return far_below;
    if (value <= -32768.0) return far_above;
    return static_cast<int>(value);
}

// Overwrites columns 0 to 3 of each byte row, so it has to run after all plotting. 128 sets a
// single dot as a tick, 255 all eight dots of the vertical line.
void pchart_print_panel(PanelBitmap& bitmap, DayNumber first_shown, int byte_rows, int chart_type) {
    for (int r = 0; r < byte_rows; ++r) {
        for (int c = 0; c < 3; ++c) bitmap.cell(c, r) = 128;
        bitmap.cell(3, r) = 255;
    }
    pchart_send_rows(bitmap, byte_rows, chart_type);
    pchart_print_date_axis(first_shown);
}

void pchart_plot_line(DayNumber first_shown, std::span<const float> values, int style, int chart_type) {
    PanelBitmap bitmap;
    AutoScale scale = line_scale();
    // A zero counts as no value and does not stretch the range, but join_line still gives it a
    // row: on a range of 100 to 188 that is row 188, below the 88 dots of the panel.
    for (int d = first_shown_index(); d < chart_days; ++d)
        if (float v = values[d - first_output_day]; v != 0.0f) scale.take(v);
    // A series without a value prints an empty panel.
    if (!scale.empty()) {
        // Taken only after the empty test, since these two values alone would make a scale. Series
        // values beyond 0 or 100 widen the range further.
        if (style == style_percent) {
            scale.take(100.0f);
            scale.take(0.0f);
        }
        scale.finish();
        join_line(bitmap, values, [&](float v) { return scale.row(v); });
        // Reference lines come after the curve, because a marker dot of join_line replaces its
        // whole cell and would wipe out dots set earlier.
        if (style == style_top_line) dotted_line(bitmap, 2);
        if (style == style_percent) {
            // These are fixed dot rows, not values: on a range of exactly 0 to 100 the value 70
            // falls on row 26, but a wider range moves the values and not the lines.
            dotted_line(bitmap, 26);
            dotted_line(bitmap, 63);
        }
    }
    print_indicator(bitmap, first_shown, chart_type);
}

void pchart_plot_histogram(DayNumber first_shown, std::span<const float> values, int chart_type) {
    PanelBitmap bitmap;
    float max = -1.0e10f, min = 1.0e10f;
    for (int d = first_shown_index(); d < chart_days; ++d) {
        const float v = values[d - first_output_day];
        max = std::max(max, v);
        min = std::min(min, v);
    }
    // Picks the end of the range with the larger magnitude, so that the longest bar fits its half
    // of the panel: -50 to 100 scales by 100, -80 to 20 by 80.
    float scale = max + min > 0 ? max : min;
    if (scale < 0) scale = -scale;
    for (int d = first_shown_index(); d < chart_days; ++d) {
        const int c = column_of(d);
        const float v = values[d - first_output_day];
        // With a scale of 100, the value 100 reaches row 0, 50 row 22 and -50 row 65. A series of
        // zeros has no scale and stays on the middle row.
        const int r = scale == 0.0f ? middle_row : middle_row - pchart_truncate(v / scale * 44 + 0.5);
        if (r < middle_row) {
            pchart_fill_run(r, middle_row - 1, c, bitmap);
        } else {
            pchart_fill_run(middle_row + 1, r, c, bitmap);  // r = 44 clears the cell of the zero line
        }
        // Has to follow the run, which can clear this cell. Byte row 5 holds dot rows 41 to 48
        // with the top dot as 128, so the fourth, row 44, is 16.
        bitmap.cell(c, 5) |= 16;  // the zero line, dot row 44
    }
    print_indicator(bitmap, first_shown, chart_type);
}

void pchart_plot_two_lines(DayNumber first_shown, std::span<const float> a, std::span<const float> b, int chart_type,
                           int style) {
    PanelBitmap bitmap;
    AutoScale scale = line_scale();
    for (int d = first_shown_index(); d < chart_days; ++d) {
        for (float v : {a[d - first_output_day], b[d - first_output_day]})
            if (v != 0.0f) scale.take(v);
    }
    if (scale.empty()) {
        print_indicator(bitmap, first_shown, chart_type);
        return;
    }
    // Keeps the level of 25 inside the panel even when both series lie wholly above or below it.
    if (style == style_percent) scale.take(25.0f);
    scale.finish();
    const auto row_of = [&](float v) { return scale.row(v); };
    join_line(bitmap, a, row_of);
    if (style == style_plain) {
        join_line(bitmap, b, row_of);
    } else {
        int previous = 0;
        for (int d = first_shown_index(); d < chart_days; ++d) {
            const int c = column_of(d);
            if (style == style_percent) pchart_put_dot(scale.row(25.0f), c, bitmap);
            const int r = scale.row(b[d - first_output_day]);
            // Sets the higher of this day's and the previous day's point: rows 40, 30, 50 give
            // dots on 40, 30, 30.
            pchart_set_dot(d == first_shown_index() ? r : std::min(r, previous), c, bitmap);
            previous = r;
        }
    }
    print_indicator(bitmap, first_shown, chart_type);
}

void pchart_plot_price_bands(DayNumber first_shown, std::span<const float> average, std::span<const float> half_width,
                             int chart_type, std::span<const float> high, std::span<const float> low) {
    PanelBitmap bitmap;
    AutoScale scale = bar_scale();
    // Bars and bands share one scale. high and low are indexed by day, average and half_width from
    // first_output_day.
    for (int d = first_printed_day; d < chart_days; ++d) {
        const float avg = average[d - first_output_day], half = half_width[d - first_output_day];
        if (high[d] > 0) scale.take(high[d]);
        if (low[d] > 0) scale.take(low[d]);
        if (avg > 0) scale.take(avg);
        if (avg + half > 0) scale.take(avg + half);
        // A lower band at or below 0 stays out of the scale; with an average of 10 and a half
        // width of 12 it is drawn as 0, not -2.
        if (half < avg) scale.take(avg - half);
    }
    scale.finish();
    for (int d = first_printed_day; d < chart_days; ++d) {
        if (!(high[d] > 0 && low[d] > 0)) continue;
        const int c = column_of(d);
        const float avg = average[d - first_output_day], half = half_width[d - first_output_day];
        pchart_fill_run(std::max(scale.row_truncated(high[d]), 0), scale.row_truncated(low[d]), c, bitmap);
        const float lower = avg - half;
        for (float v : {avg, avg + half, lower < 0 ? 0.0f : lower}) pchart_put_dot(scale.row(v), c, bitmap);
    }
    print_indicator(bitmap, first_shown, chart_type);
}

void pchart_plot_bars_with_line(DayNumber first_shown, std::span<const float> tops, std::span<const float> bottoms,
                                std::span<const float> line, int chart_type, int offset) {
    PanelBitmap bitmap;
    AutoScale scale = bar_scale();
    // The bars and the line may start at different days, so each has its own offset; with an
    // offset of 150, day 200 reads element 50 of tops and bottoms.
    for (int d = first_shown_index(); d < chart_days; ++d) {
        for (float v : {tops[d - offset], bottoms[d - offset], line[d - first_output_day]})
            if (v > 0) scale.take(v);
    }
    scale.finish();
    for (int d = first_shown_index(); d < chart_days; ++d) {
        const float top = tops[d - offset], bottom = bottoms[d - offset];
        // A day without a full bar gets no line dot either.
        if (!(top > 0 && bottom > 0)) continue;
        const int c = column_of(d);
        pchart_fill_run(std::max(scale.row_truncated(top), 0), scale.row_truncated(bottom), c, bitmap);
        pchart_set_dot(scale.row(line[d - first_output_day]), c, bitmap);
    }
    print_indicator(bitmap, first_shown, chart_type);
}

void pchart_plot_oscillator(DayNumber first_shown, std::span<const float> values, int chart_type) {
    PanelBitmap bitmap;
    constexpr float unit = 1.1363636f;
    // The unit is 100 / 88, so 100 falls on row 0, 80 on row 18, 50 on row 44 and 0 on row 88. No
    // value is left out, zeros included.
    join_line(bitmap, values, [](float v) { return pchart_truncate((100 - v) / unit + 0.5); });
    dotted_line(bitmap, 18);
    dotted_line(bitmap, 71);
    print_indicator(bitmap, first_shown, chart_type);
}
