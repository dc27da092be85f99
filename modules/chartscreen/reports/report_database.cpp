// Naming and reading the report database: its files by code, the summary's date and signal ratio, the criteria
// file, the relation test and the texts of percent and weight fields.
#include "modules/chartscreen/reports/report_database.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "common/settings/settings.h"
#include "platform/dbase/dbase.h"
#include "platform/dos/files.h"

namespace {

// The position in this table is the file code, so the order must agree with the constants of
// `rpt_code`. The variant's letter goes in front: code 15 of the daily variant ends in
// DCKRNRPT.DBF.
constexpr const char* file_names[] = {
    "KRNRPT0", "KRNRPT1", "KRNRPT2", "KRNRPT3", "KRNRPT4", "KRNRPT5",    "KRNRPT6",     "KRNRPT7",   "KRNRPTA",
    "KRNRPTB", "KRNRPTC", "KRNRPTD", "KRNRPTE", "KRNRPTF", "KRNRPT.DBF", "CKRNRPT.DBF", "KRNRC.IDX",
};

ReportCriteria make_defaults() {
    // The table must hold exactly as many texts as there are criteria lines: a missing one would
    // be a null pointer, which a string cannot be assigned from.
    constexpr const char* defaults[criteria_lines] = {
        "15",  "GT",  "0",  "GT", "0",  "15", "GT", "0",  "GT", "0",  "SP",  "15", "GT", "0",  "GT",  "0",
        "DJ",  "15",  "GT", "0",  "GT", "0",  "15", "GT", "0",  "21", "240", "15", "GT", "0",  "24",  "15",
        "100", "200", "GE", "0",  "0",  "10", "GE", "90", "3",  "10", "GE",  "98", "10", "10", "200",
    };
    ReportCriteria c;
    for (int k = 0; k < criteria_lines; ++k) c.line[k] = defaults[k];
    return c;
}

}  // namespace

// The defaults are built on the first call and the same object is returned from then on; callers
// that want to change lines work on a copy, as `rpt_load_criteria` does.
const ReportCriteria& rpt_default_criteria() {
    static const ReportCriteria defaults = make_defaults();
    return defaults;
}

std::string rpt_file_name(int variant, int code) {
    std::string path = settings.report_path;
    path += variant == 1 ? 'W' : 'D';
    if (code >= 0 && code <= 16) path += file_names[code];
    return path;
}

std::string rpt_group_file_name(const char* name) {
    return std::string(settings.report_path) + name;
}

// Only blanks are taken off, not tabs or line ends; a text of nothing but blanks becomes empty.
std::string rpt_trim_right(const std::string& text) {
    size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    return text.substr(0, end);
}

std::string rpt_trim(const std::string& text) {
    const std::string right = rpt_trim_right(text);
    size_t start = 0;
    while (start < right.size() && right[start] == ' ') ++start;
    return right.substr(start);
}

