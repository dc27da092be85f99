// The split entry on the message line: effective date, factor and confirmation, then the adjustment.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "charts/series/chart_series.h"
#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "graphics/gfxscreen/gfx_field.h"
#include "modules/chartscreen/draw/crosshair.h"
#include "modules/chartscreen/screen/chart_screen.h"
#include "modules/chartscreen/splits/split_factors.h"

namespace {

constexpr const char heading[] = "Effective Date           Split Factor         Continue Y/N?   ";
constexpr int date_column = 15, factor_column = 38, confirm_column = 60;

}  // namespace

int cscr_split_prompt(int cursor, DayNumber& date, double& factor) {
    const DayNumber cursor_day = chart_series.day[180 + cursor];
    char date_text[12] = {}, factor_text[10] = {}, answer[4] = {};
    std::snprintf(date_text, sizeof date_text, "%s", date_to_text(cursor_day));
    fld_gfx_draw(0, screen_line::message, gfx_field_style::plain, 80, "", heading);
    int field = 0;
    for (;;) {
        int code = 0;
        if (field == 0) {
            const int extended = fld_gfx_edit(code, screen_line::message, date_column, 0, 9, 'D', date_text, {}, 0);
            if (!extended && code == key::esc) return 0;
            if (!extended && code == key::ctrl_backspace) {
                std::snprintf(date_text, sizeof date_text, "%s", date_to_text(cursor_day));
                continue;
            }
            if (!cscr_read_typed_date(date_text, date)) {
                sys_beep();
                continue;
            }
            field = 1;
        } else if (field == 1) {
            const int extended = fld_gfx_edit(code, screen_line::message, factor_column, 0, 7, 'M', factor_text, {}, 0);
            if (!extended && code == key::esc) return 0;
            if (extended && code == key::left) {
                field = 0;
                continue;
            }
            if (!factor_text[0] || !(std::atof(factor_text) > 0)) {
                sys_beep();
                continue;
            }
            factor = std::atof(factor_text);
            field = 2;
        } else {
            const int extended = fld_gfx_edit(code, screen_line::message, confirm_column, 0, 2, 'U', answer, {}, 0);
            if (!extended && code == key::esc) return 0;
            if (extended && code == key::left) {
                field = 1;
                continue;
            }
            if (answer[0] == 'Y') return 1;
            if (answer[0] == 'N') return 0;
            sys_beep();
        }
    }
}

int cscr_split_entry(int cursor) {
    DayNumber date = 0;
    double factor = 0;
    int applied = 0;
    {
        const MessageStrip strip;
        if (cscr_split_prompt(cursor, date, factor)) {
            cscr_show_message("Computing ......");
            const int result = cscr_split_apply(chart_view.symbol, date, factor, chart_trend_lines);
            if (result == split_result::refused) {
                sys_beep();
                cscr_show_message("This split factor would put prices out of range.");
                int code = 0;
                kbd_read_key(code);
            }
            applied = result == 0 ? 1 : 0;
        }
    }
    cscr_show_message(key_help_prompt);
    cscr_show_ratings();
    return applied;
}
