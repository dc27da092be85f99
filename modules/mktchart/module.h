// MKTCHART, the market chart module: its one function code and its part in the shared main routine.
#pragma once

#include "common/startup/startup.h"

namespace market_chart_code {
constexpr int print = 1632;
}

extern const ModuleSpec market_chart_module;

// Prints the market chart for code 1632; any other code runs nothing.
void mkt_run_function(long code, ModuleChain& next);
// The program's main routine: the shared start-up with market_chart_module. Never returns.
[[noreturn]] void mod_market_chart_main(int argc, char** argv);
