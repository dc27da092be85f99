// KRNMOD8B: the Zuzeza index charted under a market index on the market screen, and the update that fills its file.
#pragma once

#include "common/startup/startup.h"
#include "modules/mktscreen/program/market_screen.h"

extern const MarketScreen zuzeza_screen;
extern const ModuleSpec zuzeza_module;

// The constants of the Index and HILO21 rows.
extern const std::span<const ConstantRow> zuzeza_constant_rows;
