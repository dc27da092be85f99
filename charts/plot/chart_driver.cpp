// The chart driver: pages, the panel loop with its Esc checks, the legends written into the titles and blanked
// again, and the page ends with their month labels, LaserJet page legends and form feed.
#include "charts/plot/chart_driver.h"

#include <cstring>

#include "charts/plot/date_axis.h"
#include "charts/print/printer_backends.h"
#include "charts/print/printer_kind.h"
#include "common/device/device.h"

namespace {

// Prints a chart as a run of pages, each opened with the header and the price panel and then
// filled with up to six selected indicator panels. A chart program supplies the panels, titles and
// legends, and the job says which panels are wanted. Panel types count from 1, so type t is
// panels[t - 1], while slot 0 of the titles and of the volume mask belongs to no panel. Esc is
// polled between panels and stops the run.
constexpr int panels_per_page = 6;
constexpr int status_row = 9;

const char* title_of(int type) {
    return type >= 0 && type <= chart_types ? pchart_title_table[type] : nullptr;
}

void show(const ChartProgram& program, int row, int column, const char* text) {
    scr_print_at(row, column, settings.colour[program.text_fg], settings.colour[program.text_bg], text);
}

// The page state of the chart being printed.
struct Pages {
    // Pages already ended, panels on the open page, and the type of that page's first panel, 0
    // until one is plotted.
    int finished = 0;
    int panels = 0;
    int first_type = 0;
};

void begin_page(const ChartProgram& program, const ChartJob& job, int page, int build) {
    program.page_header(job.first_shown, job.newest, page);
    show(program, status_row, 28, "Plotting Price Activity");
    program.price_panel(job.first_shown, build);
    pchart_print_month_labels();
    // The 23 cells are the length of the text shown above.
    scr_blank_cells(status_row, 28, 23);
}

void end_page(const ChartProgram& program, const ChartJob& job, const Pages& pages, const char* mask) {
    pchart_print_month_labels();
    // In this mode the panels were printed without legends, so the page's legends must go out
    // here, before the form feed ends the page.
    if (pchart_printer_kind() == PrinterKind::hpl)
        pchart_hpl_page_legends(pages.first_type, job.flags, program.legend_end_type, job.symbol, job.security_type,
                                job.all_panels, mask, program.legend);
    prn_send_ff();
}

}  // namespace

void pchart_reset_titles(const ChartProgram& program) {
    pchart_set_title(0, program.closing_title, false);
    // Every slot is set, also those past the program's last panel, so no title of a previous chart
    // remains.
    for (int t = 1; t <= chart_types; ++t) {
        if (t <= static_cast<int>(program.panels.size())) {
            pchart_set_title(t, program.panels[t - 1].title, program.panels[t - 1].padded);
        } else {
            pchart_set_title(t, "", false);
        }
    }
    pchart_titles.title_of = title_of;
}

void pchart_volume_mask(const ChartProgram& program, char* out, int size) {
    int n = 0;
    // The leading N stands for type 0 and lets the mask be indexed by type: two panels of which
    // the second needs volume give "NNY".
    out[n++] = 'N';
    for (const ChartPanel& panel : program.panels)
        if (n < size - 1) out[n++] = panel.needs_volume ? 'Y' : 'N';
    out[n] = 0;
}

void pchart_plot_panel(const ChartProgram& program, int type, DayNumber first_shown, const char* symbol) {
    const ChartPanel& panel = program.panels[type - 1];
    // Without a fixed column the text is centred about column 39: 24 characters start at 27.
    const int column = panel.status_column ? panel.status_column : 39 - static_cast<int>(std::strlen(panel.status)) / 2;
    show(program, status_row, column, panel.status);
    panel.plot(type, first_shown, symbol);
    // Clears columns 22 to 61, which holds a centred text of up to 35 characters.
    scr_blank_cells(status_row, 22, 40);
}

int pchart_print_chart(const ChartProgram& program, const ChartJob& job) {
    char mask[chart_types + 2];
    pchart_volume_mask(program, mask, sizeof mask);
    const bool hpl = pchart_printer_kind() == PrinterKind::hpl;
    const int types = static_cast<int>(program.panels.size());
    const int flag_count = static_cast<int>(std::strlen(job.flags));

    pchart_printer_start();
    begin_page(program, job, 1, 1);
    Pages pages;
    int result = chart_result::printed;
    for (int t = 1; t <= types; ++t) {
        // A short control string selects the panels it names and no others.
        bool selected = t < flag_count && job.flags[t] == 'Y';
        // For security type I, panels that need volume are left out unless all panels are asked
        // for.
        if (selected && !job.all_panels && *job.security_type == 'I' && mask[t] == 'Y') selected = false;
        if (selected) {
            // A further page waits for a panel to put on it, so exactly six panels do not open a
            // second page.
            if (pages.panels == 0 && pages.finished > 0) begin_page(program, job, pages.finished + 1, 0);
            char legend[title_size] = {};
            // The legend must be in the title before the title line prints; its position and
            // length are kept to blank it after plotting.
            const int position = hpl ? 0 : program.legend(t, legend, sizeof legend, job.symbol);
            pchart_title_line(t, pages.panels);
            pchart_plot_panel(program, t, job.first_shown, job.symbol);
            pchart_blank_legend(t, position, static_cast<int>(std::strlen(legend)));
        }
        // Stopping here leaves the open page without its month labels and form feed.
        if ((selected || program.esc_on_every_type) && kbd_esc_pressed()) {
            result = chart_result::stopped;
            break;
        }
        if (!selected) continue;
        if (pages.panels == 0) pages.first_type = t;
        if (++pages.panels == panels_per_page) {
            end_page(program, job, pages, mask);
            ++pages.finished;
            pages.panels = 0;
            pages.first_type = 0;
            if (kbd_esc_pressed()) {
                result = chart_result::stopped;
                break;
            }
        }
    }
    // Ends a partly filled page: of eight panels, the last two. After a full page the count is
    // back at 0.
    if (result == chart_result::printed && pages.panels > 0) end_page(program, job, pages, mask);
    pchart_printer_end();
    return result;
}
