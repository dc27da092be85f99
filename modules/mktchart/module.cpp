// The market chart module's entry: one function code, no dialogue, then back to the shell.
#include "modules/mktchart/module.h"

#include <cstdint>

#include "modules/mktchart/market_chart.h"

const ModuleSpec market_chart_module{
    .help_file = "KRNMOD9D.MSG",
    .modes = "T",
    .run = mkt_run_function,
};

void mkt_run_function(long code, ModuleChain&) {
    // The code is compared by its low 16 bits, as the shell's word.
    if (static_cast<int16_t>(code) == market_chart_code::print) pchart_print_market_chart();
}

void mod_market_chart_main(int argc, char** argv) {
    mod_main(market_chart_module, argc, argv);
}
