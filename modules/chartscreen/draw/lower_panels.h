// The indicator panel under the price panel: lines with a reference and a lead strip, a histogram around a zero
// line, a 0-100 oscillator with level lines, volume bars, range bars with a second series, split volume,
// Bollinger bands, the price bars of an index or group, and a magnified candlestick view around the cursor.
#pragma once

#include <span>

using PanelSeries = std::span<const float>;

// Series are element k for day k (166 values) unless said to be by history index (346 values).
void cscr_plot_lines(int cursor, int reference, int colour1, int colour2, int count, PanelSeries s1, PanelSeries s2);
void cscr_plot_histogram(PanelSeries s);
void cscr_plot_oscillator(int kind, PanelSeries s);
void cscr_plot_volume(PanelSeries average);
void cscr_plot_average_bars(PanelSeries average);
void cscr_plot_split_volume();
void cscr_plot_bollinger(PanelSeries average, PanelSeries half_width);
// high, low and close by day; check by history index.
void cscr_plot_other_bars(PanelSeries high, PanelSeries low, PanelSeries close, PanelSeries check);
// The four series by history index.
void cscr_plot_candle_zoom(int cursor, int cursor_style, PanelSeries open, PanelSeries high, PanelSeries low,
                           PanelSeries close);
// The zoom was left or a new chart is drawn: the next zoom draws itself whole.
void cscr_forget_candle_zoom();
// Takes the zoom's cursor marker away and forgets the zoom.
void cscr_leave_candle_zoom();

// Clears the lower panel with the strip above it and draws its axis again.
void cscr_clear_lower_panel();

// The panel's scale over days 20 to 165: v is at y = bottom - (v - low) / s - 1, held inside the panel.
struct PanelScale {
    float low = 1e10f, high = -1e10f;
    void take(float v) {
        if (v > high) high = v;
        if (v < low) low = v;
    }
    int y(float v) const;
};
