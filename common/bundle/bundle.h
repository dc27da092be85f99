// What the report programs share around a report bundle: the one-line control files (REPORT.CTR, GENRPTS.IDX,
// MARKET.IDX, PMPAGEBK.IDX), the check that a report run's lists are on file, the report help file, the bundle
// status window, the Yes/No cell, and a few number and text routines of the printed reports.
#pragma once

#include <string_view>

// The report flag line of a bundle: one Y or N a report, by position.
namespace report_flags {
constexpr int count = 20;
constexpr int portfolio_status = 10;
constexpr int stop_loss = 11;
constexpr char defaults[] = "NNNNNNNNNNNNNNNNNNNN";
}  // namespace report_flags

// Out texts of the readers hold this much (a line of at most 511 characters and the NUL).
constexpr int control_line_size = 512;

// REPORT.CTR: 0 read, 1 missing (out then holds the default line). A line shorter than 20 reads as N where it ends.
int parm_read_report_flags(char* out);
int parm_write_report_flags(const char* text);  // 0, or the open or write failure
// GENRPTS.IDX, MARKET.IDX and PMPAGEBK.IDX: write 1 rewrites the file with the text; write 0 reads it with every
// blank removed into text (N, SPX and N when missing or empty). 0, or non-zero for a failure or a missing file.
int parm_genrpts_flag(int write, char* text);
int parm_market_index(int write, char* text);
int parm_page_break_flag(int write, char* text);

// Lists of a report run: TICLIST always; type 1 GRPLIST, type 2 ACCLIST; types 0 and 1 also the market index's
// price file. 1 all present; 0 after the help page and COMM.ER entry of the first one missing.
int file_check_report_lists(int type);
// 1 opens KRNMOD3.MSG (and clears unattended help); any other value closes it, empties the keyboard buffer and
// parks the cursor under the screen.
void help_use_report_messages(int open);
// 0 for a table handle of 0 or more; otherwise the file-open error window for the path and -1.
int file_check_table_open(int handle, const char* path);

// The " Output Bundled Reports " window: kind 0 clears the screen and draws it; kinds 1-4 also name the bundle
// (Daily, Weekly, Group, Didedi Dovavor Reports) in the status field.
int scr_show_bundle_window(int kind);
namespace bundle_window {
constexpr int status_row = 2, request_row = 4, field_col = 13, field_width = 54;
}
// "Yes" for Y, else "No ", in the cell colours.
void scr_show_yes_no(int row, int col, char value);

// The report path and KRNGRPT.DBF, CGRPT.DBF, KRNGRPT.NDX or KRNGTRB.NDX (kinds 1-4); another kind gives the path.
void pft_group_report_file_name(int kind, char* out, int out_size);

// A fraction as a whole percentage, rounded away from zero; bracketed negatives read (26), 5 wide, others 4;
// without bracket 3 wide. out holds at least 12.
char* txt_percent_text(int bracket, float fraction, char* out);
// (value - base) / step rounded, kept within 0 and limit; step 0 gives 0.
int pft_scale_index(double value, double base, double step, double limit, double* out);
// A value strictly within +-1000 widens maxima[index] and minima[index]; any other is logged as a range error.
int pft_check_value_range(const char* name, int index, double value, double* maxima, double* minima);
// The first text and, right-aligned with two blanks in front, the second, in width characters. The texts are
// those of two table fields.
const char* txt_join_fields(std::string_view first, std::string_view second, int width);
// 1 when the field's text holds nothing but blanks.
int pft_field_is_blank(std::string_view text);
// 1 when b stands to a as GT, GE, LT, LE or EQ says.
int txt_compare_op(const char* op, int a, int b);

// A list head of counted memory: a small data area, then the next and previous links.
struct ListNode {
    char data[16];
    ListNode* next;
    ListNode* previous;
};
void pft_new_list_head(ListNode** out);
void pft_free_list(ListNode* head);
