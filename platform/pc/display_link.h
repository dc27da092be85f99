// The window that shows the machine: started by the first program that uses the screen, kept through the chain.
#pragma once

// Makes sure that something shows the screen and supplies keys: a key script, a test's input, or the window
// (started here when needed). Without a display and a script the program says so and ends with status 1.
void pc_need_screen();
