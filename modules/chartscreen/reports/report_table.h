// What the reports are made of: each report of the browser is a row of tables read by one screen and one pager.
// A report has one or more sections; a section names its order, where it starts, which records are its lines,
// where its order ends and the title lines it shows; the report names its tables, page size, columns and titles.
#pragma once

#include <span>

// Where a section's order starts.
enum class ReportStart {
    first,             // the first record
    last,              // the last record
    first_past_blank,  // the first record, then on past every record whose stop field is blank
    seek_x,            // seek "X" in the index
    seek_user_code,    // seek the user report code of the filter's criteria line
};

// The value that a record's filter field gives, tested with the criteria relation.
enum class ReportValue {
    none,             // every record is a line
    x_mark,           // the field's first character is X
    integer,          // the text read as a whole number (atoi)
    integer_set,      // as integer, and the field is not blank
    truncated,        // the number's integer part
    rounded,          // integer part of the number + 0.5
    negated_rounded,  // minus the integer part of the number - 0.5
};

// What a record passes: filter field, value, the criteria lines of relation and value, and optionally a criteria
// line whose user report code the GROUP field must equal (padded to 5).
struct ReportFilter {
    const char* field = nullptr;
    ReportValue value = ReportValue::none;
    int relation_line = -1, value_line = -1;
    int user_code_line = -1;
};

// A text placed on a text line (fractional lines are allowed); `{...}` parts are filled in when drawn:
// {date} report date, {we} "Week Ending " weekly, {ratio} the signal ratio, {cN} criteria line N trimmed,
// {Day} " Week"/" Day", {day} " week"/" day", {Days} "  Weeks"/"  Days", {days} "weeks"/"days", {score} the
// group score line. A title is centred in the band of 50 columns from column 7; a heading starts at column 7.
struct ReportTitle {
    float line;
    const char* text;
    bool heading = false;
};

struct ReportSection {
    const char* index = nullptr;  // file name of the index that orders it (null: the table's record order)
    ReportStart start = ReportStart::first;
    int direction = 1;  // the step of the report's forward direction in the order
    ReportFilter filter{};
    // A blank in this field ends the order going forward (in page reading and/or in the search for further lines).
    const char* forward_stop = nullptr;
    bool stop_reading_page = false, stop_searching = false;
    // A blank in this field ends the order going back.
    const char* back_stop = nullptr;
    int limit_line = -1;                    // criteria line of the section's line limit (-1 none)
    const char* rating_field = nullptr;     // the field of a "rating" column in this section
    std::span<const ReportTitle> titles{};  // redrawn whenever a page of another section is shown
};

// How a column shows its field.
enum class ColumnFormat {
    text,            // as the field holds it, full width
    first_char,      // its first character
    percent,         // the number as a whole percent, 3 characters (value x 0.01, style 0)
    signed_percent,  // the same in style 1: negative figures in parentheses
    weight,          // "**", or the number as percent
    rated,           // the text with " **" above 97 or " *" above the column's limit
    month_day,       // an eight-digit date shown without its year
    drop_last,       // the text without its last character
    rating,          // the section's rating field as percent
    cut,             // the first `limit` characters
    day_text,        // a day number as decimal text, shown as a date
};

struct ReportColumn {
    int column;
    const char* field;  // a field name, or the field number of a keyed list record ("1" to "11")
    ColumnFormat format = ColumnFormat::text;
    int limit = 0;
};

// Which kind of file a report pages through.
enum class ReportSource { ticker_table, group_table, keyed_list };

struct ReportDesc {
    const char* name;
    ReportSource source = ReportSource::ticker_table;
    bool uses_criteria = false;
    bool needs_summary = true;             // a missing summary table ends the report at once
    int page_small = 16, page_large = 17;  // lines a page on the 640 x 200 screen and on the others
    float first_line = 6;                  // text line of the first report line
    std::span<const ReportTitle> titles{};
    std::span<const ReportColumn> columns{};
    std::span<const ReportSection> sections{};
    const char* empty_text = nullptr;  // the first page of a section without lines shows it
    bool up_crosses_sections = false;  // Up on line 0 of a section's first page goes to the section before
    int bar_last_column = 59;
    // Keyed lists: the list (0 tickers, 1 groups, 2 accounts), the prompt and what goes before the key handed out.
    int list = -1;
    const char* prompt = "Cursor to selected ticker and press Enter or ESC to exit.";
    const char* symbol_prefix = "";
    int title_column = -1;  // a title drawn from this column instead of centred
};

// The twenty reports by report index: daily 0-6, weekly 7-13 (the same descriptions), then 14-19.
constexpr int report_count = 20;
const ReportDesc& rpt_report_desc(int index);
// 0 daily, 1 weekly for a report index.
int rpt_report_variant(int index);
