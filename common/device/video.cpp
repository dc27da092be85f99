// Text output, cursor, scrolling and rectangle copies through the video BIOS, on the active display page.
#include <algorithm>
#include <cstring>

#include "common/device/device.h"
#include "platform/pc/memory_map.h"

namespace {

IntRegs video(int ah, int al = 0) {
    // The block starts zeroed, so callers fill in just the registers their function reads.
    IntRegs r{};
    r.ah = static_cast<int16_t>(ah);
    r.al = static_cast<int16_t>(al);
    return r;
}

// Each call asks the BIOS again, so loops fetch the page once and keep it.
int active_page() {
    int mode, cols, page;
    scr_get_mode(mode, cols, page);
    return page;
}

int current_bios_mode() {
    int mode, cols, page;
    scr_get_mode(mode, cols, page);
    // Bit 7 can be set to mark a mode set without clearing memory; masked off, 0x83 compares as
    // mode 3.
    return mode & 0x7F;
}

bool graphics_cga_mode() {
    const int m = current_bios_mode();
    return m >= 4 && m <= 6;
}

}  // namespace

uint8_t scr_attribute(int fg, int bg) {
    // The background keeps three bits because bit 7 of the attribute is the blink flag. Foreground
    // 14 on background 1 gives 0x1E, and foreground 30 on 1 gives 0x9E, the same colours blinking.
    const int background = (bg * 16) & 0x70;
    if (fg < 16) return static_cast<uint8_t>(background | (fg & 0x0F));
    return static_cast<uint8_t>(0x80 | background | (fg & 0x0F));
}

void scr_set_video_mode(int bios_mode) {
    IntRegs r = video(0x00, bios_mode);
    sys_interrupt(0x10, r, r);
    sys_mode_set_hook();
}

int scr_set_screen_mode(int screen_mode, int palette, int background) {
    // Screen modes 0, 1 and 2 become BIOS modes 3, 4 and 6; any other number is passed on as a
    // BIOS mode.
    const int bios_mode = screen_mode == 0 ? 3 : screen_mode == 1 ? 4 : screen_mode == 2 ? 6 : screen_mode;
    scr_set_video_mode(bios_mode);
    // The two-colour mode gets neither a background nor a palette.
    if (bios_mode == 6) return 0;
    IntRegs r = video(0x0B);
    // Function 0Bh does two jobs chosen by BH: 0 sets the background colour, 1 the palette. Just
    // the second call's result is returned.
    r.bh = 0, r.bl = static_cast<int16_t>(background);
    sys_interrupt(0x10, r, r);
    r = video(0x0B);
    r.bh = 1, r.bl = static_cast<int16_t>(palette);
    return sys_interrupt(0x10, r, r);
}

void scr_get_mode(int& mode, int& columns, int& page) {
    IntRegs r = video(0x0F);
    sys_interrupt(0x10, r, r);
    // The register fields are 16 bits wide, so the masks keep the byte values free of sign
    // extension.
    mode = r.al & 0xFF;
    columns = r.ah & 0xFF;
    page = r.bh & 0xFF;
}

int scr_columns() {
    int mode, cols, page;
    scr_get_mode(mode, cols, page);
    return cols;
}

void scr_set_cursor(int row, int col) {
    IntRegs r = video(0x02);
    r.bh = static_cast<int16_t>(active_page());
    r.dh = static_cast<int16_t>(row), r.dl = static_cast<int16_t>(col);
    sys_interrupt(0x10, r, r);
}

void scr_get_cursor(int& row, int& col) {
    IntRegs r = video(0x03);
    r.bh = static_cast<int16_t>(active_page());
    sys_interrupt(0x10, r, r);
    row = r.dh & 0xFF;
    col = r.dl & 0xFF;
}

void scr_cursor_right() {
    int row, col;
    scr_get_cursor(row, col);
    // There is no check at the right edge: the column may step past the end of the row, and it
    // does not wrap.
    scr_set_cursor(row, col + 1);
}

int scr_cursor_left() {
    int row, col;
    scr_get_cursor(row, col);
    if (col == 0) return -1;
    scr_set_cursor(row, col - 1);
    return 0;
}

int scr_cursor_shape(int hide, int start_line, int end_line) {
    if (start_line < 0 || start_line > 13 || end_line < 0 || end_line > 13) return -1;
    if (sys_colour_adapter() && start_line == 12 && end_line == 13) start_line = 6, end_line = 7;
    IntRegs r = video(0x01);
    // Bit 5 of the start line switches the cursor off.
    r.ch = static_cast<int16_t>(hide ? (start_line | 0x20) : (start_line & 0x0F));
    r.cl = static_cast<int16_t>(end_line);
    return sys_interrupt(0x10, r, r);
}

