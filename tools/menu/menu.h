// The menu that starts the programs: one screen listing each function, chosen by the arrow keys and Enter.
#pragma once

// One function of the menu: its label, the program that does it and the command tail it is given.
struct MenuEntry {
    const char* label;
    const char* program;
    const char* arguments;  // the function code behind "T", or the program's own words
    long code;              // the code a program hands back when it starts the menu again; 0 for none
    bool waits = false;     // the program returns by ending, so the menu waits for it
};

// Runs the menu: shows it with the entry of the code selected (the code a program handed back), starts the chosen
// program and never returns except by Esc, which ends the menu.
[[noreturn]] void menu_run(long selected_code);

// The entry the code belongs to (a report bundle's codes select its entry), or 0.
int menu_entry_of_code(long code);
