// The small texts of requests and responses: tokens of a response line, dates as YYMMDD, two-digit numbers and
// times of day.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "common/dates/calendar.h"
#include "modules/commset/call/call.h"

namespace {

bool fits_type(int type, char c) {
    const bool digit = c >= '0' && c <= '9';
    switch (type) {
        case 1:
            return c >= 33 && c <= 126;
        case 2:
            return digit;
        case 3:
            return digit || c == '.';
        case 4:
            return digit || c == '/';
        default:
            return false;
    }
}

}  // namespace

void date_to_yymmdd(DayNumber day, char* out) {
    // Straight from the day's parts, so that the date order of the settings plays no part.
    int d, m, y;
    cal_day_to_dmy(day, d, m, y);
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d", y % 100, m % 100, d % 100);
    std::memcpy(out, text, 7);
}

int date_yymmdd_to_text(char* text) {
    char yymmdd[7] = {};
    std::strncpy(yymmdd, text, 6);
    std::snprintf(text, 9, "%.2s/%.2s/%.2s", yymmdd + 2, yymmdd + 4, yymmdd);
    for (int i = 0; i < 8; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])) && text[i] != '/') return 1;
    return 0;
}

int txt_next_token(int type, int16_t* pos, const char* text, char* out) {
    out[0] = 0;
    const int length = static_cast<int>(std::strlen(text));
    int p = *pos < 0 ? 0 : *pos;
    while (p < length && text[p] == ' ') ++p;
    *pos = static_cast<int16_t>(p);
    if (p >= length) return 1;  // no token at all
    const char* rest = text + p;
    const char* stop = nullptr;
    for (char separator : {' ', ',', ';', '\r'})
        if ((stop = std::strchr(rest, separator))) break;
    const int token_length = stop ? static_cast<int>(stop - rest) : length - p;
    int n = 0;
    for (int i = 0; i < token_length; ++i)
        if (rest[i] != ' ') out[n++] = rest[i];
    out[n] = 0;
    *pos = static_cast<int16_t>(p + token_length + (stop ? 1 : 0));
    for (int i = 0; i < n; ++i)
        if (!fits_type(type, out[i])) return 1;
    return 0;
}

int txt_char_position(const char* text, char ch) {
    const char* p = std::strchr(text, ch);
    return p && ch ? static_cast<int>(p - text) + 1 : 0;
}

void txt_remove_blanks(char* text) {
    char* out = text;
    for (const char* p = text; *p; ++p)
        if (*p != ' ') *out++ = *p;
    *out = 0;
}

void txt_trim_right(char* text) {
    for (size_t n = std::strlen(text); n > 0 && text[n - 1] == ' '; --n) text[n - 1] = 0;
}

void txt_insert_char_at(char* text, char ch, int pos) {
    const int length = static_cast<int>(std::strlen(text));
    if (pos < 0 || pos > length) return;
    std::memmove(text + pos + 1, text + pos, static_cast<size_t>(length - pos + 1));
    text[pos] = ch;
}

void txt_delete_char_at(char* text, int pos) {
    const int length = static_cast<int>(std::strlen(text));
    if (pos < 0 || pos >= length) return;
    std::memmove(text + pos, text + pos + 1, static_cast<size_t>(length - pos));
}

void txt_two_digits(int value, char* out, int add_separator, char separator) {
    std::sprintf(out, value >= 0 && value < 10 ? "0%d" : "%d", value);
    if (add_separator) {
        const size_t n = std::strlen(out);
        out[n] = separator, out[n + 1] = 0;
    }
}

int cset_response_word_kind(const char* text) {
    return text[0] == 'L' || text[0] == 'T' || text[0] == 'V' || std::strncmp(text, "MO", 2) == 0 ? 1 : 0;
}

int time_check_hms(int h, int m, int s) {
    return h >= 0 && h <= 23 && m >= 0 && m <= 59 && s >= 0 && s <= 59 ? 0 : -1;
}

int time_parse_hms(const char* text, int16_t* h, int16_t* m, int16_t* s) {
    const int length = static_cast<int>(std::strlen(text));
    if (length > 8) return -1;
    int colons[2] = {-1, -1}, count = 0;
    for (int i = 0; i < length; ++i) {
        if (text[i] == ':') {
            if (count == 2) return -1;
            colons[count++] = i;
        } else if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return -1;
        }
    }
    if (count != 2) return -1;
    const int hour_digits = colons[0], minute_digits = colons[1] - colons[0] - 1,
              second_digits = length - colons[1] - 1;
    if (hour_digits < 1 || hour_digits > 2 || minute_digits < 1 || minute_digits > 2 || second_digits > 2) return -1;
    const auto number = [&](int from, int count) {
        int v = 0;
        for (int i = 0; i < count; ++i) v = v * 10 + (text[from + i] - '0');
        return v;
    };
    const int hours = number(0, hour_digits), minutes = number(colons[0] + 1, minute_digits);
    const int seconds = second_digits ? number(colons[1] + 1, second_digits) : *s;
    if (time_check_hms(hours, minutes, seconds)) return -1;
    *h = static_cast<int16_t>(hours), *m = static_cast<int16_t>(minutes), *s = static_cast<int16_t>(seconds);
    return 0;
}
