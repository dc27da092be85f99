// The program's main routine: its arguments, the engine's life, whether the database must be built first, the
// reports of the run, and the program that it hands over to.
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/bundle/bundle.h"
#include "common/device/device.h"
#include "common/memory/memory.h"
#include "common/reports/reports.h"
#include "common/settings/settings.h"
#include "common/startup/startup.h"
#include "modules/pftreports/pftreports.h"
#include "platform/pc/program.h"

namespace {

// Runs one report, or the chosen reports of a bundle, and then hands over to the next program. The
// main routine checks the arguments, starts the database engine and lets run.result steer the run:
// 0 goes on to the reports, 1 builds the database first, and other values skip both. Report and
// bundle codes share one argument; a code from 864 up selects the bundle path, where the flags in
// the third argument pick the reports. The engine is ended before the hand-over, and its closing
// result can still cancel the step that follows a generation.
constexpr long status_code = 849, stop_loss_code = 850, ownership_code = 851, first_bundle_code = 864,
               last_bundle_code = 866;

bool accepted_code(long code) {
    return (code >= status_code && code <= ownership_code) || (code >= first_bundle_code && code <= last_bundle_code);
}

const char* argument(int n) {
    return module_args.count > n ? module_args.list[n] : "";
}

// A flag string shorter than the position counts as N, so a missing argument, read as an empty
// string, asks for no report.
char flag_at(const char* flags, int position) {
    return static_cast<int>(std::strlen(flags)) > position ? flags[position] : 'N';
}

// The request line of the bundle driver's window.
void show_request(const char* text) {
    scr_blank_cells(bundle_window::request_row, bundle_window::field_col, bundle_window::field_width);
    scr_print_at(bundle_window::request_row, bundle_window::field_col, settings.colour[216], settings.colour[217],
                 text);
}

struct Run {
    long code = 0;
    bool bundle = false;
    int16_t regenerated = 0;
    int result = 0;
};

void generate(Run& run) {
    // A failed list check leaves regenerated at 0 and the result at 1, so the plan gets no step
    // for a new database.
    if (!file_check_report_lists(2)) {
        run.result = 1;
        return;
    }
    run.result = pft_generate_reports(static_cast<int>(run.code));
    if (run.result == 0) run.regenerated = 1;
}

int run_report(const Run& run, int report, int account_table, int transaction_table, int16_t* regenerated) {
    const int interactive = run.bundle ? 0 : 1;
    switch (report) {
        case status_code:
            if (run.bundle) show_request("Portfolio Status Report");
            return pft_status_report(interactive, account_table, transaction_table, regenerated);
        case stop_loss_code:
            if (run.bundle) show_request("Stop Loss Report");
            return pft_stop_loss_report(interactive, account_table, transaction_table, regenerated);
        case ownership_code:
            return pft_ownership_report(account_table, transaction_table);
        default:
            return -1;
    }
}

void run_reports(Run& run, int account_table, int transaction_table) {
    int16_t state = 0;
    // A single report makes one pass with the tables that the caller opened. A bundle opens them
    // again for the next report, because dbf_close_all ends the pass, and it leaves when no
    // flagged report remains or a result is not 0.
    for (bool going = true; going && run.result == 0;) {
        int report = static_cast<int>(run.code);
        if (run.bundle) {
            report = pft_next_bundle_report(&state, argument(3));
            if (report > 0) {
                run.result = pft_open_report_tables(&account_table, &transaction_table);
                // The new database's reports come in the run that the program after the generation starts.
                if (run.result == 1) {
                    run.result = pft_generate_reports(static_cast<int>(run.code));
                    run.regenerated = 1;
                    break;
                }
                if (run.result != 0) break;
            }
        } else {
            going = false;
        }
        if (report <= 0) break;
        run.result = run_report(run, report, account_table, transaction_table, &run.regenerated);
        dbf_close_all();
    }
}

}  // namespace

int pft_next_bundle_report(int16_t* state, const char* flags) {
    // With flags for both reports the calls return 849, then 850, then -1; with stop loss alone
    // the first call returns 850. State must start at 0 and be kept between the calls.
    if (*state == 0 && flag_at(flags, report_flags::portfolio_status) == 'Y') {
        *state = status_code;
        return status_code;
    }
    if ((*state == 0 || *state == status_code) && flag_at(flags, report_flags::stop_loss) == 'Y') {
        *state = stop_loss_code;
        return stop_loss_code;
    }
    return -1;
}

ChainPlan pft_chain_plan(const char* mode, long code, const char* flags, bool regenerated, int result) {
    ChainPlan plan;
    const std::string head = std::string(mode) + " " + std::to_string(code);
    const bool bundle = code >= first_bundle_code;
    auto add = [&](const char* program, const std::string& arguments) {
        plan.steps[plan.count++] = ChainStep{program, arguments};
    };
    // A new database puts KRNMOD6B.EXE first, provided that the run ended with 0. For mode X, code
    // 864 and flags YN the steps are KRNMOD6B.EXE with "X 864 YN 4", then KRNMOD3B.EXE with "X 864
    // 4".
    if (regenerated && result == 0) add("KRNMOD6B.EXE", bundle ? head + " " + flags + " 4" : head);
    if (mode[0] == 'T') add(bundle ? "KRNMOD3B.EXE" : "KRN.EXE", bundle ? head + " 4" : head);
    if (mode[0] == 'X' && bundle) add("KRNMOD3B.EXE", head + " 4");
    return plan;
}

void pft_reports_main(int argc, char** argv) {
    mem_install_new_handler();
    mod_build_args(argc, argv);
    Run run;
    run.code = std::atol(argument(2));
    const char mode = argument(1)[0];
    if (module_args.count < 3 || (mode != mode_shell && mode != mode_bundle) || !accepted_code(run.code)) {
        mod_refuse_start();
        pc_exit(0);
    }
    run.bundle = run.code >= first_bundle_code;
    parm_set_defaults();
    help_use_report_messages(1);
    parm_sync(0);
    const DbRoom room{.tables = 2, .indexes = 1, .blocks = 12, .expression_bytes = 3000, .buffer_size = 0};
    if (dbf_start(room, DbHooks{db_error_hook, db_alloc, db_free}) != 0) mem_fatal_exit();

    int account_table = -1, transaction_table = -1;
    // A bundle run with 3 as its fourth argument goes straight to the generation. Other bundle
    // runs keep result 0 and open their tables inside run_reports.
    if (run.bundle && std::atol(argument(4)) == 3)
        run.result = 1;
    else if (!run.bundle)
        run.result = pft_open_report_tables(&account_table, &transaction_table);
    if (run.result == 1)
        generate(run);
    else if (run.result == 0)
        run_reports(run, account_table, transaction_table);

    help_use_report_messages(0);
    const int ended = dbf_end();
    // An earlier result is kept, so a failure to close shows just when the run had otherwise gone
    // well.
    if (run.result == 0) run.result = ended;

    const ChainPlan plan = pft_chain_plan(argument(1), run.code, argument(3), run.regenerated != 0, run.result);
    for (int i = 0; i < plan.count; ++i) mod_exec_next(plan.steps[i].program.c_str(), plan.steps[i].arguments.c_str());
    pc_exit(0);
}
