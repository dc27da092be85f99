// The DOS clock and calendar: times of day as texts, today's date, elapsed time and timed waits that a key ends.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/dates/date_text.h"
#include "common/device/device.h"
#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"

namespace {

// The forms of the time codes, one letter a field (H hours, M minutes, S seconds, C hundredths), whether hours
// above 12 lose 12, and whether AM or PM follows.
struct TimeForm {
    const char* form;
    bool twelve_hours, am_pm;
};
// Indexed by code less one. Codes 1 to 14 go in pairs, the 24-hour form and then the same with
// hours cut to 12; codes 15 to 21 run through the seven layouts again with AM or PM.
constexpr TimeForm time_forms[21] = {
    {"HM", false, false},      {"HM", true, false},      {"HMS", false, false},     {"HMS", true, false},
    {"HMSC", false, false},    {"HMSC", true, false},    {"H:M", false, false},     {"H:M", true, false},
    {"H:M:S", false, false},   {"H:M:S", true, false},   {"H:M:S:C", false, false}, {"H:M:S:C", true, false},
    {"H:M:S.C", false, false}, {"H:M:S.C", true, false}, {"HM", true, true},        {"HMS", true, true},
    {"HMSC", true, true},      {"H:M", true, true},      {"H:M:S", true, true},     {"H:M:S:C", true, true},
    {"H:M:S.C", true, true},
};

// DOS function 2Ch gives hours in CH, minutes in CL, seconds in DH and hundredths in DL.
ClockTime read_clock() {
    IntRegs r{};
    r.ah = 0x2C;
    sys_interrupt(0x21, r, r);
    return {static_cast<int16_t>(r.ch & 0xFF), static_cast<int16_t>(r.cl & 0xFF), static_cast<int16_t>(r.dh & 0xFF),
            static_cast<int16_t>(r.dl & 0xFF)};
}

// The first argument out of its range, as -1 to -4 (hours, minutes, seconds, hundredths), or 0.
int clock_range_error(int hours, int minutes, int seconds, int hundredths) {
    if (hours < 0 || hours > 23) return -1;
    if (minutes < 0 || minutes > 59) return -2;
    if (seconds < 0 || seconds > 59) return -3;
    if (hundredths < 0 || hundredths > 99) return -4;
    return 0;
}

}  // namespace

// DOS function 2Ah gives the full year in CX, so no century has to be added here.
void date_read_today(int& year, int& month, int& day) {
    IntRegs r{};
    r.ah = 0x2A;
    sys_interrupt(0x21, r, r);
    year = regs_cx(r);
    month = r.dh & 0xFF;
    day = r.dl & 0xFF;
}

int date_today_text(char* out, int code) {
    int year, month, day;
    date_read_today(year, month, day);
    return date_format(out, year, month, day, code);
}

// A bad code gives -1, so the range errors move down by one to -2 to -5. Nothing is written to out
// on an error. The longest form, such as 03:07:09:45 PM, needs 15 bytes with its end.
int time_format(char* out, int hours, int minutes, int seconds, int hundredths, int code) {
    if (code < 1 || code > 21) return -1;
    const int range = clock_range_error(hours, minutes, seconds, hundredths);
    if (range) return range - 1;
    const TimeForm& f = time_forms[code - 1];
    const int shown_hours = f.twelve_hours && hours > 12 ? hours - 12 : hours;
    char* p = out;
    for (const char* c = f.form; *c; ++c) {
        const int value = *c == 'H' ? shown_hours : *c == 'M' ? minutes : *c == 'S' ? seconds : hundredths;
        if (*c == ':' || *c == '.')
            *p++ = *c;
        else
            p += std::snprintf(p, 3, "%02d", value);
    }
    // The suffix is chosen from the hours passed in, since the shown ones no longer tell morning
    // from afternoon: 15:07 under code 18 becomes 03:07 PM. The copy also ends the text when there
    // is no suffix.
    std::strcpy(p, !f.am_pm ? "" : hours < 12 ? " AM" : " PM");
    return 0;
}

int time_now_text(char* out, int code) {
    const ClockTime now = read_clock();
    return time_format(out, now.hours, now.minutes, now.seconds, now.hundredths, code);
}

int time_read_clock(int& hours, int& minutes, int& seconds, int& hundredths) {
    const ClockTime now = read_clock();
    hours = now.hours, minutes = now.minutes, seconds = now.seconds, hundredths = now.hundredths;
    return hundredths;
}

// The result points to a static value that the next call overwrites, so it must be read before
// then. From 23:59:59.90 to 00:00:00.20, the hundredths give -70, which becomes 30 with a borrow;
// that borrow runs up through seconds, minutes and hours, leaving 0.30 seconds.
const double* time_elapsed(const ClockTime& start, const ClockTime& end, int& hours, int& minutes, int& seconds,
                           int& hundredths) {
    static double elapsed_seconds;
    // Field by field from the hundredths up; an end before the start has passed midnight.
    int borrow = 0;
    hundredths = end.hundredths - start.hundredths;
    if (hundredths < 0) hundredths += 100, borrow = 1;
    seconds = end.seconds - start.seconds - borrow, borrow = 0;
    if (seconds < 0) seconds += 60, borrow = 1;
    minutes = end.minutes - start.minutes - borrow, borrow = 0;
    if (minutes < 0) minutes += 60, borrow = 1;
    hours = end.hours - start.hours - borrow;
    if (hours < 0) hours += 24;
    elapsed_seconds = hours * 3600.0 + minutes * 60.0 + seconds + hundredths / 100.0;
    return &elapsed_seconds;
}

// Range errors keep their own numbers here, -1 to -4. A result of 0 does not tell whether the time
// ran out or a key ended the wait.
int time_wait(int hours, int minutes, int seconds, int hundredths) {
    const int range = clock_range_error(hours, minutes, seconds, hundredths);
    if (range) return range;
    const double target = hours * 3600.0 + minutes * 60.0 + seconds + hundredths / 100.0;
    const ClockTime start = read_clock();
    double elapsed = 0;
    int h, m, s, c;
    // Elapsed time is measured from the one start reading on each pass, so early returns and
    // rounding do not add up. A target of zero skips the loop.
    while (elapsed < target && !kbd_key_waiting()) {
        // Rounded up, because a remainder below one millisecond would otherwise become a wait of
        // 0.
        const auto remaining = static_cast<int64_t>(std::ceil((target - elapsed) * 1000));
        pc_wait_key_ms(remaining);
        elapsed = *time_elapsed(start, read_clock(), h, m, s, c);
    }
    return 0;
}
