// Which trading day counts as today for a report, and whether the market is open on it now: by the opening and
// closing times of the communications settings KRNCOMM.IDX.
#include <cstring>

#include "common/dates/calendar.h"
#include "common/dates/date_text.h"
#include "common/files/files.h"
#include "common/reports/reports.h"

namespace {

// In the first block of KRNCOMM.IDX, five characters each: hours, colon, minutes.
namespace comm_hours {
constexpr int opening = 34;
constexpr int closing = 39;
constexpr int width = 5;
}  // namespace comm_hours

void read_market_hours(char* opening, char* closing) {
    std::strcpy(opening, "09:30");
    std::strcpy(closing, "16:00");
    const int handle = dos_open_file("KRNCOMM.IDX", dos_open::read_write | dos_open::binary);
    if (handle < 0) {
        dos_errno = 0;
        return;
    }
    unsigned char block[block_size];
    const int got = dos_read(handle, block, block_size);
    dos_close(handle);
    dos_errno = 0;
    if (got != block_size) return;
    std::memcpy(opening, block + comm_hours::opening, comm_hours::width);
    std::memcpy(closing, block + comm_hours::closing, comm_hours::width);
    opening[comm_hours::width] = closing[comm_hours::width] = 0;
}

bool trading_day(DayNumber day) {
    return cal_weekday(day) <= 4;
}

}  // namespace

void pft_market_day_state(DayNumber day, int16_t* today_out, int16_t* previous_out, int16_t* intraday_out) {
    char opening[16], closing[16];
    read_market_hours(opening, closing);
    std::strcat(opening, ":00");
    std::strcat(closing, ":00");
    char now[16] = {};
    time_now_text(now, 9);

    // The calendar's own four-digit year, so that a day after 1999 stays in its century.
    int year, month, date;
    date_read_today(year, month, date);
    DayNumber today = cal_dmy_to_day(date, month, year);
    int16_t intraday = 0;
    if (day == today) {
        if (std::strcmp(now, opening) < 0)
            --today;
        else if (std::strcmp(now, closing) < 0)
            intraday = 1;
        while (!trading_day(today)) --today, intraday = 0;
    } else {
        today = day;
    }
    DayNumber previous = static_cast<DayNumber>(today - 1);
    while (!trading_day(previous)) --previous;
    *today_out = today;
    *previous_out = previous;
    *intraday_out = intraday;
}
