// The graphics-screen help pager: the pages of a list in their boxes, the prompt band below them, and the walk
// round the list with PgDn and PgUp.
#include "graphics/gfxscreen/help_pager.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/device/device.h"
#include "common/files/files.h"
#include "common/help/help.h"
#include "common/settings/settings.h"
#include "graphics/draw/draw.h"
#include "graphics/fonts/fonts.h"
#include "graphics/gfxscreen/chart_layout.h"
#include "graphics/gfxscreen/gfx_field.h"
#include "graphics/gfxscreen/screen_save.h"
#include "graphics/modes/gfx_state.h"

namespace {

// Walks round a list of help pages, drawing each in its box until a key ends the walk.
// cscr_show_help_pages opens the help file and loops: Pager::next finds a page, show draws it, and
// the key read sets the step that the following next call uses. The screen is saved and the prompt
// band drawn only once a first page is found, so a list without pages leaves the screen untouched.
// At the end the last box and the band are blanked and the saved screen, if there is one, is put
// back.
constexpr char single_prompt[] = "Press ESCape to quit.";

// Fills a rectangle in the background colour, kept on the screen whatever the help file asks for.
void fill(int x1, int y1, int x2, int y2) {
    if (gfx_state.width > 0 && gfx_state.height > 0) {
        x1 = std::max(x1, 0), y1 = std::max(y1, 0);
        x2 = std::min(x2, gfx_state.width - 1), y2 = std::min(y2, gfx_state.height - 1);
    }
    // A rectangle wholly off the screen is inverted by the clipping and ends here.
    if (x1 > x2 || y1 > y2) return;
    gfx_rectangle(x1, y1, x2, y2, settings.colour[201], 1, -1);
}

// Text that would run off the right edge of the screen is cut there.
void text_at(const char* text, int colour, int x, int y) {
    std::string shown = text;
    const int cell = std::max<int>(gfx_state.fonts[0].cell_width, 1);
    // Counts the whole cells left: width 640, x 600 and 8-pixel cells leave 5 characters. An x
    // beyond the edge gives 0 instead of a negative length.
    if (gfx_state.width > 0) shown.resize(std::clamp((gfx_state.width - x) / cell, 0, static_cast<int>(shown.size())));
    if (y < 0 || (gfx_state.height > 0 && y >= gfx_state.height)) return;
    gfx_text_at(0, shown.c_str(), colour, x, y);
}

// Keeps only the number of the open file and does not close it, so the file must stay open as long
// as next is called.
struct Pager {
    std::span<const int> pages;
    int mode;
    const char* prompt;
    int handle;
    const ChartLayout& layout = chart_layout();
    // Starting one before the list with step 1 makes the first call of next land on entry 0.
    int index = -1, step = 1;

    int px(float columns) const { return chart_pixel(columns * layout.cell_w); }
    int py(float rows) const { return chart_pixel(rows * layout.cell_h); }
    // The baseline of text on a row: the row's bottom less layout value 5 and two pixels.
    int baseline(int row) const { return chart_pixel(static_cast<float>(row) * layout.cell_h - layout.text_lift - 2); }

    // Mode 0 uses fixed pixel lines, the other modes follow the cell height. The band is filled
    // from here both when it appears and when it is cleared, so the two areas match.
    int band_top() const {
        const bool narrow_screen = chart_layout_mode == 1;
        if (mode == 3) return py(narrow_screen ? 22 : 23);
        if (mode == 0) return narrow_screen ? 179 : 315;
        return py(24);
    }

    void fill_band() const { fill(0, band_top(), px(mode == 3 ? 80 : 64), py(25)); }

    void draw_prompt_line() const {
        const bool several = pages.size() > 1;
        if (mode == 3) {
            fld_gfx_draw(0, 24, gfx_field_style::editing, 80, "", "");
            if (several) {
                const int length = static_cast<int>(std::strlen(prompt));
                // Centred in 80 columns: a prompt of 54 characters starts at column 13.
                fld_gfx_draw((80 - length) / 2, 24, gfx_field_style::editing, length, "", prompt);
            } else {
                fld_gfx_draw(29, 24, gfx_field_style::editing, 22, "", single_prompt);
            }
            return;
        }
        const int x = several ? px(mode == 0 ? 3 : 5) : px(20);
        text_at(several ? prompt : single_prompt, settings.colour[200], x, baseline(25));
    }

