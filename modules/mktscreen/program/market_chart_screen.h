// KRNMOD8A, the market chart screen started by the shell with function code 1552.
#pragma once

#include "common/startup/startup.h"
#include "modules/mktscreen/program/market_screen.h"

extern const ModuleSpec market_screen_module;
