// The option module's start: the settings and help file, then Find Option Data or, with the argument ALLCHK, the
// check of every optionable ticker. It ends without starting the shell.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/device/device.h"
#include "common/files/find.h"
#include "common/help/help.h"
#include "common/memory/memory.h"
#include "common/settings/settings.h"
#include "common/startup/startup.h"
#include "data/lists/list_records.h"
#include "modules/options/files/option_day.h"
#include "modules/options/find/find_option_data.h"
#include "platform/dos/path.h"
#include "platform/pc/program.h"

namespace {
// Chooses between two runs of the same search: one pass for the user, or a pass for each ticker in
// the TICLIST list that is flagged for options and has a position file. opt_main sets up
// parameters and help before either run and leaves through pc_exit. Both runs share the six-byte
// ticker buffer that opt_main owns.
constexpr int list_slot = 2;
}

void opt_allchk(char* ticker) {
    char key[60];
    std::snprintf(key, sizeof key, "%sTICLIST", settings.ticker_path);
    ListFields fields(ticker_list);
    if (list_execute(list_slot, ticker_list, 'O', key, fields, 16) != 0) return;
    // The buffer held the list's path for the open; from here on it holds the walk's key, which
    // starts empty.
    key[0] = 0;
    for (int found = list_execute(list_slot, ticker_list, 'F', key, fields, 16); found > 0;
         found = list_execute(list_slot, ticker_list, 'N', key, fields, 16)) {
        if (kbd_esc_pressed()) break;
        // Trailing blanks would end up in the file name: "ABC  " has to give ABCOPT.DAT.
        std::string symbol = fields[ticker_list_field::symbol];
        while (!symbol.empty() && symbol.back() == ' ') symbol.pop_back();
        if (fields[ticker_list_field::option_flag][0] != 'Y') continue;
        const std::string positions = std::string(settings.option_path) + symbol + "OPT.DAT";
        if (dos_name_unsafe(symbol) || !file_exists(positions.c_str())) continue;
        std::snprintf(ticker, 6, "%s", symbol.c_str());
        option_check.on = true;
        opt_check_begin();
        const int r = opt_find_option_data(0, ticker);
        // A result of -2 ends the whole walk, while other results go on to the next ticker; the
        // list is closed either way.
        if (r == -2) break;
        list_execute(list_slot, ticker_list, 'G', key, fields, 16);
    }
    list_execute(list_slot, ticker_list, 'C', key, fields, 16);
}

void opt_main(int argc, char** argv) {
    mem_install_new_handler();
    mod_build_args(argc, argv);
    parm_set_defaults();
    parm_sync(0);
    help_unattended = 0;
    help_name_file("KRNMOD9B.MSG");
    help_show_page(0);
    char ticker[6] = {};
    // Without an argument the mode is empty and the normal search runs, as it does for mixed case
    // such as "AllChk".
    const char* mode = module_args.count > 1 ? module_args.list[1] : "";
    if (std::strcmp(mode, "ALLCHK") == 0 || std::strcmp(mode, "allchk") == 0)
        opt_allchk(ticker);
    else
        opt_find_option_data(1, ticker);
    help_show_page(-1);
    pc_exit(0);
}
