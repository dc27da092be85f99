// The market holidays of one year: computed by rule and kept in holiday.idx, one record a year from 1970.
#include <cstring>

#include "common/dates/calendar.h"
#include "common/files/files.h"

// A year's record in holiday.idx, at 222 x (year - 1970).
namespace holiday_record {
constexpr int year = 0;
constexpr int names = 2;  // ten names of 20 bytes
constexpr int name_width = 20;
constexpr int days = 202;  // ten plain little-endian words
constexpr int size = 222;
constexpr int first_year = 1970;
}  // namespace holiday_record

namespace {

constexpr const char* holiday_file = "holiday.idx";
constexpr int holiday_count = 10;

long record_offset(int year) {
    return static_cast<long>(holiday_record::size) * (year - holiday_record::first_year);
}

void decode(const unsigned char* record) {
    std::memcpy(holiday_table.names, record + holiday_record::names, sizeof holiday_table.names);
    for (int i = 0; i < holiday_count; ++i) holiday_table.days[i] = rec_get_word(record, holiday_record::days + 2 * i);
}

void encode(int year, unsigned char* record) {
    rec_put_word(record, holiday_record::year, year);
    std::memcpy(record + holiday_record::names, holiday_table.names, sizeof holiday_table.names);
    for (int i = 0; i < holiday_count; ++i) rec_put_word(record, holiday_record::days + 2 * i, holiday_table.days[i]);
}

// Easter Sunday of the Gregorian calendar by the anonymous algorithm.
void easter_sunday(int y, int& day, int& month) {
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    month = (h + l - 7 * m + 114) / 31;
    day = (h + l - 7 * m + 114) % 31 + 1;
}

}  // namespace

HolidayTable holiday_table = {
    .names = {"New Year's Day", "Presidents' Day", "Good Friday", "Memorial Day", "Independence Day", "Labor Day",
              "Thanksgiving Day", "Christmas Day", "Other", "Other"},
    .days = {},
};

void cal_clear_holidays() {
    std::memset(&holiday_table, 0, sizeof holiday_table);
}

void cal_clear_holiday_names() {
    std::memset(holiday_table.names, 0, sizeof holiday_table.names);
}

void cal_compute_holidays(int year) {
    const int c = year / 100, yy = year % 100;
    // w mod 7 is the weekday offset of the year that the rules build on.
    const int w = ((c % 4) * 100) % 28 - yy / 4 - yy + 133;
    const int leap = year % 4 == 0 ? 1 : 0;
    DayNumber* days = holiday_table.days;

    switch ((leap + w % 7) % 7) {
        case 0:
            days[0] = cal_dmy_to_day(2, 1, year);
            break;  // January 1 is a Sunday
        case 1:
            days[0] = cal_dmy_to_day(31, 12, year - 1);
            break;  // a Saturday: the Friday before
        default:
            days[0] = cal_dmy_to_day(1, 1, year);
            break;
    }
    days[1] = cal_dmy_to_day((leap + w + 5) % 7 + 15, 2, year);
    int easter_day, easter_month;
    easter_sunday(year, easter_day, easter_month);
    days[2] = static_cast<DayNumber>(cal_dmy_to_day(easter_day, easter_month, year) - 2);
    days[3] = cal_dmy_to_day((w + 4) % 7 + 25, 5, year);
    days[4] = cal_dmy_to_day(w % 7 == 2 ? 5 : w % 7 == 3 ? 3 : 4, 7, year);
    days[5] = cal_dmy_to_day((w + 3) % 7 + 1, 9, year);
    days[6] = cal_dmy_to_day((w + 1) % 7 + 22, 11, year);
    days[7] = cal_dmy_to_day(w % 7 == 1 ? 26 : w % 7 == 2 ? 24 : 25, 12, year);
    days[8] = days[9] = 0;
}

int cal_store_holidays(int year) {
    if (year < holiday_record::first_year) {
        cal_clear_holidays();
        return 0;
    }
    // A failure leaves the table as it is: the year keeps its holidays though the file cannot hold them.
    const bool exists = dos_file_exists(holiday_file);
    FileStream file{dos_fopen(holiday_file, exists ? "r+b" : "w+b")};
    if (!file.stream) return 0;
    unsigned char record[holiday_record::size];
    encode(year, record);
    if (dos_fseek(file.stream, record_offset(year), SEEK_SET) != 0) return 0;
    if (dos_fwrite(record, 1, sizeof record, file.stream) != sizeof record) return 0;
    return file.close() ? 1 : 0;
}

int cal_load_holidays(int year) {
    if (year < holiday_record::first_year) {
        cal_clear_holidays();
        return 0;
    }
    if (dos_file_exists(holiday_file)) {
        FileStream file{dos_fopen(holiday_file, "r+b")};
        unsigned char record[holiday_record::size];
        if (file.stream && dos_fseek(file.stream, record_offset(year), SEEK_SET) == 0 &&
            dos_fread(record, 1, sizeof record, file.stream) == sizeof record &&
            rec_get_word(record, holiday_record::year) == year) {
            decode(record);
            return 1;
        }
    }
    // No file, an empty or foreign slot, a short record or a file that cannot be read: compute the year again.
    cal_compute_holidays(year);
    cal_store_holidays(year);
    return 1;
}
