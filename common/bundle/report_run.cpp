// Around a report run: the lists it needs, the report help file, the check of a table handle and the names of
// the group report files.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/bundle/bundle.h"
#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "common/files/files.h"
#include "common/help/help.h"
#include "common/reports/reports.h"
#include "common/settings/settings.h"
#include "platform/dos/files.h"

namespace {

// Checks made around a report run, with failures shown to the user on the spot. The list check
// stops at the first missing file, shows the help page numbered here, logs the reason and returns
// 0, so the caller need not report it again. The remaining routines switch the help file for the
// run, check table handles and build group report paths.
constexpr int page_no_ticker_list = 25, page_no_group_list = 26, page_no_market_index = 27, page_no_account_list = 29;

bool list_present(const char* directory, const char* name) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s", name);
    return file_check_list(directory, buffer, sizeof buffer) == 0;
}

// Returns 0 in every case so that the list check can return this call directly as its own
// not-present result.
int report_missing(int page, bool with_data, const char* data, const char* message) {
    help_show_page(page);
    log_append_entry(log_reports, with_data ? 1 : 0, data, settings.market_date, message);
    return 0;
}

}  // namespace

int file_check_report_lists(int type) {
    if (!list_present(settings.ticker_path, "TICLIST"))
        return report_missing(page_no_ticker_list, false, "", "Master Ticker List not found");
    if (type == 1 && !list_present(settings.group_path, "GRPLIST"))
        return report_missing(page_no_group_list, false, "", "Group/Sector List not found");
    // Account reports end here either way, so a missing market index never stops them.
    if (type == 2) {
        if (!list_present(settings.pftmgr_path, "ACCLIST"))
            return report_missing(page_no_account_list, false, "", "Account List not found");
        return 1;
    }
    char symbol[control_line_size];
    // The result can be ignored: when the control file is missing or empty, symbol already holds
    // SPX, and the check goes on with that.
    parm_market_index(0, symbol);
    // The index may be kept as a ticker or as a group, and either file is enough: for SPX that is
    // SPX.DTA in the ticker path or SPX.IDD in the group path.
    const bool found = dos_file_exists(std::string(settings.ticker_path) + symbol + ".DTA") ||
                       dos_file_exists(std::string(settings.group_path) + symbol + ".IDD");
    // Reset whether or not a file was found, so that no error number from these probes stays
    // behind for later code.
    dos_errno = 0;
    if (!found) return report_missing(page_no_market_index, true, symbol, "Relative Strength Market Index not found");
    return 1;
}

void help_use_report_messages(int open) {
    if (open == 1) {
        help_name_file("KRNMOD3.MSG");
        help_unattended = 0;
        help_show_page(0);
        return;
    }
    help_show_page(-1);
    kbd_flush();
    scr_set_cursor(25, 0);
    scr_cursor_shape(0, 12, 13);
}

int file_check_table_open(int handle, const char* path) {
    if (handle >= 0) return 0;
    // Only the first 60 characters of the path go into the message.
    file_error_box(file_error::open, (std::string("FILE OPEN ERROR - ") + std::string(path).substr(0, 60)).c_str());
    return -1;
}

void pft_group_report_file_name(int kind, char* out, int out_size) {
    constexpr const char* names[] = {"KRNGRPT.DBF", "CGRPT.DBF", "KRNGRPT.NDX", "KRNGTRB.NDX"};
    // An unknown kind gets an empty name, which leaves the bare report path. The result is cut to
    // out_size, its NUL included.
    const char* name = kind >= 1 && kind <= 4 ? names[kind - 1] : "";
    std::snprintf(out, static_cast<size_t>(out_size), "%s%s", settings.report_path, name);
}
