// The four printer streams of a printed chart. 9-pin: ESC "K" rows of 480 single-density columns. 24-pin: ESC "*"
// mode 32, each dot three pins high. LaserJet and DeskJet: one PCL raster line of 480 dots at 75 dpi at a time,
// each framed by its own cursor move, resolution, start and end.
#include "charts/print/printer_backends.h"

#include <algorithm>
#include <array>
#include <string>

#include "charts/print/hpl_page_setup.h"
#include "charts/print/printer_kind.h"
#include "charts/print/title_words.h"
#include "common/device/device.h"

PrintedChartTitles pchart_titles;

namespace {

void send(int byte) {
    prn_send_byte(0, static_cast<char>(byte));
}
// A graphics line goes out as one run of the bytes that it would send one by one.
void send(std::span<const uint8_t> bytes) {
    prn_send_bytes(0, bytes);
}
void send(const char* text) {
    for (const char* p = text; *p; ++p) send(*p);
}
void send_command(const char* text) {
    prn_send_esc();
    send(text);
}

// ESC "K" or ESC "*" 32 with the count 480 as low and high byte.
void oth_graphics_row_start() {
    send_command("K");
    send(224);
    send(1);
}
void p24_graphics_row_start() {
    send_command("*");
    send(32);
    send(224);
    send(1);
}

// The three bytes of each column, one after another, in a line of the 24-pin printer.
using PinLine = std::array<uint8_t, 3 * PanelBitmap::columns>;
void put_pin_bytes(PinLine& line, int column, const PinBytes& pins) {
    for (int k = 0; k < 3; ++k) line[3 * column + k] = pins.b[k];
}

// One raster line: the dots of one bit of every column of the byte row, leftmost dot in bit 7 of the first byte.
void send_raster_line(auto cell_of, int bit) {
    pchart_pcl_raster_row_start();
    std::array<uint8_t, PanelBitmap::columns / 8> line;
    for (int j = 0; j < PanelBitmap::columns / 8; ++j) {
        int byte = 0;
        for (int k = 0; k < 8; ++k)
            if (cell_of(8 * j + k) & bit) byte |= 128 >> k;
        line[j] = static_cast<uint8_t>(byte);
    }
    send(line);
    send_command("*rB");
}

void send_raster_lines(auto cell_of) {
    for (int bit = 128; bit >= 1; bit >>= 1) send_raster_line(cell_of, bit);
}

// The DeskJet margin word for byte row r, if one is due there.
void print_margin_word(int r, int start_level, int word_count, int& printed, const TitleWords& words) {
    if (r % 2 != 0 || r < 2 || r > 12) return;
    const int w = r / 2;
    if (w <= start_level || w <= printed || printed >= word_count) return;
    const std::string& word = words[printed++];
    send_command(("&a" + std::to_string(8 - static_cast<int>(word.size()) / 2) + "C").c_str());
    send(word.c_str());
}

// The 24 pins of a cell, pin 1 (the top) in bit 23: dot p fires pins 3p - 2 to 3p.
uint32_t expanded_pins(int value) {
    uint32_t pins = 0;
    for (int p = 1; p <= 8; ++p)
        if (value & dot_mask::single(p)) pins |= 7u << (24 - 3 * p);
    return pins;
}

PinBytes pin_bytes(uint32_t pins) {
    return {{static_cast<uint8_t>(pins >> 16), static_cast<uint8_t>(pins >> 8), static_cast<uint8_t>(pins)}};
}

}  // namespace

PinBytes pchart_p24_expand(int value) {
    return pin_bytes(expanded_pins(value));
}

PinBytes pchart_p24_column_bytes(int value, int column) {
    value &= 255;
    uint32_t pins = expanded_pins(value);
    if (column % 2 == 0) {
        for (int p = 1; p < 8; ++p) {
            if (value == (dot_mask::single(p) | dot_mask::single(p + 1))) {
                pins &= ~(3u << (23 - 3 * p));  // pins 3p and 3p + 1: the middle two of the pair's six
                break;
            }
        }
    }
    return pin_bytes(pins);
}

