// The portfolio: one keyed file of positions per account, the accounts' stop settings, the evaluation of a
// position (value, stop, action, profit and returns) and the roots of index options.
#pragma once

#include <cstdint>

#include "common/settings/settings.h"

// One position, 108 bytes (callers' buffers hold 109).
namespace position_record {
constexpr int number = 0;
constexpr int opened = 2;
constexpr int kind = 4;  // S short, P combined, other letters long
constexpr int issue = 6;
constexpr int stop_type = 8;  // V volatility, F fixed, T trend line, O and B bands of a combined position
constexpr int ticker = 10;    // 9 bytes
constexpr int quantity = 19;
constexpr int entry_price = 21;
constexpr int commission = 29;
constexpr int cost = 37;
constexpr int current = 45;  // a combined position's current value
constexpr int highest = 53;
constexpr int lowest = 61;
constexpr int stop = 69;
constexpr int second_stop = 77;
constexpr int profit = 85;
constexpr int return_percent = 93;
constexpr int annual_return = 95;
constexpr int multiplier = 97;
constexpr int valued = 99;
constexpr int action = 101;   // 2 characters and a NUL
constexpr int display = 104;  // the ticker's display letter
constexpr int text46 = 106;   // the ticker's header text at 46
constexpr int size = 108;
constexpr int buffer_size = 109;
}  // namespace position_record

// The tranche character of a position key (4 digits and this character).
namespace position_key {
constexpr char single = ' ', combined = '*', summary = 'U';
constexpr int length = 5;
}  // namespace position_key

struct AccountInfo {
    char account_id[6];
    char name[26];
    char second_name[26];
    double volatility_factor;  // of the entry price
    double gain_share;         // share of the gain the trailing stop keeps
    double gain_threshold;     // gain from which the stop trails
    char text7[6];
    double field8;
    double field9;
    double field10;
};

int pft_open_account(int slot, const char* account_id, AccountInfo& info);
void pft_set_record_buffer(char* record);
int pft_first_position(int slot, char* key, char* record);
int pft_next_position(int slot, char* key, char* record);
int pft_last_position(int slot, char* key, char* record);
int pft_get_position(int slot, char* key, char* record);
int pft_store_position(int slot, char* key, char* record);
int pft_delete_position(int slot, char* key);
int pft_close_account(int slot);
void pft_read_position_tranches(int slot, const char* key, char tranches[4][position_record::buffer_size],
                                char* summary);
int pft_store_position_tranches(int slot, const char* key, char tranches[4][position_record::buffer_size],
                                char* summary);

void pft_evaluate_position(char* record, const AccountInfo& info, int slot);
void pft_trend_line_stops(char* record);
double pft_close_before(const char* ticker, DayNumber day);
char pft_ticker_letters(char* record);

int opt_read_underlying(const char* option_symbol, char* out);
int opt_map_index_root(int to_root, char* text);
// Fills an option position (a 109-byte record with the option symbol at offset 12) from its underlying's list.
int opt_read_option_position(int slot, char* record);

// The doubles and words of a position record.
double position_double(const char* record, int offset);
void set_position_double(char* record, int offset, double value);
