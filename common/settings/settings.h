// The settings page ZEQPARMS.IDX, its decoded form that every program holds, and the printer check.
#pragma once

#include <cstdint>

#include "common/records/records.h"

using DayNumber = int16_t;

namespace settings_page {
constexpr int market_date = 0;
constexpr int screen_mode = 2;
constexpr int chart_display = 3;
constexpr int colour_flag = 4;
constexpr TextField market_path{5, 30};
constexpr TextField ticker_path{35, 30};
constexpr TextField option_path{65, 30};
constexpr TextField group_path{95, 30};
constexpr TextField pftmgr_path{125, 30};
constexpr TextField report_path{155, 30};
constexpr int date_order = 185;  // three letters
constexpr int date_delimiter = 188;
constexpr TextField graphics_board{189, 3};
constexpr TextField printer{192, 3};
constexpr int printer_check = 195;
constexpr int storage_type = 196;
constexpr int display_type = 197;
constexpr int colours = 200;  // colour bytes 200 to 234
constexpr int colour_count = 35;
constexpr int holidays = 240;  // holiday_count day numbers
constexpr int holiday_count = 10;
constexpr int reserved = 256;
constexpr int reserved_size = 6;
constexpr int reserved_byte = 262;
constexpr int size = 512;
}  // namespace settings_page

constexpr int path_size = 32;  // 31 characters and the NUL

struct Settings {
    DayNumber market_date = 0;
    int screen_mode = 0;
    int chart_display = 5;
    int colour_flag = 1;
    char market_path[path_size] = "\\";
    char ticker_path[path_size] = "\\";
    char option_path[path_size] = "\\";
    char group_path[path_size] = "\\";
    char pftmgr_path[path_size] = "\\";
    char report_path[path_size] = "\\";
    char graphics_board[4] = "EGA";
    char printer[4] = "OTH";
    int printer_check = 0;
    char storage_type[2] = "D";
    char display_type[2] = "D";
    int colour[256] = {};  // indexed by page offset, 200 to 234 used
    uint8_t reserved[settings_page::reserved_size] = {};
    uint8_t reserved_byte = 0;
};

// The date order: three of M, D, Y, the delimiter and a NUL.
struct DateOrder {
    char text[5] = {'M', 'D', 'Y', '/', 0};
    char letter(int i) const { return text[i]; }
    char delimiter() const { return text[3]; }
};

extern Settings settings;
extern DateOrder date_order;

// The fifteen fields of the settings screen that writes the page, in page order. All stand at column 38; each
// field's Up and Down lead to the previous and the next one. The programs take their widths (and the value sets)
// from here.
struct SettingsField {
    int row;
    char type;  // U upper-case text, C one character of the valid set
    int width;
    const char* valid;  // nullptr: any text
    int help_page;
    const char* prompt;
};
constexpr int settings_field_count = 15;
constexpr int settings_field_col = 38;
extern const SettingsField settings_fields[settings_field_count];

// Legible colours for a program that finds no settings page. `settings` starts with them; this puts them back.
void parm_set_defaults();

// Mode 0 reads and decodes the page of ZEQPARMS.IDX in the current folder; mode 1 also writes it back with the
// market date recomputed and the program's own bytes 2-4 and reserved fields; mode 2 only writes the program's
// market date back. 0, or non-zero after the file-error window (the settings then stay as they were).
int parm_sync(int mode);
// Copies the numbers, colours, holidays and reserved fields of a page into the settings; with fill_texts also
// the fifteen texts into buffers sized by the field table (paths width + 1, the others their width).
void parm_decode(const unsigned char* page, char* const texts[settings_field_count], int fill_texts);
// Moves the fifteen texts into the settings and the date order; paths always end in a backslash.
void parm_install(char* const texts[settings_field_count]);
// 0 once the printer is ready (a LaserJet gets its page set-up), 1 when the user gives up.
int prn_wait_ready();