    void fill_window(const HelpPage& p) const {
        // Box edges count from 1, hence the less one: left 10 with 8-pixel columns starts at x 72.
        // Text starts at px(left), here 80, one column inside.
        fill(px(static_cast<float>(p.left - 1)), py(static_cast<float>(p.top - 1)), px(static_cast<float>(p.right)),
             chart_pixel(static_cast<float>(p.bottom) * layout.cell_h - 3));
    }

    void show(const HelpPage& p, const HelpText& text) const {
        fill_window(p);
        const int* colour = settings.colour;
        // Colour 223 is passed over when it equals the background 201, on which the text would not
        // show.
        const int ink = settings.colour_flag == 1 && colour[223] != colour[201] ? colour[223] : colour[222];
        // The first and last rows of the box stay free: top 5 and bottom 12 leave 6 lines, on rows
        // 6 to 11.
        const int rows = std::min(p.bottom - p.top - 1, static_cast<int>(text.lines.size()));
        for (int i = 0; i < rows; ++i) {
            const HelpLine& line = text.lines[i];
            text_at(line.text, ink, px(static_cast<float>(p.left)), baseline(p.top + 1 + i));
            // Tested after drawing, because the line marked last still carries text of the page.
            if (line.kind == HelpLineKind::last) break;
        }
    }

    // Steps round the list to the next entry that names a page of the file; false when a whole round finds none.
    bool next(HelpText& text, HelpPage& page) {
        const int count = static_cast<int>(pages.size());
        // One try for each entry at most, so a list without a usable page ends the walk instead of
        // circling.
        for (int tries = 0; tries < count; ++tries) {
            // With 3 entries, step 1 from entry 2 wraps to 0 and step -1 from 0 wraps to 2. Step 0
            // stays put, so the same page is read again.
            index += step;
            if (index < 0) index = count - 1;
            if (index >= count) index = 0;
            if (pages[index] <= 0) continue;
            // Cleared before each search so that nothing from an earlier page or a failed try is
            // carried over.
            text = HelpText{};
            page = HelpPage{};
            page.number = pages[index];
            if (help_find_page(handle, text, page) == 0) return true;
        }
        return false;
    }
};

}  // namespace

int cscr_show_help_pages(std::span<const int> pages, int mode, const char* prompt) {
    const int opened = dos_open_file(help_state.file_name, dos_open::read_only | dos_open::binary);
    if (file_check_open(opened, help_state.file_name, 1) != 0) return 0;
    FileHandle file(opened);
    // A null prompt becomes an empty one, since its length is taken with strlen.
    Pager pager{.pages = pages, .mode = mode, .prompt = prompt ? prompt : "", .handle = opened};

    bool shown = false, saved = false;
    HelpText text;
    HelpPage page, last;
    while (pager.next(text, page)) {
        if (!shown) {
            // Must come before the band is filled, or the copy would contain the band. In mode 2,
            // or when saving fails, saved stays false and closing only blanks the areas.
            if (mode != 2) saved = gfx_screen_save() == 1;
            pager.fill_band();
            pager.draw_prompt_line();
            shown = true;
        }
        pager.show(page, text);
        // next overwrites page even when it finds nothing, so the box on the screen is remembered
        // separately for blanking.
        last = page;
        int code = 0;
        const int extended = kbd_read_key(code);
        if (extended && code == key::pgdn) {
            pager.step = 1;
        } else if (extended && code == key::pgup) {
            pager.step = -1;
        } else if (extended && code == key::f1 && mode == 1) {
            // Skips the closing steps, so a copy of the screen that was made stays in
            // gfx_screen_saved.
            return 1;  // the box stays on the screen
        } else if (!extended && code == key::esc) {
            break;
        } else {
            // Other keys, F1 outside mode 1 among them, show the same page again.
            pager.step = 0;
        }
    }
    if (shown) {
        pager.fill_window(last);
        pager.fill_band();
        if (saved) gfx_screen_restore();
    }
    return 0;
}