void scr_put_cells(int count, char ch, int fg, int bg) {
    IntRegs r = video(0x09, static_cast<unsigned char>(ch));
    r.bh = static_cast<int16_t>(active_page());
    r.bl = scr_attribute(fg, bg);
    regs_set_cx(r, static_cast<uint16_t>(count));
    sys_interrupt(0x10, r, r);
}

void scr_put_chars(int count, char ch) {
    // Function 0Ah writes characters and, in text modes, leaves the attributes already on the
    // screen, unlike 09h in scr_put_cells.
    IntRegs r = video(0x0A, static_cast<unsigned char>(ch));
    r.bh = static_cast<int16_t>(active_page());
    regs_set_cx(r, static_cast<uint16_t>(count));
    sys_interrupt(0x10, r, r);
}

void scr_put_text(const char* text, int fg, int bg) {
    if (!*text) return;
    // Function 09h leaves the cursor where it is, so the cursor is read once and moved after each character.
    IntRegs r = video(0x03);
    r.bh = static_cast<int16_t>(active_page());
    // The page is kept apart because r is rebuilt for every BIOS call in the loop.
    const int16_t page = r.bh;
    sys_interrupt(0x10, r, r);
    const int row = r.dh & 0xFF;
    int col = r.dl & 0xFF;
    const int16_t attribute = scr_attribute(fg, bg);
    for (const char* p = text; *p; ++p) {
        // Function 09h draws control codes as glyphs, so a newline in the text does not start a
        // new row.
        r = video(0x09, static_cast<unsigned char>(*p));
        r.bh = page;
        r.bl = attribute;
        regs_set_cx(r, 1);
        sys_interrupt(0x10, r, r);
        r = video(0x02);
        r.bh = page;
        r.dh = static_cast<int16_t>(row), r.dl = static_cast<int16_t>(++col);
        sys_interrupt(0x10, r, r);
    }
}

int scr_print_at(int row, int col, int fg, int bg, const char* text) {
    scr_set_cursor(row, col);
    scr_put_text(text, fg, bg);
    return 0;
}

int scr_print_centred(const char* text, int fg, int bg) {
    const int length = static_cast<int>(std::strlen(text));
    if (length == 0) return -1;
    int row, col;
    scr_get_cursor(row, col);
    // An odd remainder goes to the right: 21 characters on 80 columns start at column 29.
    scr_set_cursor(row, (scr_columns() - length) / 2);
    scr_put_text(text, fg, bg);
    return 0;
}

int scr_clear() {
    // A scroll by 0 lines blanks the whole window, here rows 0 to 24 in attribute 07h, light grey
    // on black.
    IntRegs r = video(0x06, 0);
    r.bh = 0x07;
    r.ch = 0, r.cl = 0, r.dh = 24, r.dl = static_cast<int16_t>(scr_columns() - 1);
    sys_interrupt(0x10, r, r);
    scr_set_cursor(0, 0);
    return 0;
}

int scr_clear_colour(int fg, int bg) {
    if (graphics_cga_mode()) {
        // Setting the current mode again makes the BIOS clear the graphics screen; fg and bg play
        // no part in this branch.
        scr_set_video_mode(current_bios_mode());
    } else {
        IntRegs r = video(0x06, 0);
        // This follows the blink rule of scr_attribute but does not cut bg to three bits, so a bg
        // of 8 or more reaches the blink bit.
        r.bh = static_cast<int16_t>(fg <= 15 ? fg + bg * 16 : ((fg - 16 + bg * 16) | 0x80));
        r.ch = 0, r.cl = 0, r.dh = 24, r.dl = static_cast<int16_t>(scr_columns() - 1);
        sys_interrupt(0x10, r, r);
    }
    scr_set_cursor(0, 0);
    return 0;
}

int scr_scroll_window(int lines, int fg, int bg, int top, int left, int bottom, int right, int down) {
    const int width = scr_columns();
    // Zero lines is accepted and clears the window, and it is the one count a single-row window
    // takes. Lines may equal the window's height but not exceed it.
    if (lines < 0 || lines > bottom - top + 1 || top < 0 || bottom > 24 || bottom < top || left < 0 || left > 79 ||
        left >= width || right >= width || right < left || (top == bottom && lines != 0))
        return -1;
    IntRegs r = video(down ? 0x07 : 0x06, lines);
    r.bh = static_cast<int16_t>((fg <= 15 ? fg + bg * 16 : ((fg - 16 + bg * 16) | 0x80)) & 0xFF);
    r.ch = static_cast<int16_t>(top), r.cl = static_cast<int16_t>(left);
    r.dh = static_cast<int16_t>(bottom), r.dl = static_cast<int16_t>(right);
    sys_interrupt(0x10, r, r);
    return 0;
}

namespace {

void set_cursor_on(int16_t page, int row, int col) {
    IntRegs r = video(0x02);
    r.bh = page;
    r.dh = static_cast<int16_t>(row), r.dl = static_cast<int16_t>(col);
    sys_interrupt(0x10, r, r);
}

void put_blanks_on(int16_t page, int count) {
    IntRegs r = video(0x0A, ' ');
    r.bh = page;
    regs_set_cx(r, static_cast<uint16_t>(count));
    sys_interrupt(0x10, r, r);
}

}  // namespace

