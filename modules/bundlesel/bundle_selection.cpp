// The bundled reports selection: Yes/No cells for the twenty reports of a bundle and for Generate Reports, kept in
// REPORT.CTR and GENRPTS.IDX.
#include "modules/bundlesel/bundle_selection.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/bundle/bundle.h"
#include "common/device/device.h"
#include "common/help/help.h"
#include "common/memory/memory.h"
#include "common/reports/reports.h"
#include "common/screen/screen.h"
#include "common/settings/settings.h"
#include "common/startup/startup.h"
#include "platform/pc/program.h"

namespace {

// Compared with the second argument in rptsel_main; text that is no number reads as 0 there and so
// is refused as well.
constexpr long function_code = 416;
// Each of these eight has two cells: name i labels item i (daily) and item i + 12 (weekly), so
// "Action List" at index 4 stands beside items 4 and 16.
constexpr const char* report_names[] = {"Expert Analysis",       "Volatility Analysis", "Moving Average Crossover",
                                        "Moving Average Status", "Action List",         "Weighted Action List",
                                        "Signal Review",         "Signal Effectiveness"};
// Items 8 to 11, with one cell each, in the left column.
constexpr const char* single_reports[] = {"Trendline Breakout", "Group/Sector Analysis", "Portfolio Status",
                                          "Profit Stop Loss"};

int text_fg() {
    return settings.colour[216];
}
int text_bg() {
    return settings.colour[217];
}

// The rows are those of rptsel_item_row: 17 is Profit Stop Loss (item 11) and 19 is Generate
// Reports, so moving a row there means changing it here too.
int help_page_of_row(int row) {
    if (row == 17) return 20;
    if (row == 19) return 30;
    return 19;
}

}  // namespace

// Items 0-7 and 12-19 share rows 4-11, as the daily and weekly cells of one report: items 1 and 13
// both give row 5. Items 8-11 take rows 14-17. The labels in rptsel_draw_screen are placed by the
// same numbers and have to move with these.
int rptsel_item_row(int item) {
    if (item < 8) return 4 + item;
    if (item < 12) return item + 6;
    if (item < generate_item) return item - 8;
    return 19;
}

int rptsel_item_col(int item) {
    return item >= 12 && item < generate_item ? 60 : 51;
}

// A plain key other than Esc steps through the items in number order, so Enter on item 11 goes to
// 12, the top of the weekly column. The extended keys follow the picture on the screen instead.
int rptsel_next_item(int item, int extended, int key) {
    if (!extended) {
        if (key == key::esc || item == generate_item) return -1;
        return item + 1;
    }
    switch (key) {
        case key::up:
            if (item == 0) return -1;
            if (item == generate_item) return 11;
            // The weekly column has nothing above its first cell; a plain item - 1 would jump to
            // Profit Stop Loss at the bottom left.
            if (item == 12) return 12;
            return item - 1;
        case key::down:
            if (item == generate_item) return -1;
            // Below Profit Stop Loss comes Generate Reports; item + 1 would lead to the top of the
            // weekly column.
            if (item == 11) return generate_item;
            return item + 1;
        case key::pgup:
        case key::ctrl_home:
        case key::ctrl_pgup:
            return 0;
        case key::pgdn:
        case key::ctrl_end:
        case key::ctrl_pgdn:
            return generate_item;
        case key::left:
            // Weekly to daily; Generate Reports, below them all, goes up to Trendline Breakout.
            return item > 11 ? item - 12 : item;
        case key::right:
            // Items 8 to 11 have no weekly cell and the others are already at the right, so they
            // stay.
            return item < 8 ? item + 12 : item;
        default:
            return item;
    }
}

void rptsel_draw_screen() {
    const int frame_fg = settings.colour[220], frame_bg = settings.colour[221];
    scr_clear();
    // The box is filled in the text colours, so its labels and cells do not stand in patches on the cleared screen.
    scr_scroll_window(0, text_fg(), text_bg(), 2, 14, 20, 65, 0);
    // The box takes both rows before both columns, while the fill above takes row and column of
    // one corner, then of the other.
    scr_draw_box(1, 21, 13, 66, frame_mixed, frame_fg, frame_bg, frame_fg, " Bundled Reports Selection ");
    scr_print_at(3, 49, text_fg(), text_bg(), "Daily    Weekly");
    for (int i = 0; i < 8; ++i) scr_print_at(4 + i, 16, text_fg(), text_bg(), report_names[i]);
    scr_draw_separator(12, 13, 53, frame_fg, frame_bg);
    scr_print_at(13, 49, text_fg(), text_bg(), "Select");
    for (int i = 0; i < 4; ++i) scr_print_at(14 + i, 16, text_fg(), text_bg(), single_reports[i]);
    scr_draw_separator(18, 13, 53, frame_fg, frame_bg);
    scr_print_at(19, 16, text_fg(), text_bg(), "Generate Reports");
}

