// The menu's table of functions, its screen and the start of the chosen program.
#include "tools/menu/menu.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "common/device/device.h"
#include "common/screen/screen.h"
#include "common/settings/settings.h"
#include "common/startup/startup.h"
#include "platform/dos/exec.h"
#include "platform/pc/program.h"

namespace {

// Draws a list of functions, moves a highlight through it by key and starts the program behind the
// chosen entry. menu_run is the loop; it takes its first position from menu_entry_of_code, so that
// a program which hands back its function code finds its own line highlighted. The table drives
// the rest: its order is the order on the screen, and its length sets the height of the frame and
// the wrap of the highlight.
constexpr MenuEntry entries[] = {
    {"Ticker chart screen", "KRNMOD8.EXE", "T 1584", 1584},
    {"Market chart screen", "KRNMOD8A.EXE", "T 1552", 1552},
    {"Zuzeza index chart", "KRNMOD8B.EXE", "T 1568", 1568},
    {"Zuzeza index update", "KRNMOD8B.EXE", "T 1569", 1569},
    {"Print ticker chart: single or all tickers", "KRNMOD9D.EXE", "T 1617", 1617},
    {"Print ticker chart: selected tickers", "KRNMOD9D.EXE", "T 1618", 1618},
    {"Print ticker chart: group/sector", "KRNMOD9D.EXE", "T 1619", 1619},
    {"Print ticker chart: portfolio account", "KRNMOD9D.EXE", "T 1620", 1620},
    {"Print ticker chart: tag list", "KRNMOD9D.EXE", "T 1621", 1621},
    {"Print market chart", "MKTCHART.EXE", "T 1632", 1632},
    {"Portfolio Status report", "PFTRPTS.EXE", "T 849", 849},
    {"Stop Loss report", "PFTRPTS.EXE", "T 850", 850},
    {"Ownership report", "PFTRPTS.EXE", "T 851", 851},
    {"Print the report bundle", "KRNMOD3B.EXE", "T 864", 864},
    {"Choose the bundled reports", "RPTSEL.EXE", "T 416", 416},
    {"Find Option Data", "KRNMOD9B.EXE", "", 0, true},
    {"Check all option files", "KRNMOD9B.EXE", "ALLCHK", 0, true},
    {"Communications settings", "KRNMOD5.EXE", "T 304", 304},
};
constexpr int entry_count = static_cast<int>(std::size(entries));

// The screen: a double frame with the list inside, one entry a row.
constexpr int top = 2, left = 15, right = 64;
constexpr int first_row = top + 2;
// With 18 entries the list fills rows 4 to 21 and the frame closes on row 23. One more entry would
// put the frame on row 24, where the key help stands.
constexpr int bottom = first_row + entry_count + 1;
constexpr int label_col = left + 3;

int colour(int offset) {
    return settings.colour[offset];
}

void draw_entry(int index, bool selected) {
    char line[right - left];
    // One blank and a label padded to 45 make a bar of 46 cells, columns 17 to 62, equally long
    // for every entry and one cell clear of the frame on both sides.
    std::snprintf(line, sizeof line, " %-*s", right - left - 4, entries[index].label);
    const int fg = selected ? colour(210) : colour(216), bg = selected ? colour(209) : colour(217);
    scr_print_at(first_row + index, label_col - 1, fg, bg, line);
}

// Repaints everything on each pass of menu_run, so whatever a started program left on the screen
// is covered when it returns.
void draw_menu(int selected) {
    scr_clear_colour(colour(200), colour(201));
    scr_open_window(left, top, right, bottom, frame_double, colour(220), colour(221), colour(220), " ZEQ Varentis ");
    scr_scroll_window(0, colour(216), colour(217), top + 1, left + 1, bottom - 1, right - 1, 0);
    for (int i = 0; i < entry_count; ++i) draw_entry(i, i == selected);
    scr_set_cursor(24, 0);
    scr_put_cells(80, ' ', colour(211), colour(212));
    scr_set_cursor(24, 0);
    scr_print_centred("Up and Down choose a function, Enter starts it, Esc leaves.", colour(211), colour(212));
}

// Starts the entry's program. A program that replaces the menu does not come back here; one that the menu waits
// for returns, and so does a start that failed (after its window).
void start(const MenuEntry& entry) {
    if (entry.waits) {
        const int status = dos_run_and_wait(entry.program, entry.arguments);
        // A negative status is a failed start with its error number negated; the exit status of a
        // program that did run is ignored.
        if (status < 0) mod_show_start_failure(-status);
        return;
    }
    mod_exec_next(entry.program, entry.arguments);
}

}  // namespace

int menu_entry_of_code(long code) {
    // The codes 865 and 866 have no line of their own and select the report bundle entry.
    if (code >= 864 && code <= 866) code = 864;
    for (int i = 0; i < entry_count; ++i)
        if (entries[i].code == code && code != 0) return i;
    return 0;
}

// Does not return: the loop ends only when Esc exits the process or a started program replaces it.
void menu_run(long selected_code) {
    int selected = menu_entry_of_code(selected_code);
    for (;;) {
        draw_menu(selected);
        int code = 0;
        const int extended = kbd_read_key(code);
        if (!extended && code == key::esc) {
            scr_clear();
            pc_exit(0);
        }
        // Adding entry_count - 1 steps back without going negative: from 0 it gives 17 % 18 = 17,
        // the last entry.
        if (extended && code == key::up) selected = (selected + entry_count - 1) % entry_count;
        if (extended && code == key::down) selected = (selected + 1) % entry_count;
        if (extended && code == key::home) selected = 0;
        if (extended && code == key::end) selected = entry_count - 1;
        if (!extended && code == key::enter) start(entries[selected]);
    }
}
