// The byte streams of a printed chart for the four printer kinds: the start and end of a chart, a panel's byte rows,
// the date-axis row, and the PCL raster framing of the HP printers. Everything goes to the first printer port.
#pragma once

#include <cstdint>
#include <span>

#include "charts/print/panel_bitmap.h"

// The title table of the chart being printed (the ticker chart's or the market chart's), set by its driver. The
// DeskJet layout prints the words of a panel's title in the margin beside the panel; without a table it prints none.
struct PrintedChartTitles {
    const char* (*title_of)(int chart_type) = nullptr;
};
extern PrintedChartTitles pchart_titles;

void pchart_printer_start();
void pchart_printer_end();
// SI, CR, ESC "A" 6, CR: condensed, 6/60 inch line spacing.
void pchart_p24_line_spacing();

void pchart_send_rows(const PanelBitmap& bitmap, int byte_rows, int chart_type);
void pchart_p24_print_rows(const PanelBitmap& bitmap, int byte_rows);
void pchart_hp_print_rows(const PanelBitmap& bitmap, int byte_rows, int chart_type);
void pchart_pcl_raster_row_start();

// The date-axis row: 480 values sent as one band.
void pchart_send_axis_row(std::span<const uint8_t> row);
void pchart_p24_print_axis_row(std::span<const uint8_t> row, int count);

// The three 24-pin bytes of a cell: each dot three pins high. Thinned cells (even columns, exactly two adjacent dots)
// leave the two middle pins of the pair empty.
struct PinBytes {
    uint8_t b[3];
};
PinBytes pchart_p24_expand(int value);
PinBytes pchart_p24_column_bytes(int value, int column);
