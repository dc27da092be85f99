// The report database that the outside report generator leaves in the report path: the names of its tables,
// indexes and criteria file, the criteria with their defaults, and the texts the reports make of its fields.
#pragma once

#include <array>
#include <string>

// The file codes of rpt_file_name: 0-7 KRNRPT0-7, 8-13 KRNRPTA-F (indexes), 14 the report table, 15 the summary
// table, 16 the criteria file.
namespace rpt_code {
constexpr int report_table = 14, summary_table = 15, criteria = 16;
}

// The 47 criteria lines, each at most 14 characters.
constexpr int criteria_lines = 47;
constexpr int criteria_width = 14;
struct ReportCriteria {
    std::array<std::string, criteria_lines> line;
};

// The path of a file of the variant (0 daily "D", 1 weekly "W"); a code outside 0-16 gives the prefix only.
std::string rpt_file_name(int variant, int code);
// A file of the group reports, which have no variant: the report path and the name.
std::string rpt_group_file_name(const char* name);

// The report date and the up - down signal ratio of the variant's summary table: 0, or 1 when it is missing,
// cannot be opened or is empty. Runs with the engine started.
int rpt_read_signal_ratio(int variant, std::string& date_text, std::string& ratio_text);

// Fills the defaults, then the lines of the variant's criteria file: 0 read, 1 missing.
int rpt_load_criteria(int variant, ReportCriteria& criteria);
const ReportCriteria& rpt_default_criteria();

// 1 when value stands in the relation (GT, GE, LT, LE, EQ by its first two characters) to limit, else 0.
int rpt_relation_holds(const char* relation, int limit, int value);
int rpt_field_blank(const std::string& text);
// 0, or -1 after the open error box for a negative engine result.
int rpt_check_open(int result, const std::string& path);

// A fraction as a whole percent, rounded half away from zero: style 0 padded to 3, style 1 with a negative
// figure in parentheses padded to 5 and the others to 4.
std::string rpt_format_percent(int style, float v);
// "**" stays, else the text as a percent figure of style 0.
std::string rpt_format_weight(const std::string& text);

// Text routines the reports share.
std::string rpt_trim(const std::string& text);
std::string rpt_trim_right(const std::string& text);
// The number a field's text holds; 0 for a text without one.
double rpt_text_number(const std::string& text);
// A float to an int, truncated toward zero, defined for NaN (0) and for values out of range (the nearest end).
int rpt_to_int(double v);
// An eight-digit year-month-day date text as a date text in the configured order; "" when it does not read.
std::string rpt_date_text(const std::string& ymd);
