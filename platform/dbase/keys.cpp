// Index keys: an expression of field names joined by `+`, and the key bytes it gives for a record.
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/dbase/engine.h"

namespace {

// Strips spaces only. The result points into the caller's text and lives no longer than it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Writes the eight bytes of the double lowest first, so the caller must have room for eight.
void put_double(uint8_t* key, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) key[i] = static_cast<uint8_t>(bits >> (8 * i));
}

// Gives -1 when a character is not a digit or the text ends too soon; digits("19991231", 4, 2)
// gives 12.
int digits(std::string_view s, size_t at, size_t count) {
    int v = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (i >= s.size() || s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

}  // namespace

// Accepts YYYYMMDD, MM/DD/YY and MM/DD/YYYY with spaces around them. Blank or unreadable text
// gives 0, so such dates sort before real ones.
int32_t db_julian_day(std::string_view text) {
    text = trimmed(text);
    int y, m, d;
    if (text.size() == 8 && text.find('/') == std::string_view::npos) {
        y = digits(text, 0, 4), m = digits(text, 4, 2), d = digits(text, 6, 2);
    } else if ((text.size() == 8 || text.size() == 10) && text[2] == '/' && text[5] == '/') {
        m = digits(text, 0, 2), d = digits(text, 3, 2), y = digits(text, 6, text.size() - 6);
        // Two-digit years belong to the 1900s: 95 becomes 1995. The test keeps a failed parse
        // negative so that it is refused below.
        if (text.size() == 8 && y >= 0) y += 1900;
    } else {
        return 0;
    }
    if (y < 0 || m < 1 || m > 12 || d < 1 || d > 31) return 0;
    // The Julian day number of a Gregorian date.
    const int a = (14 - m) / 12, yy = y + 4800 - a, mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

// Resolves each name to a field number and settles the key's kind and length. With report false a
// failure gives plain -1 and db_fail is not called. After a failure the plan may be partly filled.
int db_plan_key(const DbTable& table, std::string_view expression, DbKeyPlan& plan, bool report) {
    plan = DbKeyPlan{};
    const std::string text(expression);
    const auto fail = [&](int code) { return report ? db_fail(code, text) : -1; };
    if (trimmed(expression).empty()) return fail(dbf_error::null_expression);
    bool characters = false;
    int numbers = 0, dates = 0;
    size_t start = 0;
    // The bound includes the end of the text, so "A+" makes a second pass with an empty name and
    // fails as an unknown value.
    while (start <= expression.size()) {
        const size_t plus = expression.find('+', start);
        const std::string_view name =
            trimmed(expression.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start));
        const int field = db_find_field(table, name);
        if (field < 0) return fail(dbf_error::unknown_value);
        const DbField& f = table.fields[static_cast<size_t>(field)];
        if (f.type == 'C')
            characters = true, plan.length += f.width;
        else if (f.type == 'N' || f.type == 'F')
            ++numbers;
        else if (f.type == 'D')
            ++dates;
        else
            return fail(dbf_error::wrong_type);
        plan.fields.push_back(field);
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
    // Three mixes pass: character fields alone, numbers alone, or a single date alone.
    if ((characters && numbers + dates > 0) || dates > 1 || (dates == 1 && numbers > 0))
        return fail(dbf_error::wrong_type);
    plan.numeric = !characters;
    plan.date = dates == 1;
    // Numbers and dates are keyed as one double, whatever the field widths.
    if (plan.numeric) plan.length = 8;
    if (plan.length > ndx_layout::max_key) return fail(dbf_error::key_too_long);
    return 0;
}

// Works from the table's record buffer, so the wanted record must be loaded first, and key must
// have room for plan.length bytes. Character fields are copied at full width, padding included, so
// each part stays at a fixed place in the key.
void db_record_key(const DbTable& table, const DbKeyPlan& plan, uint8_t* key) {
    const uint8_t* record = table.record.data();
    if (!plan.numeric) {
        for (int i : plan.fields) {
            const DbField& f = table.fields[static_cast<size_t>(i)];
            std::memcpy(key, record + f.offset, static_cast<size_t>(f.width));
            key += f.width;
        }
        return;
    }
    double sum = 0;
    for (int i : plan.fields) {
        const DbField& f = table.fields[static_cast<size_t>(i)];
        // The field has no terminator in the record, so it is copied into a string before strtod
        // reads it. A blank number counts as 0.
        const std::string text(reinterpret_cast<const char*>(record + f.offset), static_cast<size_t>(f.width));
        sum += plan.date ? db_julian_day(text) : std::strtod(text.c_str(), nullptr);
    }
    put_double(key, sum);
}

bool db_plan_key_quiet(const DbTable& table, std::string_view expression, DbKeyPlan& plan) {
    return db_plan_key(table, expression, plan, false) == 0;
}