// Blanks count cells forward from row and col, or backward for a negative count, starting with the
// given cell and keeping the attributes. Returns the number blanked, which falls short when the
// screen ends first: 20 cells from row 24, column 70 of 80 return 10. A bad row gives -1, a bad
// column -2.
int scr_blank_cells(int row, int col, int count) {
    int mode, columns, page_number;
    scr_get_mode(mode, columns, page_number);
    const int width = (mode & 0x7F) <= 1 ? 40 : 80;
    if (row < 0 || row > 24) return -1;
    if (col < 0 || col >= width) return -2;
    const auto page = static_cast<int16_t>(page_number);
    // The cells of one row go out as one run; a run ends at the row's edge, where the blanking wraps.
    int done = 0;
    const int total = count >= 0 ? count : -count;
    while (done < total) {
        const int left = total - done;
        if (count >= 0) {
            // With 80 columns, 20 cells from row 5, column 70 go out as 10 there and 10 on row 6,
            // leaving the cursor at row 6, column 10.
            const int run = std::min(left, width - col);
            set_cursor_on(page, row, col);
            put_blanks_on(page, run);
            done += run;
            col += run;
            // A column still inside the row means the count is used up; a run that reaches the
            // edge moves on to the next row even when nothing is left.
            if (col < width) break;
            if (row == 24) break;  // the cursor stays behind the last cell, off the row
            col = 0, ++row;
        } else {
            const int run = std::min(left, col + 1);
            // The BIOS writes rightward, so a backward run starts at its leftmost cell. With 80
            // columns, -10 from row 5, column 3 blanks columns 0 to 3, then 74 to 79 of row 4, and
            // leaves the cursor at column 73.
            set_cursor_on(page, row, col - run + 1);
            put_blanks_on(page, run);
            done += run;
            col -= run;
            if (col >= 0) break;
            if (row == 0) break;
            col = width - 1, --row;
        }
    }
    set_cursor_on(page, row, col);
    return done;
}

// The copies are immediate: the retrace timing of a CGA has no counterpart here.
void scr_read_video(int cells, int offset, void* destination) {
    auto* out = static_cast<unsigned char*>(destination);
    const uint16_t seg = pc_text_segment();
    // A cell is two bytes, character then attribute, while offset counts bytes from the start of
    // the text segment. The destination needs cells x 2 bytes.
    for (int i = 0; i < cells * 2; ++i) out[i] = pc_peek(seg, static_cast<uint16_t>(offset + i));
}

void scr_write_video(int cells, int offset, const void* source) {
    const auto* in = static_cast<const unsigned char*>(source);
    const uint16_t seg = pc_text_segment();
    for (int i = 0; i < cells * 2; ++i) pc_poke(seg, static_cast<uint16_t>(offset + i), in[i]);
}

namespace {

// Copies a rectangle between video memory and a buffer packed row after row, without gaps, so a
// restore must use the corners of its save. Returns -1 in CGA graphics modes, 0 for full-width
// rectangles and the bottom row otherwise; callers should test for -1, not for 0.
int copy_rect(int top, int left, int bottom, int right, unsigned char* buffer, bool save) {
    if (graphics_cga_mode()) return -1;
    const int cols = scr_columns();
    // Display pages are taken as 4096 bytes apart, room for the 4000 bytes of 80 by 25 cells.
    const int page_base = active_page() * 4096;
    const int width = right - left + 1;
    // Full-width rows lie next to each other in video memory, so one copy does: rows 2 to 4 of 80
    // columns are 240 cells from offset 320 on page 0.
    if (left == 0 && right == cols - 1) {
        const int offset = top * cols * 2 + page_base;
        const int cells = (bottom - top + 1) * cols;
        if (save)
            scr_read_video(cells, offset, buffer);
        else
            scr_write_video(cells, offset, buffer);
        return 0;
    }
    for (int r = top; r <= bottom; ++r) {
        const int offset = (left + r * cols) * 2 + page_base;
        if (save)
            scr_read_video(width, offset, buffer);
        else
            scr_write_video(width, offset, buffer);
        // The buffer moves on by the rectangle's own width, not the screen's, which keeps the rows
        // packed.
        buffer += width * 2;
    }
    return bottom;
}

}  // namespace

int scr_save_rect(int top, int left, int bottom, int right, void* saved) {
    return copy_rect(top, left, bottom, right, static_cast<unsigned char*>(saved), true);
}

int scr_restore_rect(int top, int left, int bottom, int right, const void* saved) {
    // Casting const away is sound because copy_rect just reads the buffer when save is false.
    return copy_rect(top, left, bottom, right, const_cast<unsigned char*>(static_cast<const unsigned char*>(saved)),
                     false);
}