void rptsel_show_cells(const char* flags, const char* generate) {
    for (int item = 0; item < report_flags::count; ++item)
        scr_show_yes_no(rptsel_item_row(item), rptsel_item_col(item), flags[item]);
    scr_show_yes_no(rptsel_item_row(generate_item), rptsel_item_col(generate_item), generate[0]);
}

// Loops on one cell until a key leaves it; extended and key are set only then, ready for
// rptsel_next_item.
char rptsel_toggle_cell(int with_prompt, int row, int col, char value, int* extended, int* key) {
    if (with_prompt) {
        scr_blank_cells(24, 0, 80);
        const char prompt[] = "Toggle between No and Yes, F1 for help, or ESCape to exit.";
        // Centred on 80 columns: the text has 58 characters without its closing zero, so it starts
        // at column 11.
        scr_print_at(24, (80 - static_cast<int>(sizeof prompt - 1)) / 2, settings.colour[211], settings.colour[212],
                     prompt);
    }
    for (;;) {
        // An unset cell becomes No merely by being visited, and is returned that way.
        if (value == 0) value = 'N';
        scr_show_yes_no(row, col, value);
        const char letter[2] = {value, 0};
        // Printed over the cell just shown, so that its letter stands out in the prompt colours
        // while it is being edited; the redraw after the loop removes this.
        scr_print_at(row, col, settings.colour[211], settings.colour[212], letter);
        scr_set_cursor(row, col);
        scr_cursor_shape(0, 12, 13);
        int code = 0;
        const int ext = kbd_read_key(code);
        if (ext && code == key::f1) {
            help_show_page(help_page_of_row(row));
            continue;
        }
        // Extended keys other than F1 also end the edit with the value unchanged; whether they
        // move anywhere is up to rptsel_next_item.
        if (ext || code == key::esc || code == key::enter) {
            *extended = ext;
            *key = code;
            break;
        }
        if (code == 'Y' || code == 'y' || code == 'N' || code == 'n') {
            value = code == 'Y' || code == 'y' ? 'Y' : 'N';
            *extended = 0;
            *key = code;
            break;
        }
        // Any other plain key, such as the space bar, flips the value and stays in the cell.
        value = value == 'Y' ? 'N' : 'Y';
    }
    scr_show_yes_no(row, col, value);
    scr_blank_cells(24, 0, 80);
    scr_cursor_shape(1, 0, 0);
    return value;
}

// Edits happen in the two buffers, and the files are written once, after the loop. Esc leaves
// through the same writes, so it keeps the changes made so far.
int rptsel_screen() {
    rptsel_draw_screen();
    char flags[control_line_size];
    char generate[control_line_size];
    parm_read_report_flags(flags);
    flags[report_flags::count] = 0;
    parm_genrpts_flag(0, generate);
    generate[1] = 0;
    rptsel_show_cells(flags, generate);
    for (int item = 0; item >= 0;) {
        int extended = 0, code = 0;
        // A reference, so that the edited value lands in the buffer that is written at the end.
        char& cell = item == generate_item ? generate[0] : flags[item];
        cell = rptsel_toggle_cell(1, rptsel_item_row(item), rptsel_item_col(item), cell, &extended, &code);
        item = rptsel_next_item(item, extended, code);
    }
    parm_write_report_flags(flags);
    return parm_genrpts_flag(1, generate);
}

void rptsel_main(int argc, char** argv) {
    mem_install_new_handler();
    mod_build_args(argc, argv);
    const char mode = module_args.count > 1 ? module_args.list[1][0] : 0;
    // The count is tested first, so the second argument is read only when there is one.
    if (module_args.count < 3 || (mode != mode_shell && mode != mode_bundle) ||
        std::atol(module_args.list[2]) != function_code) {
        mod_refuse_start();
        pc_exit(0);
    }
    parm_set_defaults();
    help_use_report_messages(1);
    parm_sync(0);
    rptsel_screen();
    help_use_report_messages(0);
    // Started from the shell, the module hands its two arguments on to KRN.EXE; started from a
    // bundle, it just ends.
    if (mode == mode_shell)
        mod_exec_next("KRN.EXE", (std::string(module_args.list[1]) + " " + module_args.list[2]).c_str());
    pc_exit(0);
}
