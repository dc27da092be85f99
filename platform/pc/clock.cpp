// The machine clock, real or scripted, and the local calendar date behind it.
#include "platform/pc/clock.h"

#include <time.h>

#include <cstdio>

#include "platform/pc/machine.h"

namespace {

// Counts from an arbitrary start, so only differences have meaning; setting the system's time does
// not disturb it.
int64_t monotonic_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Seconds since 1970 of a local date and time, counted as if it were UTC (the machine has no time zones).
int64_t naive_seconds(int y, int mo, int d, int h, int mi, int s) {
    tm t{};
    t.tm_year = y - 1900, t.tm_mon = mo - 1, t.tm_mday = d, t.tm_hour = h, t.tm_min = mi, t.tm_sec = s;
    return static_cast<int64_t>(timegm(&t));
}

}  // namespace

void pc_clock_start(const char* text) {
    Machine& m = pc_machine();
    m.real_start_ms = monotonic_ms();
    m.clock_offset_ms = 0;
    int y, mo, d, h = 0, mi = 0, s = 0;
    // Three fields are enough: a date alone starts at midnight. Null or less than a full date
    // falls through to the real time.
    if (text && std::sscanf(text, "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s) >= 3) {
        m.clock_base_unix = naive_seconds(y, mo, d, h, mi, s);
        return;
    }
    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    // Adding the zone offset makes the base local time counted as UTC, which pc_now can split with
    // gmtime_r.
    m.clock_base_unix = static_cast<int64_t>(now) + local.tm_gmtoff;
}

int64_t pc_clock_ms() {
    const Machine& m = pc_machine();
    // In virtual time nothing passes by itself; only pc_clock_advance moves the clock.
    const int64_t real = m.virtual_time ? 0 : monotonic_ms() - m.real_start_ms;
    return real + m.clock_offset_ms;
}

void pc_clock_advance(int64_t milliseconds) {
    // Zero and negative steps are ignored, so the clock cannot be moved back here.
    if (milliseconds > 0) pc_machine().clock_offset_ms += milliseconds;
}

PcDateTime pc_now() {
    const int64_t ms = pc_clock_ms();
    const int64_t total = pc_machine().clock_base_unix * 1000 + ms;
    const time_t seconds = static_cast<time_t>(total / 1000);
    tm t{};
    gmtime_r(&seconds, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_wday,
            t.tm_hour,        t.tm_min,     t.tm_sec,  static_cast<int>((total % 1000) / 10)};
}

uint32_t pc_ticks() {
    const PcDateTime t = pc_now();
    const int64_t ms_of_day = ((t.hour * 60 + t.minute) * 60 + t.second) * 1000LL + t.hundredths * 10;
    // Needs 64 bits: 17:00 is 61,200,000 ms, which gives 1,114,236 ticks.
    return static_cast<uint32_t>(ms_of_day * 1193180 / 65536 / 1000);
}

void pc_sleep_ms(int64_t milliseconds) {
    if (milliseconds <= 0) return;
    if (pc_machine().virtual_time) {
        pc_clock_advance(milliseconds);
        return;
    }
    // Splits the wait into seconds and nanoseconds: 1500 ms becomes 1 s and 500,000,000 ns.
    timespec t{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    nanosleep(&t, nullptr);
}
