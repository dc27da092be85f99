// The market chart screen's main loop: the Dow Jones chart with the market's breadth behind it, and the keys that
// act on it until Esc.
#pragma once

#include "common/startup/startup.h"

// Runs the screen from its start-up to the saving of what the run changed.
void mscr_main_loop();

extern const ModuleSpec market_screen_module;
