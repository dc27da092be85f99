// The one driver of the printed charts. A chart is a page header and the price panel, then the indicator panels
// that its control string selects, six a page, every page beginning with its own header and price panel. What
// differs between the ticker chart and the market chart is a table of panels and a few routines of each program.
#pragma once

#include <span>

#include "charts/plot/panel_titles.h"
#include "common/settings/settings.h"

// One indicator panel kind: a row of a program's panel table.
struct ChartPanel {
    const char* title = "";     // the title's first text
    bool padded = true;         // blank-padded to 43 characters, so that a legend can be written over the blanks
    const char* status = "";    // shown on row 9 while the panel prints
    int status_column = 0;      // 0: centred on column 39
    bool needs_volume = false;  // not drawn for a symbol without volume
    void (*plot)(int chart_type, DayNumber first_shown, const char* symbol) = nullptr;
};

struct ChartProgram {
    std::span<const ChartPanel> panels;  // chart type t is panels[t - 1]
    const char* closing_title;           // entry 0's first text: it only reserves the room
    LegendWriter legend;                 // builds a type's legend into its title
    void (*page_header)(DayNumber first_shown, DayNumber newest, int page);
    void (*price_panel)(DayNumber first_shown, int build);
    int legend_end_type;     // the LaserJet page legends look at the types below this one
    bool esc_on_every_type;  // Esc is looked for after every type, selected or not
    int text_fg = 200;       // colour bytes of the status texts
    int text_bg = 201;
};

struct ChartJob {
    const char* flags;  // flags[t]: 'Y' when type t is selected (flags[0] is the bar letter)
    const char* symbol;
    const char* security_type;  // "I": an index, whose panels that need volume are left out
    int all_panels;             // 1: every selected panel is drawn, also those that need volume
    DayNumber first_shown;
    DayNumber newest;
};

namespace chart_result {
constexpr int printed = 0, stopped = -4;
}

// Puts the program's first texts into the title table and hands it to the printer streams.
void pchart_reset_titles(const ChartProgram& program);
// The whole chart from the printer start to its end; 0, or -4 when Esc stopped it.
int pchart_print_chart(const ChartProgram& program, const ChartJob& job);
// One panel: its status text on row 9, the panel, the status row blanked again.
void pchart_plot_panel(const ChartProgram& program, int type, DayNumber first_shown, const char* symbol);
// The volume mask of a program: character t is 'Y' when type t needs volume.
void pchart_volume_mask(const ChartProgram& program, char* out, int size);
