// The call's status window with its value areas, the list of what is being retrieved, and the wait before a call
// is tried again.
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "common/dates/date_text.h"
#include "common/device/device.h"
#include "common/reports/reports.h"
#include "common/screen/screen.h"
#include "common/settings/settings.h"
#include "modules/commset/call/call.h"

namespace {

constexpr double call_version = 2.0;

int fg() {
    return settings.colour[200];
}
int bg() {
    return settings.colour[201];
}

void blank(int row, int first_col, int last_col) {
    scr_set_cursor(row, first_col);
    scr_put_cells(last_col - first_col + 1, ' ', fg(), bg());
}

void draw_box(const char* title) {
    scr_clear_colour(fg(), bg());
    scr_draw_box(1, 23, 0, 79, frame_mixed, fg(), bg(), fg(), title);
}

}  // namespace

char* cset_call_title(char* out) {
    std::snprintf(out, 64, " Telephone Communications Interface v%.2f ", call_version);
    return out;
}

void cset_call_frame(const char* title) {
    draw_box(title);
    scr_draw_separator(21, 0, 79, fg(), bg());
}

void cset_show_call_window(int labels_only) {
    if (!labels_only) {
        char title[64];
        draw_box(cset_call_title(title));
    }
    scr_print_at(2, 2, fg(), bg(), "Status:");
    scr_print_at(4, 2, fg(), bg(), "Request:");
    scr_print_at(8, 2, fg(), bg(), "Response:");
    for (int row : {3, 7, 21}) scr_draw_separator(row, 0, 79, fg(), bg());
}

void cset_clear_call_lines(int area) {
    if (area == 0 || area == 1) blank(2, 13, 77);
    if (area == 0 || area == 2)
        for (int row = 4; row <= 6; ++row) blank(row, 13, 77);
    if (area == 0 || area == 3)
        for (int row = 8; row <= 9; ++row) blank(row, 13, 77);
    if (area == 0 || area == 4) blank(22, 2, 77);
}

void cset_show_retrieving(const char* flags) {
    const auto on = [&](int i) { return static_cast<int>(std::strlen(flags)) > i && flags[i] == 'Y'; };
    scr_print_at(4, 45, fg(), bg(), "Retrieving:");
    int row = 4;
    const auto item = [&](const char* text, bool with_options) {
        scr_print_at(row, 58, fg(), bg(), text);
        if (with_options) scr_print_at(row, 67, fg(), bg(), "and options");
        ++row;
    };
    if (on(0)) item("Market Timing data", false);
    if (on(1))
        item("Equities", on(3));
    else if (on(3))
        item("Equity options", false);
    if (on(2))
        item("Indices", on(4));
    else if (on(4))
        item("Index options", false);
}

void cset_retry_wait(const CallSetup& setup) {
    ClockTime start{};
    int h, m, s, c;
    time_read_clock(h, m, s, c);
    start = {static_cast<int16_t>(h), static_cast<int16_t>(m), static_cast<int16_t>(s), static_cast<int16_t>(c)};

    scr_open_window(13, 8, 62, 23, frame_blank, fg(), bg(), fg(), "");
    for (int row = 9; row <= 22; ++row) blank(row, 14, 61);
    std::string name = setup.name;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    const std::string minutes = std::to_string(setup.retry_minutes);
    const struct {
        int row, col;
        std::string text;
    } lines[] = {{10, 16, "Connection to " + name + " was not made."},
                 {12, 16, "This may have been caused by the network or"},
                 {13, 16, "the service being overloaded with calls at"},
                 {14, 16, "the time the call was tried."},
                 {16, 16, "The call to " + name + " will be tried"},
                 {17, 16, "again after waiting for " + minutes + " minutes."},
                 {19, 26, "Time elapsed:"},
                 {21, 16, "Press ESC to cancel wait period to next call."}};
    for (const auto& l : lines) scr_print_at(l.row, l.col, fg(), bg(), l.text.c_str());
    scr_cursor_shape(1, 0, 0);

    for (;;) {
        time_read_clock(h, m, s, c);
        const ClockTime now{static_cast<int16_t>(h), static_cast<int16_t>(m), static_cast<int16_t>(s),
                            static_cast<int16_t>(c)};
        int eh, em, es, ec;
        time_elapsed(start, now, eh, em, es, ec);
        char shown[16] = {};
        txt_two_digits(eh, shown, 1, ':');
        txt_two_digits(em, shown + 3, 1, ':');
        txt_two_digits(es, shown + 6, 0, 0);
        scr_print_at(19, 41, fg(), bg(), shown);
        if (eh * 60 + em >= setup.retry_minutes) break;
        time_wait(0, 0, 1, 0);
        int code = 0;
        if (kbd_poll_key(code) == 0 && code == key::esc) break;
    }
    for (int row = 8; row <= 23; ++row) blank(row, 13, 62);
    char title[64];
    cset_call_frame(cset_call_title(title));
}
