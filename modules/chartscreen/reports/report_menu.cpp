// The browser's pull-down menus on the graphics screen and the entry from the chart screen: the top menu of
// report kinds with the submenus of the daily and weekly reports and of the breakouts, the choice kept to
// preselect the menu next time, and the dispatch to the report table.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "common/device/device.h"
#include "graphics/draw/draw.h"
#include "graphics/fonts/fonts.h"
#include "graphics/gfxscreen/help_pager.h"
#include "graphics/images/images.h"
#include "graphics/modes/gfx_state.h"
#include "modules/chartscreen/draw/layout.h"
#include "modules/chartscreen/reports/report_browser.h"
#include "modules/chartscreen/reports/report_run.h"

ReportBrowser report_browser;

namespace {

// The ids leave the low four bits free for the choice of a submenu, so Weekly (0x20) with item 3
// makes 0x23. The entry with a null text ends the table, here and in the submenus.
ReportMenuItem top_menu[] = {
    {" &Daily Reports ", 0x10},         {" &Weekly Reports ", 0x20},
    {" &Group/Sector Analysis ", 0x30}, {" &Trendline Breakout ", 0x40},
    {" &Master Ticker List ", 0x50},    {" Group/&Sector List ", 0x60},
    {" &Account List ", 0x70},          {nullptr, 0},
};
// The daily and weekly reports share this table; its ids 1 to 7 fit the low four bits and become
// distinct once joined with the top item's id.
ReportMenuItem report_menu[] = {
    {" E&xpert Analysis ", 1},
    {" &Volatility Analysis ", 2},
    {" Moving Average &Crossover ", 3},
    {" Moving Average &Status ", 4},
    {" &Action List ", 5},
    {" &Weighted Action List ", 6},
    {" Signal &Review ", 7},
    {nullptr, 0},
};
ReportMenuItem breakout_menu[] = {
    {" &Ticker Breakout ", 1},
    {" &Group/Sector Breakout ", 2},
    {nullptr, 0},
};

// The id of the top item whose submenu was opened last. The submenu's callback gets only its own
// item's id and takes the other half of the choice from here.
int remembered_top = 0;

constexpr int box_colour = 201, frame_colour = 222, item_text = 200, hot_colour = 223, highlight = 222;

std::string shown_text(const char* text) {
    std::string s;
    for (const char* p = text; *p; ++p)
        if (*p != '&') s += *p;
    return s;
}

// The result is 0 for a text without a hot letter. The cast to unsigned char is needed because
// `toupper` is undefined for negative character values.
char hot_letter(const char* text) {
    const char* amp = std::strchr(text, '&');
    return amp && amp[1] ? static_cast<char>(std::toupper(static_cast<unsigned char>(amp[1]))) : 0;
}

struct MenuBox {
    int cw, ch, ascent;
    int left, width;  // in columns
};

// The bar is two columns narrower than the box, so it leaves the frame alone. The whole text is
// drawn first and the hot letter is then drawn again over it in its own colour.
void draw_item(const MenuBox& box, const ReportMenuItem& item, bool highlighted) {
    const int x = item.column * box.cw, top = item.row * box.ch;
    const int bg = cscr_colour(highlighted ? highlight : box_colour);
    gfx_rectangle(x, top, x + (box.width - 2) * box.cw - 1, top + box.ch - 1, bg, 1, -1);
    gfx_set_text_background(bg);
    const std::string text = shown_text(item.text);
    const int y = top + box.ascent;
    gfx_text_at(0, text.c_str(), cscr_colour(highlighted ? box_colour : item_text), x, y);
    const char* amp = std::strchr(item.text, '&');
    if (amp && amp[1]) {
        const char hot[2] = {amp[1], 0};
        // The mark is not shown, so its position in the raw text is the hot letter's column in the
        // shown one: in " &Daily Reports " the mark is at 1, and so is the D on the screen. This
        // holds for one mark per text.
        const int at = static_cast<int>(amp - item.text);
        gfx_text_at(0, hot, cscr_colour(highlighted ? box_colour : hot_colour), x + at * box.cw, y);
    }
    gfx_set_text_background(cscr_colour(box_colour));
}

}  // namespace

