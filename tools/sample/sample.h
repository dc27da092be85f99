// The made-up market of a sample folder: its trading days, tickers, groups, indexes and accounts, generated in
// memory first and then written out file by file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/settings/settings.h"
#include "data/prices/trend_lines.h"

struct SampleBar {
    DayNumber day = 0;
    double open = 0, high = 0, low = 0, close = 0;
    int32_t volume = 0;
};

struct SampleTicker {
    std::string symbol, name;
    char security_type = 'S';  // S stock, W warrant, I index
    char storage = 'D';        // F fraction, I integer, D decimal, 4 four-digit decimal
    char display = 'D';
    char status = 'A';  // A active, I no longer traded
    char option_flag = 'N';
    std::string option_code;
    std::string index_symbol;  // empty: SPX
    std::string group;
    std::vector<SampleBar> bars;
    TrendLines lines{};
};

struct SampleGroup {
    std::string symbol, name;
    char type = 'G';  // G industry group, S sector, P portfolio group
    std::vector<std::string> members;
    std::vector<SampleBar> bars;
};

struct SampleBreadthDay {
    DayNumber day = 0;
    int advances = 0, declines = 0, unchanged = 0, new_highs = 0, new_lows = 0;
    int32_t up_volume = 0, down_volume = 0, unchanged_volume = 0, total_volume = 0;
};

struct SamplePosition {
    int number = 0;
    char kind = 'L';  // L long, S short, P combined
    char issue = 'S';
    char stop_type = 'V';
    std::string ticker;
    int quantity = 0;
    int multiplier = 1;
    int opened = 0;  // index into the trading days
    double entry = 0, stop = 0, second_stop = 0;
    double current = 0, highest = 0, lowest = 0;
    std::vector<SamplePosition> tranches;  // a combined position's, A to D
};

struct SampleAccount {
    std::string id, name, broker;
    int factor = 90, share = 50, threshold = 10;  // percent
    std::vector<SamplePosition> positions;
};

// One option series and its quotes, day by day over the option file's days.
struct SampleOptionQuote {
    double bid = 0, ask = 0;
    int32_t volume = 0, open_interest = 0;
};
struct SampleOptionSeries {
    std::string symbol;  // the root, the month letter (A-L calls, M-X puts) and a strike letter
    int month = 1;       // of expiry, 1 to 12
    bool call = true;
    double strike = 0;
    DayNumber expiry = 0;                   // the third Friday of its month
    std::vector<SampleOptionQuote> quotes;  // by the option file's days
};
// The option prices of one underlying: DO_<code>.DAT in the option path.
struct SampleOptionFile {
    std::string code, underlying, root;
    int first_day = 0;  // index into the trading days of the first day kept
    std::vector<SampleOptionSeries> series;
};

struct SampleWorld {
    DayNumber market_date = 0;
    std::vector<DayNumber> days;  // every trading day, oldest first, the market date last
    std::vector<SampleTicker> tickers;
    std::vector<SampleTicker> indexes;  // INDU, NYA, SPX
    std::vector<SampleGroup> groups;
    std::vector<SampleBreadthDay> breadth;
    std::vector<SampleOptionFile> options;
    std::vector<SampleAccount> accounts;
    std::vector<std::string> tags;
};

// The command line: krn-sample FOLDER [--tickers N] [--date YYYY-MM-DD]. 0 when the folder was written.
int sample_main(int argc, char** argv);

// Building the world, step by step; each step draws on its own generator, so one part can change without
// moving the others.
void sample_trading_days(SampleWorld& world, int years);
void sample_market(SampleWorld& world, std::vector<double>& market_moves);
void sample_tickers(SampleWorld& world, int count, const std::vector<double>& market_moves);
void sample_groups(SampleWorld& world);
void sample_options(SampleWorld& world);
void sample_accounts(SampleWorld& world);

// The six data folders inside the sample folder, in the order of the settings page.
extern const char* const sample_folders[6];

// Writing it: each 0, or non-zero after a failure already reported.
int sample_write_settings(const SampleWorld& world);
int sample_write_price_files(const SampleWorld& world);
int sample_write_lists(const SampleWorld& world);
int sample_write_market_breadth(const SampleWorld& world);
int sample_write_portfolio(SampleWorld& world);
int sample_write_option_files(const SampleWorld& world);
// The option position lists <underlying>OPT: a record for each option series the accounts hold.
int sample_write_option_positions(const SampleWorld& world);
int sample_write_tag_list(const SampleWorld& world);
int sample_write_report_tables(const SampleWorld& world);
int sample_write_chart_parameters();
int sample_write_market_parameters();
// Runs the Zuzeza index update over the written folder, last: it reads the lists, prices and settings.
int sample_write_access_index(const SampleWorld& world);

// A group of tickers or of other groups: an even-weighted index of its members, 100 on its first day.
SampleGroup sample_group_of(const SampleWorld& world, const char* symbol, const char* name, char type,
                            const std::vector<std::string>& members);
