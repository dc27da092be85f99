// The option settings of the option path (interest rate, strategy text, date of the last volatility update), a
// ticker's option settings from the ticker list, and the names of its option files.
#pragma once

#include "common/settings/settings.h"

struct OptionSettings {
    double rate_percent = 4.3;  // interate.dat
    double volatility = 0;      // the model volatility, a fraction
    double dividend = 0;        // the ticker's yearly dividend
    char reminder[9] = {};      // voldate.dat as last read
};
extern OptionSettings option_settings;

namespace option_setting {
constexpr int rate = 1, strategy = 2, volatility_date = 3;
}
constexpr double default_rate_percent = 4.3;

// Reads the first 25 bytes of the kind's file: the rate into option_settings (4.3 when missing or 0), or the text
// (the date cut to 8 characters). 0, or non-zero after the file-error window.
int opt_read_setting(int kind, char* text);
// Writes the rate with two decimals, the text with its NUL, or the date's 8 characters as the whole file.
int opt_write_setting(int kind, const char* text);

namespace ticker_settings {
constexpr int found = 0, no_record = 1, no_option_file = 2, no_options = 3, no_list = 5;
}
// From the ticker's TICLIST record: the option code and security type out, the volatility and dividend into
// option_settings. With result 0 the volatility reminder runs (help page 4 of DADARI.VAZ after 30 days).
int opt_read_ticker_settings(const char* ticker, char* option_code, char* security_type);

// The option code (3 characters) from the ticker's price file header: 0, or 1 when the file does not open, and
// the code is then empty, so that no other ticker's option file is taken for this one.
int opt_read_option_code(const char* ticker, char* code);

// The path of an option code's data file, option path + "DO_" + code + ".DAT"; empty when the code is empty or
// could name another folder.
void opt_data_file_name(char* out, int size, const char* code);
