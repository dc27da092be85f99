// COMM.ER entries with the prefix of their source, the day, and long messages broken onto indented lines.
#include <cstring>
#include <string>

#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "common/reports/reports.h"

namespace {

constexpr const char* source_prefixes[] = {
    "Communications:  ", "DB Update:  ", "KPX Pro:  ", "Reports:  ", "Didedi Dovavor:  "};
constexpr size_t one_line = 77;  // head and message up to this length share a line
constexpr size_t break_after = 65;

}  // namespace

const char* log_source_prefix(int source) {
    if (source < log_communications || source > log_portfolio) return "";
    return source_prefixes[source - 1];
}

int log_append_entry(int source, int with_data, const char* data, DayNumber day, const char* message) {
    const std::string prefix = log_source_prefix(source);
    std::string head = prefix;
    if (with_data) head += std::string(data ? data : "") + " ";
    head += std::string(date_to_text(day)) + " ";
    const std::string text = message ? message : "";

    DosStream* stream = dos_fopen("COMM.ER", "a");
    if (const int failed = file_check_fopen(stream, "COMM.ER", 0)) {
        if (stream) dos_fclose(stream);
        return failed;
    }
    FileStream guard{stream};
    if (head.size() + text.size() <= one_line) return file_write_text(1, stream, (head + text).c_str());
    if (const int r = file_write_text(1, stream, head.c_str())) return r;

    const std::string indent(prefix.size(), ' ');
    if (prefix.size() + text.size() <= one_line) return file_write_text(1, stream, (indent + text).c_str());
    // Lines break at the first blank once they are longer than 65 characters; the blank ends the line.
    std::string line = indent;
    for (const char c : text) {
        if (c == ' ' && line.size() > break_after) {
            if (const int r = file_write_text(1, stream, line.c_str())) return r;
            line = indent;
            continue;
        }
        line += c;
    }
    if (line.size() > indent.size()) return file_write_text(1, stream, line.c_str());
    return 0;
}
