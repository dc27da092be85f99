// The dot-matrix printers' commands. The head prints at a position on the paper, which runs on from sheet to sheet
// as a continuous form: the top pin's place is an offset from the top of the first sheet. Commands that change
// nothing on paper are read with their parameters and skipped.
#include "platform/paper/epson.h"

#include <algorithm>
#include <cmath>

#include "platform/paper/charsets.h"

namespace {

constexpr double left_edge = 0.25;       // the first column's distance from the sheet's left edge
constexpr double top_of_form = 1.0 / 6;  // the top pin's place below the top of a form
constexpr double baseline_drop = 7.0 / 72;
// A character is as tall as the head's matrix, 9 pins of 1/72 inch or 24 of 1/180, so that two lines at the
// 7/72 inch spacing of the charts stand one above the other as on the printer rather than through each other.
constexpr double nine_pin_text_size = 9.0;         // points
constexpr double twenty_four_pin_text_size = 9.6;  // points

struct Head {
    bool pins24 = false;
    double x = 0;                // inches from the left margin
    double paper = top_of_form;  // the top pin, in inches from the top of sheet 0
    double line_spacing = 1.0 / 6;
    double form_length = sheet_height;
    int pitch = 10;  // 10, 12 or 15 characters an inch before condensing and widening
    bool condensed = false, wide_line = false, wide = false;
    bool bold = false, italic = false, underline = false;
    double left_margin = 0;
    double form_start = 0;  // where the current form begins on the paper
};

struct Reader {
    std::span<const uint8_t> bytes;
    size_t at = 0;
    bool more() const { return at < bytes.size(); }
    int next() { return more() ? bytes[at++] : 0; }  // a parameter cut off by the end of the file counts as 0
    int word() {
        const int lo = next(), hi = next();
        return lo + 256 * hi;
    }
    void skip(size_t n) { at = std::min(bytes.size(), at + n); }
};

double advance(const Head& h) {
    double cpi = h.pitch;
    if (h.condensed && h.pitch == 10) cpi = h.pins24 ? 17.14 : 17.16;
    if (h.condensed && h.pitch == 12 && h.pins24) cpi = 20;
    if (h.wide || h.wide_line) cpi /= 2;
    return 1.0 / cpi;
}

// The sheet and the place on it of a point of the continuous paper.
int sheet_of(double paper) {
    return static_cast<int>(std::floor(paper / sheet_height + 1e-9));
}

void print_char(Head& h, uint8_t byte, Printout& out) {
    const uint8_t code = paper_char_code(byte, Charset::pc437);
    const double step = advance(h);
    if (code) {
        const TextStyle style{.size = h.pins24 ? twenty_four_pin_text_size : nine_pin_text_size,
                              .advance = step,
                              .bold = h.bold,
                              .italic = h.italic,
                              .underline = h.underline};
        const int n = sheet_of(h.paper);
        out.glyph(n, left_edge + h.left_margin + h.x, h.paper + baseline_drop - n * sheet_height, code, style);
    }
    h.x += step;
}

// One dot of the head at a column, `pin` pins below the top one, each pin `pin_pitch` inches apart.
void print_dot(const Head& h, double x, double pin_offset, double w, double pin_pitch, Printout& out) {
    const double y = h.paper + pin_offset;
    const int n = sheet_of(y);
    out.dot(n, left_edge + h.left_margin + x, y - n * sheet_height, w, pin_pitch);
}

// Bit-image graphics: `columns` columns of `bytes_per_column` bytes at `dpi` across.
void print_graphics(Head& h, Reader& r, int columns, int bytes_per_column, double dpi, Printout& out) {
    // 8-dot images are 1/72 inch a dot on a 9-pin head and 1/60 on a 24-pin head; 24-dot images 1/180.
    const double pin_pitch = bytes_per_column == 3 ? 1.0 / 180 : h.pins24 ? 1.0 / 60 : 1.0 / 72;
    const double w = 1.0 / dpi;
    for (int c = 0; c < columns && r.more(); ++c) {
        for (int b = 0; b < bytes_per_column; ++b) {
            const int value = r.next();
            for (int bit = 0; bit < 8; ++bit)
                if (value & (128 >> bit)) print_dot(h, h.x + c * w, (b * 8 + bit) * pin_pitch, w, pin_pitch, out);
        }
    }
    h.x += columns * w;
}

// ESC "*" m: the density of each mode, and its dots a column.
bool bit_image_mode(int m, double& dpi, int& bytes_per_column) {
    switch (m) {
        case 0:
            dpi = 60, bytes_per_column = 1;
            return true;
        case 1:
        case 2:
            dpi = 120, bytes_per_column = 1;
            return true;
        case 3:
            dpi = 240, bytes_per_column = 1;
            return true;
        case 4:
            dpi = 80, bytes_per_column = 1;
            return true;
        case 5:
            dpi = 72, bytes_per_column = 1;
            return true;
        case 6:
            dpi = 90, bytes_per_column = 1;
            return true;
        case 7:
            dpi = 144, bytes_per_column = 1;
            return true;
        case 32:
            dpi = 60, bytes_per_column = 3;
            return true;
        case 33:
            dpi = 120, bytes_per_column = 3;
            return true;
        case 38:
            dpi = 90, bytes_per_column = 3;
            return true;
        case 39:
            dpi = 180, bytes_per_column = 3;
            return true;
        case 40:
            dpi = 360, bytes_per_column = 3;
            return true;
        default:
            return false;
    }
}

void line_feed(Head& h, double distance) {
    h.paper += distance;
    h.wide_line = false;
    // Past the end of the form the paper simply runs on: the next form begins a sheet later.
    while (h.paper >= h.form_start + h.form_length + top_of_form - 1e-9) h.form_start += h.form_length;
}

void form_feed(Head& h) {
    h.form_start += h.form_length;
    h.paper = h.form_start + top_of_form;
    h.x = 0;
    h.wide_line = false;
}

double vertical_unit(const Head& h) {
    return h.pins24 ? 1.0 / 180 : 1.0 / 216;
}

// Commands that leave no mark: how many parameter bytes follow them (ESC "G", "H", "O", "T", "8", "9", "<", "6",
// "7" and the unknown have none).
void skip_parameters(int command, Reader& r) {
    switch (command) {
        case 'N':
        case 'Q':
        case 'I':
        case 'R':
        case 'S':
        case 'U':
        case 'a':
        case 'j':
        case 'k':
        case 'p':
        case 'r':
        case 's':
        case 't':
        case 'w':
        case 'x':
        case ' ':
        case '%':
        case 'h':
        case 'i':
        case 'm':
        case 'q':
        case '/':
        case 25:
            r.skip(1);
            return;
        case 'e':
        case 'f':
        case '?':
        case 'c':
            r.skip(2);
            return;
        case ':':
        case 'X':
            r.skip(3);
            return;
        default:
            return;
    }
}

void escape(Head& h, Reader& r, Printout& out) {
    const int c = r.next();
    switch (c) {
        case '@': {
            const bool pins24 = h.pins24;
            const double paper = h.paper;
            const double form = h.form_start;
            h = Head{};
            h.pins24 = pins24, h.paper = paper, h.form_start = form;
            return;
        }
        case '0':
            h.line_spacing = 1.0 / 8;
            return;
        case '1':
            h.line_spacing = 7.0 / 72;
            return;
        case '2':
            h.line_spacing = 1.0 / 6;
            return;
        case '3':
            h.line_spacing = r.next() * vertical_unit(h);
            return;
        case 'A':
            h.line_spacing = r.next() / (h.pins24 ? 60.0 : 72.0);
            return;
        case 'J':
            line_feed(h, r.next() * vertical_unit(h));
            return;
        case 'K':
        case 'L':
        case 'Y':
        case 'Z': {
            const double dpi = c == 'K' ? 60 : c == 'Z' ? 240 : 120;
            print_graphics(h, r, r.word(), 1, dpi, out);
            return;
        }
        case '*': {
            const int m = r.next();
            const int columns = r.word();
            double dpi;
            int per;
            if (bit_image_mode(m, dpi, per)) {
                print_graphics(h, r, columns, per, dpi, out);
            } else {
                r.skip(columns);
            }
            return;
        }
        case '^': {  // 9-dot graphics: two bytes a column, the ninth pin in bit 7 of the second
            const int m = r.next();
            const int columns = r.word();
            const double w = m == 0 ? 1.0 / 60 : 1.0 / 120;
            for (int col = 0; col < columns && r.more(); ++col) {
                const int a = r.next(), b = r.next();
                for (int bit = 0; bit < 8; ++bit)
                    if (a & (128 >> bit)) print_dot(h, h.x + col * w, bit / 72.0, w, 1.0 / 72, out);
                if (b & 128) print_dot(h, h.x + col * w, 8 / 72.0, w, 1.0 / 72, out);
            }
            h.x += columns * w;
            return;
        }
        case 15:
            h.condensed = true;
            return;
        case 14:
            h.wide_line = true;
            return;
        case 'P':
            h.pitch = 10;
            return;
        case 'M':
            h.pitch = 12;
            return;
        case 'g':
            h.pitch = 15;
            return;
        case 'W': {
            const int n = r.next();
            h.wide = n == 1 || n == '1';
            return;
        }
        case 'E':
            h.bold = true;
            return;
        case 'F':
            h.bold = false;
            return;
        case '4':
            h.italic = true;
            return;
        case '5':
            h.italic = false;
            return;
        case '-': {
            const int n = r.next();
            h.underline = n == 1 || n == '1';
            return;
        }
        case '!': {
            const int n = r.next();
            h.pitch = n & 1 ? 12 : 10;
            h.condensed = n & 4;
            h.bold = n & 8;
            h.wide = n & 32;
            h.italic = n & 64;
            h.underline = n & 128;
            return;
        }
        case 'C': {
            const int n = r.next();
            if (n == 0) {
                h.form_length = r.next();
            } else if (n > 0) {
                h.form_length = n * h.line_spacing;
            }
            if (h.form_length <= 0 || h.form_length > sheet_height) h.form_length = sheet_height;
            return;
        }
        case 'l':
            h.left_margin = r.next() * advance(h);
            return;
        case '$':
            h.x = r.word() / 60.0;
            return;
        case '\\': {
            const int n = static_cast<int16_t>(r.word());
            h.x = std::max(0.0, h.x + n / (h.pins24 ? 180.0 : 120.0));
            return;
        }
        case 'D':
        case 'B':  // tab stops, ended by 0
            while (r.more() && r.next() != 0) {
            }
            return;
        case '(': {  // extended commands: a two-byte length and that many parameter bytes
            r.next();
            r.skip(r.word());
            return;
        }
        case '&': {  // a download character definition: skipped whole
            r.next();
            const int first = r.next(), last = r.next();
            for (int ch = first; ch <= last && r.more(); ++ch) {
                r.next();  // attribute (9-pin) or left space (24-pin)
                if (h.pins24) {
                    const int width = r.next();
                    r.next();
                    r.skip(static_cast<size_t>(std::max(width, 0)) * 3);
                } else {
                    r.skip(11);
                }
            }
            return;
        }
        case '+':  // 360ths of an inch on the 24-pin printer
            h.line_spacing = r.next() / 360.0;
            return;
        case 'b':  // channel tabs: the channel, then stops ended by 0
            r.next();
            while (r.more() && r.next() != 0) {
            }
            return;
        default:
            skip_parameters(c, r);
            return;
    }
}

}  // namespace

void paper_print_epson(std::span<const uint8_t> bytes, bool pins24, Printout& out) {
    Head h;
    h.pins24 = pins24;
    Reader r{bytes};
    while (r.more()) {
        const int b = r.next();
        switch (b) {
            case 27:
                escape(h, r, out);
                break;
            case 13:
                h.x = 0;
                break;
            case 10:
                line_feed(h, h.line_spacing);
                break;
            case 11:
                line_feed(h, h.line_spacing);
                h.x = 0;
                break;
            case 12:
                form_feed(h);
                break;
            case 15:
                h.condensed = true;
                break;
            case 18:
                h.condensed = false;
                break;
            case 14:
                h.wide_line = true;
                break;
            case 20:
                h.wide_line = false;
                break;
            case 8:
                h.x = std::max(0.0, h.x - advance(h));
                break;
            case 9: {
                const double tab = 8 * advance(h);
                h.x = (std::floor(h.x / tab + 1e-9) + 1) * tab;
                break;
            }
            default:
                if (b >= 32 && b != 127) print_char(h, static_cast<uint8_t>(b), out);
                break;
        }
    }
}