void pchart_printer_start() {
    const PrinterKind kind = pchart_printer_kind();
    if (pchart_printer_is_hp()) {
        send_command("E");
    } else {
        prn_send_si();
    }
    // The ESC goes out for every kind; on the 24-pin printer it comes before the SI of the line spacing.
    prn_send_esc();
    switch (kind) {
        case PrinterKind::hpl:
            send("&l68fl2E");
            prn_hpl_page_setup();
            break;
        case PrinterKind::hpd:
            send("&l68fl1E");
            break;
        case PrinterKind::p24:
            pchart_p24_line_spacing();
            break;
        case PrinterKind::oth:
            send("1");
            break;
    }
}

void pchart_printer_end() {
    if (pchart_printer_is_hp()) {
        send_command("E");
        return;
    }
    prn_send_dc2();
    prn_send_esc2();
}

void pchart_p24_line_spacing() {
    prn_send_si();
    prn_send_cr();
    send_command("A");
    send(6);
    prn_send_cr();
}

void pchart_send_rows(const PanelBitmap& bitmap, int byte_rows, int chart_type) {
    switch (pchart_printer_kind()) {
        case PrinterKind::p24:
            pchart_p24_print_rows(bitmap, byte_rows);
            return;
        case PrinterKind::hpl:
        case PrinterKind::hpd:
            pchart_hp_print_rows(bitmap, byte_rows, chart_type);
            return;
        case PrinterKind::oth:
            break;
    }
    for (int r = 0; r < byte_rows; ++r) {
        oth_graphics_row_start();
        std::array<uint8_t, PanelBitmap::columns> line;
        for (int c = 0; c < PanelBitmap::columns; ++c) line[c] = static_cast<uint8_t>(bitmap.cell(c, r));
        send(line);
        prn_send_cr();
        prn_send_lf();
    }
}

void pchart_p24_print_rows(const PanelBitmap& bitmap, int byte_rows) {
    for (int r = 0; r < byte_rows; ++r) {
        p24_graphics_row_start();
        PinLine line;
        for (int c = 0; c < PanelBitmap::columns; ++c)
            put_pin_bytes(line, c, pchart_p24_column_bytes(bitmap.cell(c, r), c));
        send(line);
        prn_send_cr();
        prn_send_lf();
    }
}

void pchart_hp_print_rows(const PanelBitmap& bitmap, int byte_rows, int chart_type) {
    TitleWords words;
    int word_count = 0;
    const bool margin_words = pchart_printer_kind() == PrinterKind::hpd && pchart_titles.title_of;
    if (margin_words) {
        const char* title = pchart_titles.title_of(chart_type);
        if (title) word_count = pchart_split_title_words(title, words);
    }
    const int start_level = word_count <= 1 ? 2 : word_count <= 4 ? 1 : 0;
    int printed = 0;
    for (int r = 0; r < byte_rows; ++r) {
        if (margin_words) print_margin_word(r, start_level, word_count, printed, words);
        send_raster_lines([&](int c) { return bitmap.cell(c, r); });
    }
}

void pchart_pcl_raster_row_start() {
    send_command("&a15C");
    send_command("*t75R");
    send_command("*r1A");
    send_command("*b60W");
}

void pchart_send_axis_row(std::span<const uint8_t> row) {
    switch (pchart_printer_kind()) {
        case PrinterKind::hpl:
        case PrinterKind::hpd:
            send_raster_lines([&](int c) { return c < static_cast<int>(row.size()) ? row[c] : 0; });
            return;
        case PrinterKind::p24:
            pchart_p24_print_axis_row(row, PanelBitmap::columns);
            break;
        case PrinterKind::oth:
            oth_graphics_row_start();
            std::array<uint8_t, PanelBitmap::columns> line{};
            std::copy_n(row.begin(), std::min<size_t>(row.size(), line.size()), line.begin());
            send(line);
            prn_send_cr();
            break;
    }
    prn_send_lf();
}

void pchart_p24_print_axis_row(std::span<const uint8_t> row, int count) {
    send_command("3");
    send(3);
    prn_send_cr();
    prn_send_lf();
    pchart_p24_line_spacing();
    p24_graphics_row_start();
    for (int c = 0; c < count; ++c) {
        const PinBytes pins = pchart_p24_expand(c < static_cast<int>(row.size()) ? row[c] : 0);
        for (uint8_t b : pins.b) send(b);
    }
    prn_send_cr();
}
