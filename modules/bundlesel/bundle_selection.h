// RPTSEL: the screen on which the user chooses the reports of a report bundle and whether it generates them first.
#pragma once

// The module's main routine; ends with exit status 0.
[[noreturn]] void rptsel_main(int argc, char** argv);
// Draws the screen, edits the cells and writes REPORT.CTR and GENRPTS.IDX: the result of the second write.
int rptsel_screen();
void rptsel_draw_screen();
// Edits one cell: its value, with the key that ended the edit (and its extended flag) passed back.
char rptsel_toggle_cell(int with_prompt, int row, int col, char value, int* extended, int* key);
void rptsel_show_cells(const char* flags, const char* generate);

// The screen position of an item: 0-19 the reports of REPORT.CTR, 20 Generate Reports.
constexpr int generate_item = 20;
int rptsel_item_row(int item);
int rptsel_item_col(int item);
// The item that the key leads to from the item; -1 leaves the screen.
int rptsel_next_item(int item, int extended, int key);
