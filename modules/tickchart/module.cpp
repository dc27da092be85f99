// The ticker chart module's entry: one function code, one selection screen, then back to the shell.
#include "modules/tickchart/module.h"

#include <cstdint>

#include "modules/tickchart/selections.h"

const ModuleSpec ticker_chart_module{
    .help_file = "KRNMOD9D.MSG",
    .modes = "T",
    .run = pchart_run_function,
};

void mod_ticker_chart_main(int argc, char** argv) {
    mod_main(ticker_chart_module, argc, argv);
}

void pchart_run_function(long code, ModuleChain&) {
    // The code is compared by its low 16 bits, as the shell's word.
    switch (static_cast<int16_t>(code)) {
        case ticker_chart_code::single_ticker:
            pchart_job_single_ticker();
            break;
        case ticker_chart_code::selected:
            pchart_job_selected();
            break;
        case ticker_chart_code::group:
            pchart_job_group();
            break;
        case ticker_chart_code::portfolio:
            pchart_job_portfolio();
            break;
        case ticker_chart_code::tag_list:
            pchart_job_tag_list();
            break;
        default:
            break;
    }
}
