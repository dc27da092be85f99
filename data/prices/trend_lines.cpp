// Trend lines in the header block of a ticker's or group/sector's price file.
#include "data/prices/trend_lines.h"

#include <cstring>

#include "common/files/files.h"
#include "data/prices/price_files.h"
#include "data/prices/price_format.h"

namespace {

// Reads, writes, deletes and evaluates the two trend lines of a symbol. Reading and writing both
// go through open_header, which opens the symbol and fetches the raw header block; lines_place
// then picks the offset for a ticker or a group. Writing changes only the trend line bytes in that
// block and puts the whole block back. Deleting clears a line in the caller's copy and then writes
// both lines.
int lines_place(const SymbolFile& file) {
    return file.kind == symbol_kind::ticker ? ticker_header::trend_lines : group_header::trend_lines;
}

// Opens the symbol and reads its header block; on failure nothing stays open.
int open_header(SymbolFile& file, const char* symbol, int& handle, uint8_t* block) {
    copy_symbol(file.symbol, sizeof file.symbol, symbol);
    // The opener decodes the header but does not hand out its bytes, so the block is read again
    // below.
    if (int r = tick_open_symbol(file, handle, 1)) return r;
    if (blk_read(handle, price_blocks::header, block) != price_blocks::size) {
        tick_close_symbol(file, handle, 0, 0);
        return 1;
    }
    return 0;
}

}  // namespace

int tick_read_trend_lines(TrendLines& lines, const char* symbol) {
    SymbolFile file;
    int handle = 0;
    uint8_t block[price_blocks::size];
    if (int r = open_header(file, symbol, handle, block)) return r;
    const int place = lines_place(file);
    for (int k = 0; k < 2; ++k) {
        const int at = place + k * trend_line_field::line;
        lines.line[k].day1 = rec_get_word(block, at + trend_line_field::day1);
        lines.line[k].price1 = *rec_get_price(block, at + trend_line_field::price1);
        lines.line[k].day2 = rec_get_word(block, at + trend_line_field::day2);
        lines.line[k].price2 = *rec_get_price(block, at + trend_line_field::price2);
    }
    tick_close_symbol(file, handle, 0, 0);
    return 0;
}

int tick_write_trend_lines(const TrendLines& lines, const char* symbol) {
    SymbolFile file;
    int handle = 0;
    uint8_t block[price_blocks::size];
    if (int r = open_header(file, symbol, handle, block)) return r;
    const int place = lines_place(file);
    for (int k = 0; k < 2; ++k) {
        const int at = place + k * trend_line_field::line;
        rec_put_int16(block, at + trend_line_field::day1, lines.line[k].day1);
        rec_put_price(block, at + trend_line_field::price1, lines.line[k].price1);
        rec_put_int16(block, at + trend_line_field::day2, lines.line[k].day2);
        rec_put_price(block, at + trend_line_field::price2, lines.line[k].price2);
    }
    const int w = blk_write(handle, price_blocks::header, block);
    // Closed without a header write, so the block just written stays as it is. The file is closed
    // even when the write failed, and the write's result takes precedence.
    const int c = tick_close_symbol(file, handle, 0, 0);
    return w ? w : c;
}

int tick_delete_trend_line(TrendLines& lines, const char* symbol) {
    const int newest = lines.line[1].day1 != 0 ? 1 : lines.line[0].day1 != 0 ? 0 : -1;
    if (newest < 0) return 0;
    // A zero day1 marks the place as empty. The caller's copy changes before the write and stays
    // changed if that fails.
    lines.line[newest] = TrendLine{};
    return tick_write_trend_lines(lines, symbol);
}

void tick_trend_line_value(const TrendLines& lines, int day, float& line1, float& line2) {
    float* out[2] = {&line1, &line2};
    for (int k = 0; k < 2; ++k) {
        const TrendLine& l = lines.line[k];
        // Two points on one day have no slope and would divide by zero, so they give 0 like an
        // absent line.
        if (l.day1 == 0 || l.day1 == l.day2) {
            *out[k] = 0;
            continue;
        }
        // The line runs on beyond both points: 20 on day 100 and 25 on day 110 give slope 0.5, and
        // so 30 on day 120.
        const float slope = (l.price2 - l.price1) / static_cast<float>(l.day2 - l.day1);
        *out[k] = slope * static_cast<float>(day) + (l.price1 - slope * static_cast<float>(l.day1));
    }
}
