// The small files the chart screen keeps besides the price files: its options in GEN.PLT, the tag list, the
// indicator parameters of TIC.PLT and the symbol handed to the option module in TICPOS.DAT.
#pragma once

#include "charts/series/tag_list.h"

// GEN.PLT in the market path: one block, the three options at bytes 1 to 3.
namespace gen_plt {
constexpr char file_name[] = "GEN.PLT";
constexpr int cursor_style = 1, grid = 2, envelope = 3;
}  // namespace gen_plt

struct ChartOptions {
    int cursor_style = 0;  // 0 a line, 1 arrows
    int grid = 1;
    int envelope = 1;
    bool operator==(const ChartOptions&) const = default;
};

extern ChartOptions chart_options;

// Missing: the defaults, silently; unreadable: the file-error window, then the defaults.
void cscr_read_gen_plt();
// 0, or 1 after the file-error window.
int cscr_write_gen_plt();

namespace tag_list_mode {
constexpr int save = 0, erase = 1;
}
// Save writes the list from the head, beside the old file and then over it, so that a failed write shows the
// file-error window and leaves the old list whole; the nodes are freed either way. Erase frees the nodes and
// deletes the file. 0, or 1 after a failure was shown.
int cscr_write_tag_list(int mode, TagListNode*& head, TagListNode*& cursor);

// Writes the parameters in force into their set (0 tickers, 1 groups and sectors), keeping the other set.
// 0, or 1 after the file-error window.
int cscr_write_tic_plt(int set);

namespace position_file {
constexpr int portfolio = 0, ticker = 1;
}
// The text and its NUL at offset 0 of PFTPOS.DAT or TICPOS.DAT in the option path; the file is not truncated, so a
// longer old text leaves its tail behind the NUL. 0, or 1 after the file-error window.
int cscr_write_position_file(const char* text, int which);
