// Ticker and group/sector price files: opening a symbol, reading one day's prices through a one-block cache,
// writing the header back and closing.
#pragma once

#include <cstdint>

#include "common/settings/settings.h"

struct TickerInfo {
    DayNumber first_day, last_day, last_day_before_update, last_day_at_open;
    char symbol[9];
    char name[36];
    char security_type[2];
    char storage[2];
    char display[2];
    char text46[3];
    char text48[7];
    char option_flag[2];
    char status[2];
    char text56[9];
    char option_code[4];
};

struct GroupInfo {
    DayNumber first_day, last_day, last_day_before_update, last_day_at_open;
    char symbol[7];
    char name[36];
    char type[2];
    char letter41[2];
    uint8_t members[400];
};

namespace symbol_kind {
constexpr int ticker = 0, group = 1;
}

struct SymbolFile {
    int kind = symbol_kind::ticker;
    DayNumber first_day = 0;
    DayNumber last_day = 0;
    char symbol[9] = {};  // set by the caller before the open
    char name[40] = {};   // room for a suffix such as " (O)"
    char security_type[2] = {};
    char storage[2] = {};
    char display[2] = {};
    TickerInfo* ticker = nullptr;
    GroupInfo* group = nullptr;
};

// 0 opened; -1 neither file exists; another value: an open failure already shown in the file-error window.
int tick_open_symbol(SymbolFile& file, int& handle, int tolerate_missing);
int tick_open_ticker_file(TickerInfo& info, int& handle, int tolerate_missing);
int tick_open_group_file(GroupInfo& info, int& handle, int tolerate_missing);
// One trading day's open, high, low and close, its volume and (security types F and O) the extra figure.
// 0, or the error number of a failed block read or write. A handle of 0 only forgets the cached block.
int tick_read_price_day(int reload, int handle, const char* security_type, const char* storage, DayNumber first_day,
                        DayNumber day, double prices[4], int32_t& volume, int32_t& extra);
int tick_close_symbol(SymbolFile& file, int handle, DayNumber market_date, int write_header);
int tick_write_ticker_header(const TickerInfo& info, int handle, DayNumber market_date, int force);
int tick_write_group_header(const GroupInfo& info, int handle, DayNumber market_date, int force);
// The last day before the latest update that a header write stores: the last day, unless the data already stood at
// the market date when the file was opened and the writer does not insist.
DayNumber tick_day_before_update(DayNumber last, DayNumber at_open, DayNumber market_date, int force);

// Copies a symbol into a field of `size` bytes, cut to fit.
void copy_symbol(char* out, int size, const char* symbol);
// The DOS path of a symbol's price file in a folder; empty when the symbol cannot name a file.
void tick_file_name(char* out, int size, const char* folder, const char* symbol, const char* extension);
