// The character check of date fields: each digit typed is judged against the other parts of the date, and parts
// typed earlier are corrected when the new digit makes them impossible.
#include <cstring>

#include "common/dates/calendar.h"
#include "common/dates/julian.h"
#include "common/texts/texts.h"

namespace {

constexpr int accept = 0, refuse = 1, corrected = 2;

bool thirty_days(int month) {
    return month == 4 || month == 6 || month == 9 || month == 11;
}

// The eight cells of a date text: three parts of two digits at 0, 3 and 6, blank behind the text's end.
struct DateCells {
    char cell[8];
    int day_part = 0, month_part = 0, year_part = 0;

    char& digit(int part, int k) { return cell[part * 3 + k]; }
    // The part's digits up to a non-digit; -1 when it holds none.
    int value(int part) const {
        const char* p = cell + part * 3;
        if (!txt_is_digit(p[0])) return -1;
        return txt_is_digit(p[1]) ? (p[0] - '0') * 10 + (p[1] - '0') : p[0] - '0';
    }
    int day() const { return value(day_part); }
    int month() const { return value(month_part); }
    void set(int part, const char* two) {
        digit(part, 0) = two[0];
        digit(part, 1) = two[1];
    }
};

// Once February is chosen, a day in the thirties becomes one in the twenties, and the 29th of a common year the 28th.
int fix_february_day(DateCells& t, bool leap) {
    int result = accept;
    char& first = t.digit(t.day_part, 0);
    char& second = t.digit(t.day_part, 1);
    if (txt_is_digit(first) && first > '2') first = '2', result = corrected;
    if (!leap && first == '2' && txt_is_digit(second) && second > '8') second = '8', result = corrected;
    return result;
}

int check_day(DateCells& t, int k, char c, bool leap) {
    const int month = t.month();
    if (k == 0) {
        if (c > (month == 2 ? '2' : '3')) return refuse;
        char& second = t.digit(t.day_part, 1);
        if (c == '3' && txt_is_digit(second) && second != '0') {
            const char highest = thirty_days(month) ? '0' : '1';
            if (second != highest) {
                second = highest;
                return corrected;
            }
        }
        return accept;
    }
    const char first = t.digit(t.day_part, 0);
    if (first == '0' && c == '0') return refuse;
    if (first == '3' && c > (thirty_days(month) ? '0' : '1')) return refuse;
    if (first == '2' && c == '9' && month == 2 && !leap) return refuse;
    return accept;
}

// Once the month is one of 30 days, whichever of its digits came last, the 31st becomes the 30th.
int fix_thirty_day_month(DateCells& t, char first, char second) {
    if (!txt_is_digit(first) || !txt_is_digit(second)) return accept;
    if (!thirty_days((first - '0') * 10 + (second - '0')) || t.day() <= 30) return accept;
    t.set(t.day_part, "30");
    return corrected;
}

int check_month(DateCells& t, int k, char c, bool leap) {
    if (k == 0) {
        if (c > '1') return refuse;
        char& second = t.digit(t.month_part, 1);
        if (c == '0' && second == '0') {
            second = '1';
            return corrected;
        }
        if (c == '0' && second == '2') return fix_february_day(t, leap);
        if (c == '1' && txt_is_digit(second) && second > '2') {
            second = '0';
            return corrected;
        }
        return fix_thirty_day_month(t, c, second);
    }
    const char first = t.digit(t.month_part, 0);
    if (first == '0') {
        if (c == '0') return refuse;
        if (c == '2') return fix_february_day(t, leap);
    }
    if (first == '1' && c > '2') return refuse;
    return fix_thirty_day_month(t, first, c);
}

int check_year(DateCells& t, int k, char c) {
    if (k == 0) return accept;
    const char first = t.digit(t.year_part, 0);
    // 00 is 1900, which no data reaches, until field years run into 2000.
    if (first == '0' && c == '0' && !date_field_years_in_2000s()) return refuse;
    const int yy = (txt_is_digit(first) ? first - '0' : 0) * 10 + (c - '0');
    if (t.month() == 2 && !cal_leap_year(date_field_year(yy)) && t.day() > 28) {
        t.set(t.day_part, "28");
        return corrected;
    }
    return accept;
}

}  // namespace

int date_entry_check(char c, int position, char* text) {
    if (position < 0 || position > 7 || position % 3 == 2) return accept;
    if (!txt_is_digit(c)) return refuse;
    const int length = static_cast<int>(std::strlen(text));
    DateCells t;
    for (int i = 0; i < 8; ++i) t.cell[i] = i < length ? text[i] : ' ';
    for (int part = 0; part < 3; ++part) {
        const char letter = date_order.letter(part);
        if (letter == 'D') t.day_part = part;
        if (letter == 'M') t.month_part = part;
        if (letter == 'Y') t.year_part = part;
    }
    // A year that is typed decides leap years; without one, February 29 stays possible.
    const int yy = t.value(t.year_part);
    const bool leap = yy < 0 || cal_leap_year(date_field_year(yy));

    const int part = position / 3, k = position % 3;
    const char letter = date_order.letter(part);
    const int result = letter == 'D'   ? check_day(t, k, c, leap)
                       : letter == 'M' ? check_month(t, k, c, leap)
                       : letter == 'Y' ? check_year(t, k, c)
                                       : accept;
    if (result == refuse) return refuse;
    // The text is rebuilt from its parts and delimiters, at its former length.
    for (int i = 0; i < length && i < 8; ++i) text[i] = i % 3 == 2 ? date_order.delimiter() : t.cell[i];
    return result;
}