// The conversion skips leading white space and stops at the first character that cannot belong to
// a number, so " 12.5 x" gives 12.5.
double rpt_text_number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// The range is tested before the cast because casting NaN or a value that does not fit an int is
// undefined. The lowest int is written as a difference since 2147483648 itself does not fit an
// int.
int rpt_to_int(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

std::string rpt_date_text(const std::string& ymd) {
    const DayNumber day = date_from_text_fmt(4, rpt_trim(ymd).c_str());
    if (day <= 0) return "";
    return date_to_text(day);
}

// Both texts are filled only when the result is 0; on 1 they keep what the caller had in them. The
// table that was current on entry is selected again after the summary table is closed, so a report
// can call this while its own table is in use.
int rpt_read_signal_ratio(int variant, std::string& date_text, std::string& ratio_text) {
    const std::string path = rpt_file_name(variant, rpt_code::summary_table);
    if (!dos_file_exists(path)) {
        // A missing summary table is an ordinary outcome reported by the result alone, so the
        // error code is cleared and no error box is shown.
        dos_errno = 0;
        return 1;
    }
    const int previous = dbf_current();
    const int table = dbf_open(path);
    if (rpt_check_open(table, path) != 0) return 1;
    int result = 1;
    if (dbf_top() == 0) {
        const DbFieldRef date = dbf_field_ref("RPT_DATE"), up = dbf_field_ref("WAL_UP"), down = dbf_field_ref("WAL_DN"),
                         total = dbf_field_ref("WAL_TOT");
        date_text = date >= 0 ? rpt_date_text(dbf_field_text(date)) : "";
        ratio_text = "Up - Down Signal Ratio ";
        // A missing total field counts as 0, and the test for a positive total also guards the two
        // divisions. With 12 up and 8 down of 20, the fractions 0.6 and 0.4 become " 60" and "
        // 40".
        const double all = total >= 0 ? dbf_field_double(total) : 0;
        if (all > 0 && up >= 0 && down >= 0) {
            ratio_text += rpt_format_percent(0, static_cast<float>(dbf_field_double(up) / all));
            ratio_text += " - ";
            ratio_text += rpt_format_percent(0, static_cast<float>(dbf_field_double(down) / all));
        } else {
            ratio_text += "- NO DATA";
        }
        result = 0;
    }
    dbf_close();
    if (previous >= 0) dbf_select(previous);
    return result;
}

// Because the defaults go in first, a missing file leaves a complete set, and a file with fewer
// lines replaces only the lines it has. An empty line in the file does replace its default, with
// an empty text.
int rpt_load_criteria(int variant, ReportCriteria& criteria) {
    criteria = rpt_default_criteria();
    const std::string path = rpt_file_name(variant, rpt_code::criteria);
    DosStream* stream = dos_fopen(path, "rt");
    if (file_check_fopen(stream, path.c_str(), 1) != 0) {
        if (stream) dos_fclose(stream);
        return 1;
    }
    char buffer[512];
    for (int k = 0; k < criteria_lines && dos_fgets(buffer, sizeof buffer, stream); ++k) {
        // Only a line end is taken off: the last line may have none.
        size_t length = std::strlen(buffer);
        while (length > 0 && (buffer[length - 1] == '\n' || buffer[length - 1] == '\r')) --length;
        criteria.line[k].assign(buffer, std::min<size_t>(length, criteria_width));
    }
    dos_fclose(stream);
    return 0;
}

// The value stands on the left: with GT and a limit of 15, a value of 20 holds and 15 does not. A
// null, too short, lower-case or unknown relation never holds.
int rpt_relation_holds(const char* relation, int limit, int value) {
    if (!relation || std::strlen(relation) < 2) return 0;
    const char a = relation[0], b = relation[1];
    if (a == 'G' && b == 'T') return value > limit;
    if (a == 'G' && b == 'E') return value >= limit;
    if (a == 'L' && b == 'T') return value < limit;
    if (a == 'L' && b == 'E') return value <= limit;
    if (a == 'E' && b == 'Q') return value == limit;
    return 0;
}

// An empty text counts as blank too, since the search finds no other character in it.
int rpt_field_blank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos ? 1 : 0;
}

int rpt_check_open(int result, const std::string& path) {
    if (result >= 0) return 0;
    file_error_box(file_error::open, ("FILE OPEN ERROR - " + path.substr(0, 60)).c_str());
    return -1;
}

// Half a percent is added away from zero and `rpt_to_int` then cuts the fraction: -0.126 becomes
// -13.1 and then -13, shown as "-13" in style 0 and " (13)" in style 1. A small negative such as
// -0.004 ends as 0 and gets no parentheses. The padding is a minimum; a longer figure is not cut.
std::string rpt_format_percent(int style, float v) {
    const int n = rpt_to_int(v < 0 ? (v - 0.005) * 100 : (v + 0.005) * 100);
    std::string text = n < 0 && style == 1 ? "(" + std::to_string(-n) + ")" : std::to_string(n);
    const size_t width = style == 0 ? 3 : n < 0 ? 5 : 4;
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// The field already holds percent, so it is scaled to a fraction first: "45" becomes 0.45 and
// comes out as " 45". A text with "**" anywhere in it gives just the two stars.
std::string rpt_format_weight(const std::string& text) {
    if (text.find("**") != std::string::npos) return "**";
    return rpt_format_percent(0, static_cast<float>(rpt_text_number(text) * 0.01));
}
