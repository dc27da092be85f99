// KRNMOD9D, the ticker chart module: its function codes and its part in the shared main routine.
#pragma once

#include "common/startup/startup.h"

namespace ticker_chart_code {
constexpr int single_ticker = 1617, selected = 1618, group = 1619, portfolio = 1620, tag_list = 1621;
}

extern const ModuleSpec ticker_chart_module;

// The program's main routine: the shared start-up with this module's spec. Never returns.
[[noreturn]] void mod_ticker_chart_main(int argc, char** argv);

// Runs the selection screen of the code; any other code runs nothing.
void pchart_run_function(long code, ModuleChain& next);