// The picture under the box is saved before drawing and put back on every way out after that. A
// callback result of 0 keeps the menu open; any other result closes it and is returned, so an id
// of 0 would not work as a choice.
int rpt_pull_down_menu(ReportMenuItem* items, int row, int column, ReportMenuCallback callback) {
    int count = 0, longest = 0;
    while (items[count].text) longest = std::max(longest, static_cast<int>(shown_text(items[count++].text).size()));
    if (count == 0) return 0;
    const FontSlot& font = gfx_state.fonts[0];
    MenuBox box{std::max<int>(font.cell_width, 8), std::max<int>(font.cell_height, 8), font.ascent, 0, longest + 2};
    box.left = std::max(0, column - 1);
    // A box that would pass column 79 is moved left to end there: 30 columns wide from column 59
    // would end at 88, so it starts at 50 instead.
    if (box.left + box.width - 1 > 79) box.left = 80 - box.width;
    for (int k = 0; k < count; ++k) {
        // The places are written into the items because `draw_item` uses them and
        // `rpt_menu_open_sub` puts the submenu next to them.
        items[k].row = static_cast<int16_t>(row + k + 1);
        items[k].column = static_cast<int16_t>(box.left + 1);
    }
    // The box begins and ends half a cell outside the item rows, which leaves room for the frame.
    // With 16-pixel cells, row 10 and 7 items it spans 168 to 295, and the items 176 to 287.
    const int x1 = box.left * box.cw, y1 = row * box.ch + box.ch / 2;
    const int x2 = std::min((box.left + box.width) * box.cw - 1, gfx_state.width - 1);
    const int y2 = std::min((row + count + 1) * box.ch + box.ch / 2 - 1, gfx_state.height - 1);
    std::vector<uint8_t> under(static_cast<size_t>(std::max<int32_t>(gfx_image_size(x1, y1, x2, y2), 0)));
    gfx_get_image(x1, y1, x2, y2, under);
    auto restore = [&] { gfx_put_image(x1, y1, under, put_op::copy); };
    gfx_rectangle(x1, y1, x2, y2, cscr_colour(box_colour), 1, -1);
    gfx_rectangle(x1 + 2, y1 + 1, x2 - 2, y2 - 1, cscr_colour(frame_colour), 0, -1);

    // The kept choice picks the first highlighted item, and opens its submenu at once.
    int at = 0;
    bool open_now = false;
    // A kept 0x23 is used up in two steps. The top menu marks item 0x20, leaves 3 as the kept
    // choice and opens the submenu at once; that menu finds no top part, marks item 3, clears the
    // choice and waits for a key. A choice without a low part, such as 0x30, only marks its item.
    // An id that is not in the menu leaves the first item marked.
    const int choice = report_browser.menu_choice;
    if (choice != 0) {
        const int top = choice & 0xFF0, low = choice & 0x0F;
        const int wanted = top ? top : low;
        for (int k = 0; k < count; ++k)
            if (items[k].id == wanted) at = k;
        report_browser.menu_choice = top && low ? low : 0;
        open_now = top && low;
    }
    for (int k = 0; k < count; ++k) draw_item(box, items[k], k == at);

    for (;;) {
        int code = 0;
        // The automatic opening counts for one pass only; after Esc in the submenu this menu waits
        // for keys as usual.
        bool act = open_now;
        open_now = false;
        if (!act) {
            const int extended = kbd_read_key(code);
            const int before = at;
            if (extended) {
                // The arrows wrap round. Adding the count before taking 1 off keeps the remainder
                // from going negative: from item 0 of 7, Up gives 6.
                if (code == key::up)
                    at = (at + count - 1) % count;
                else if (code == key::down)
                    at = (at + 1) % count;
                else if (code == key::home)
                    at = 0;
                else if (code == key::end)
                    at = count - 1;
                else if (code == key::f1) {
                    const int pages[] = {items[at].help_page};
                    cscr_show_help_pages(pages, 0, "Press ESCape to quit.");
                    continue;
                } else {
                    sys_beep();
                    continue;
                }
            } else if (code == key::esc) {
                restore();
                return 0;
            } else if (code == key::enter) {
                act = true;
            } else {
                // A typed letter is compared in upper case and acts like Enter on the first item
                // that has it.
                const char typed = static_cast<char>(std::toupper(code & 0xFF));
                int match = -1;
                for (int k = 0; k < count && match < 0; ++k)
                    if (hot_letter(items[k].text) == typed) match = k;
                if (match < 0) {
                    sys_beep();
                    continue;
                }
                at = match;
                act = true;
            }
            // The bar is moved before the callback runs, so an item picked by its letter is
            // already highlighted when its submenu opens.
            if (before != at) {
                draw_item(box, items[before], false);
                draw_item(box, items[at], true);
            }
        }
        if (!act) continue;
        const int result = callback(items[at].id, items[at]);
        if (result != 0) {
            restore();
            return result;
        }
    }
}

