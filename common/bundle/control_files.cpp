// The one-line control files of a report bundle in the report path: read with their defaults, rewritten whole.
#include <cstring>
#include <string>

#include "common/bundle/bundle.h"
#include "common/files/files.h"
#include "common/settings/settings.h"
#include "common/texts/texts.h"

namespace {

struct ControlFile {
    const char* name;
    const char* fallback;
    bool keep_blanks;
};

constexpr ControlFile report_ctr{"REPORT.CTR", report_flags::defaults, true};
constexpr ControlFile genrpts{"GENRPTS.IDX", "N", false};
constexpr ControlFile market{"MARKET.IDX", "SPX", false};
constexpr ControlFile page_break{"PMPAGEBK.IDX", "N", false};

std::string path_of(const ControlFile& file) {
    return std::string(settings.report_path) + file.name;
}

// The first line without its line end; blanks removed unless the file keeps them. The default when the file is
// missing or its line is empty: then non-zero.
int read_line(const ControlFile& file, char* out) {
    std::strcpy(out, file.fallback);
    const std::string path = path_of(file);
    DosStream* stream = dos_fopen(path, "rt");
    if (const int failed = file_check_fopen(stream, path.c_str(), 1)) {
        if (stream) dos_fclose(stream);
        return failed;
    }
    FileStream guard{stream};
    char line[control_line_size] = {};
    if (!dos_fgets(line, sizeof line, stream)) return 1;
    // Only a line end goes: a last line without one keeps all its characters.
    size_t length = std::strlen(line);
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) line[--length] = 0;
    if (!file.keep_blanks) txt_clean(line, line, clean::drop_blanks);
    if (!*line) return 1;
    std::strcpy(out, line);
    return 0;
}

int write_line(const ControlFile& file, const char* text) {
    const std::string path = path_of(file);
    DosStream* stream = dos_fopen(path, "wt");
    if (const int failed = file_check_fopen(stream, path.c_str(), 0)) {
        if (stream) dos_fclose(stream);
        return failed;
    }
    FileStream guard{stream};
    return file_write_text(1, stream, text);
}

int read_or_write(const ControlFile& file, int write, char* text) {
    return write == 1 ? write_line(file, text) : read_line(file, text);
}

}  // namespace

int parm_read_report_flags(char* out) {
    const int result = read_line(report_ctr, out);
    // A short line lacks the later reports: they are not selected.
    const size_t length = std::strlen(out);
    if (length < report_flags::count) std::memset(out + length, 'N', report_flags::count - length);
    if (length < report_flags::count) out[report_flags::count] = 0;
    return result == 0 ? 0 : 1;
}

int parm_write_report_flags(const char* text) {
    return write_line(report_ctr, text);
}

int parm_genrpts_flag(int write, char* text) {
    return read_or_write(genrpts, write, text);
}

int parm_market_index(int write, char* text) {
    return read_or_write(market, write, text);
}

int parm_page_break_flag(int write, char* text) {
    return read_or_write(page_break, write, text);
}
