// One ticker timing chart: the control string, the history, the parameters and titles, then the shared driver.
#include "modules/tickchart/ticker_chart.h"

#include <cstring>
#include <string>

#include "charts/history/chart_history.h"
#include "charts/plot/chart_driver.h"
#include "charts/series/chart_series.h"
#include "charts/series/tic_params.h"
#include "common/device/device.h"
#include "common/files/files.h"
#include "common/help/help.h"
#include "common/texts/texts.h"
#include "data/control/chart_control.h"
#include "modules/tickchart/ticker_panels.h"

namespace {

void show(int row, int col, const char* text, bool blink = false) {
    // Blinking is carried in the foreground value: 16 is added to it, so a configured 15 goes out
    // as 31.
    const int* colour = settings.colour;
    scr_print_at(row, col, colour[ticker_colours::window_fg] + (blink ? 16 : 0), colour[ticker_colours::window_bg],
                 text);
}

const char* load_failure_reason(int result) {
    switch (result) {
        case -3:
            return " has no data";
        case -2:
            return " newest date before the market date";
        default:
            return " file open error";
    }
}

// In a list job the failure becomes one log line and the job can go on. Interactively, only -2 and
// -3 have a help page here; any other code returns without a message from this function.
void report_load_failure(const char* symbol, int result, int interactive) {
    if (interactive) {
        if (result == -2) help_show_page(ticker_chart_message::starts_later);
        if (result == -3) help_show_page(ticker_chart_message::no_data);
        return;
    }
    log_append_line((std::string("Ticker Chart: ") + symbol + load_failure_reason(result) + " - Ignored").c_str());
}

// A price file too short to hold its header would stop an unattended job in the file-error window: such a file
// is taken as one without data.
bool file_too_short(const char* symbol) {
    // The ticker folder is tried before the group folder, and the first file that exists decides.
    // A file that cannot be opened, or no file at all, gives false, which leaves the load to
    // report its own result. A length of exactly block_size passes.
    for (const auto& [folder, extension] : {std::pair{settings.ticker_path, ".DTA"}, {settings.group_path, ".IDD"}}) {
        char path[96];
        tick_file_name(path, sizeof path, folder, symbol, extension);
        if (!*path || !dos_file_exists(path)) continue;
        FileHandle file(dos_open_file(path, dos_open::read_only | dos_open::binary));
        if (file.handle < 0) return false;
        return dos_file_length(file.handle) < block_size;
    }
    return false;
}

// Days without a close hold no positive price and are skipped, so a ticker with a short history
// starts at its first real day. The result is 0 when no printed day has a close.
DayNumber first_shown_day() {
    for (int d = first_printed_day; d < chart_days; ++d)
        if (chart_series.close[d] > 0) return chart_series.day[d];
    return 0;
}

}  // namespace

int pchart_print_ticker_chart(const char* symbol, int interactive) {
    float grid_step, panel_half, cell_w, cell_h, value5;
    pchart_layout_values(grid_step, panel_half, cell_w, cell_h, value5);
    char control[40] = {};
    tick_read_chart_control(control, chart_kind::ticker);
    // The weekly flag is tested after the first character is removed: "xW..." becomes "W..." and
    // gives weekly = 1. The shortened string is also what the driver receives as flags.
    txt_delete_head(1, control);
    const int weekly = control[0] == 'W' ? 1 : 0;

    scr_blank_cells(7, 19, 41);
    const std::string charting = std::string("Charting Ticker: ") + symbol;
    // Centres the text on column 39: a four-letter symbol makes 21 characters, half of that is 10,
    // so it starts at column 29.
    show(7, 39 - static_cast<int>(charting.size()) / 2, charting.c_str());

    SymbolFile& file = ticker_chart_file;
    // The record is shared by all charts, so it is emptied to keep the previous ticker's name and
    // type out of this one.
    file = SymbolFile{};
    copy_symbol(file.symbol, sizeof file.symbol, symbol);
    // Each chart starts from cleared series, so that it prints as it would alone.
    chart_begin_symbol();
    // The length check runs for unattended jobs alone and comes before the load, since the load is
    // what would open the error window. Its -3 is then logged as "has no data".
    int result = !interactive && file_too_short(file.symbol)
                     ? -3
                     : tick_load_chart_history(file, chart_days, weekly, !interactive);
    if (result != 0) {
        report_load_failure(symbol, result, interactive);
        scr_blank_cells(7, 20, 40);
        return result;
    }

    show(12, 34, "Printing....", true);
    ind_load_tic_plt(tic_set::tickers);
    pchart_reset_titles(ticker_chart_program);
    // Needs the loaded history, because the title shows the newest close.
    pchart_closing_price_title(file);
    // The job points into control and the shared file record, so both must stay unchanged until
    // the driver returns.
    const ChartJob job{.flags = control,
                       .symbol = file.symbol,
                       .security_type = file.security_type,
                       .all_panels = 0,
                       .first_shown = first_shown_day(),
                       .newest = chart_series.day[chart_days - 1]};
    result = pchart_print_chart(ticker_chart_program, job);
    // The screen is tidied on every result of the driver, including -4. The 12 cells match the
    // length of "Printing....".
    scr_blank_cells(12, 34, 12);
    scr_blank_cells(7, 20, 40);
    return result;
}