// Joins the submenu's id with the top item's, 3 and 0x20 giving 0x23. The result is not 0, so it
// closes the submenu and, passed on by `rpt_menu_open_sub`, the top menu as well.
int rpt_menu_sub_choice(int id, ReportMenuItem&) {
    return id | remembered_top;
}

// Items without a submenu return their own id, which closes the top menu. Esc in a submenu comes
// back as 0 and leaves the top menu open.
int rpt_menu_open_sub(int id, ReportMenuItem& item) {
    if (id == 0x10 || id == 0x20 || id == 0x40) {
        remembered_top = id;
        ReportMenuItem* sub = id == 0x40 ? breakout_menu : report_menu;
        return rpt_pull_down_menu(sub, item.row + 1, item.column + 8, rpt_menu_sub_choice);
    }
    return id;
}

// The daily reports take 0 to 6 and the weekly ones 7 to 13: 0x11 gives 1 + 7 - 8 = 0 and 0x23
// gives 3 + 14 - 8 = 9. Then come 0x30 as 14, 0x41 and 0x42 as 15 and 16, and the lists 0x50 to
// 0x70 as 17 to 19.
int rpt_report_index(int choice) {
    const int h = choice / 16, s = choice % 16;
    if ((h == 1 || h == 2) && s >= 1 && s <= 7) return s + 7 * h - 8;
    if (h == 3) return 14;
    if (h == 4 && (s == 1 || s == 2)) return s + 14;
    if (h >= 5 && h <= 7) return h + 12;
    return -1;
}

// A resumed report that is left with Esc falls through to the menu, where the kept choice still
// marks it.
int rpt_browse(char* symbol, void (*redraw)()) {
    if (report_browser.active > 0 && symbol[0] != 0) {
        const int result = rpt_report_entry(report_browser.active - 1, symbol);
        if (redraw) redraw();
        if (result == 0) return 0;
    }
    for (;;) {
        const int choice = rpt_pull_down_menu(top_menu, 10, 10, rpt_menu_open_sub);
        const int index = rpt_report_index(choice);
        if (choice == 0 || index < 0) {
            report_browser.menu_choice = 0;
            report_browser.active = 0;
            symbol[0] = 0;
            return 1;
        }
        // The menu clears the kept choice while it opens, so it is stored again here, before the
        // report runs; Esc from the report then brings the menu back at the same item.
        report_browser.menu_choice = choice;
        report_browser.active = index + 1;
        // The symbol is emptied so that the report starts afresh instead of resuming its kept
        // place.
        symbol[0] = 0;
        const int result = rpt_report_entry(index, symbol);
        if (redraw) redraw();
        if (result == 0) return 0;
    }
}
