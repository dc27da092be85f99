// The help viewer: opens and closes the program's help file and shows a numbered text in its window, a page of
// lines at a time.
#include <algorithm>
#include <cstring>

#include "common/dates/date_text.h"
#include "common/device/device.h"
#include "common/files/files.h"
#include "common/help/help.h"
#include "common/memory/memory.h"
#include "common/screen/screen.h"
#include "common/settings/settings.h"

HelpState help_state;

namespace {

constexpr char prompt_exit[] = "Press any key to exit help message.";
constexpr char prompt_first[] = "Press PgDn key to go to next page or any other key to exit.";
constexpr char prompt_middle[] = "Press PgDn key to go to next page or PgUp to go to previous page.";
constexpr char prompt_last[] = "Press PgUp key to go to previous page or any other key to exit.";

// A window that the screen cannot hold, or with no row or column for text, is not shown.
bool window_fits(const HelpPage& p) {
    return p.top >= 0 && p.bottom <= 24 && p.left >= 0 && p.right <= 79 && p.bottom - p.top >= 2 &&
           p.right - p.left >= 2 && p.frame >= 0 && p.frame <= 5;
}

void show_prompt(const char* text) {
    const int* colour = settings.colour;
    scr_print_at(24, (80 - static_cast<int>(std::strlen(text))) / 2, colour[218], colour[219], text);
}

// Waits for a key; with nobody at the keyboard for a minute at most (false when the minute ran out).
bool wait_key(int& extended, int& code) {
    if (help_unattended) {
        time_wait(0, 1, 0, 0);
        if (!kbd_key_waiting()) return false;
    }
    extended = kbd_read_key(code);
    return true;
}

void show_text(const HelpPage& page, const HelpText& text) {
    const int* colour = settings.colour;
    const int top = page.top + 1, bottom = page.bottom - 1, left = page.left + 1, right = page.right - 1;
    const int per_page = bottom - top + 1;
    // The directory's count, but never more lines than the text holds.
    const int line_count = std::min(page.line_count, static_cast<int>(text.lines.size()));
    const std::span<const HelpLine> lines(text.lines.data(), text.lines.size());

    scr_open_window(page.left, page.top, page.right, page.bottom, page.frame, colour[220], colour[221], colour[221],
                    page.title);
    help_show_lines(top, left, bottom, right, per_page, lines);
    scr_set_cursor(24, 0);
    scr_put_cells(80, ' ', colour[218], colour[219]);
    int extended = 0, code = 0;
    if (line_count <= per_page) {
        show_prompt(prompt_exit);
        wait_key(extended, code);
        return;
    }
    const int pages = (line_count + per_page - 1) / per_page;
    int shown = 0;
    show_prompt(prompt_first);
    while (wait_key(extended, code) && extended && (code == key::pgdn || code == key::pgup)) {
        if (code == key::pgdn && shown < pages - 1)
            ++shown;
        else if (code == key::pgup && shown > 0)
            --shown;
        else
            continue;
        help_show_lines(top, left, bottom, right, per_page, lines.subspan(shown * per_page));
        scr_set_cursor(24, 0);
        scr_put_cells(80, ' ', colour[218], colour[219]);
        show_prompt(shown == pages - 1 ? prompt_last : shown == 0 ? prompt_first : prompt_middle);
    }
}

void show_page(int number) {
    HelpText text;
    HelpPage page;
    page.number = number;
    if (help_find_page(help_state.handle, text, page) != 0 || !window_fits(page)) return;
    const int cells = (page.bottom - page.top + 1) * (page.right - page.left + 1);
    void* under = mem_malloc(cells * 2, 0);
    void* prompt_row = mem_malloc(160, 0);
    scr_save_rect(page.top, page.left, page.bottom, page.right, under);
    scr_save_rect(24, 0, 24, 79, prompt_row);
    show_text(page, text);
    scr_restore_rect(page.top, page.left, page.bottom, page.right, under);
    scr_restore_rect(24, 0, 24, 79, prompt_row);
    mem_free(prompt_row, 0);
    mem_free(under, 0);
}

}  // namespace

void help_name_file(const char* name) {
    std::strncpy(help_state.file_name, name ? name : "", sizeof help_state.file_name - 1);
    help_state.file_name[sizeof help_state.file_name - 1] = 0;
}

int help_show_page(int request) {
    if (request == 0) {
        const int handle = dos_open_file(help_state.file_name, dos_open::read_only | dos_open::binary);
        const int result = file_check_open(handle, help_state.file_name, 1);
        help_state.unavailable = result != 0;
        help_state.handle = result == 0 ? handle : -1;
        return result;
    }
    if (request < 0) {
        if (help_state.unavailable) return 0;
        help_state.unavailable = true;
        const int handle = help_state.handle;
        help_state.handle = -1;
        return file_close(handle);
    }
    if (help_state.unavailable) return request;
    show_page(request);
    return 0;
}

void help_show_lines(int top, int left, int bottom, int right, int count, std::span<const HelpLine> lines) {
    const int* colour = settings.colour;
    scr_scroll_window(0, colour[216], colour[217], top, left, bottom, right, 0);
    const int interior = right - left + 1;
    const int column = interior <= 2 ? left : left + 1;
    const int width = interior <= 2 ? interior : interior - 2;
    const int rows = std::min(count, bottom - top + 1);
    for (int i = 0; i < rows && i < static_cast<int>(lines.size()); ++i) {
        char shown[msg_file::max_line + 1] = {};
        // Nothing is written past the text area, whatever the file holds.
        std::strncpy(shown, lines[i].text, static_cast<size_t>(std::clamp(width, 0, msg_file::max_line)));
        scr_print_at(top + i, column, colour[216], colour[217], shown);
        if (lines[i].kind == HelpLineKind::last) break;
    }
}
