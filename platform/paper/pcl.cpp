// The PCL commands of the HP printers. A command is ESC, a parameterised character, an optional group character,
// then values each ended by a parameter character: lower case continues the command, upper case ends it. Commands
// that change nothing on paper are read and skipped. The logical page of a portrait letter sheet begins a quarter
// inch from its left edge; rows and vertical positions count from the top margin.
#include "platform/paper/pcl.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/paper/charsets.h"

namespace {

// Reads the stream byte by byte and turns it into dots and glyphs on the numbered sheets of a
// printout. Characters and control codes act on the cursor directly. An ESC gathers a family, a
// group and values, and apply() carries out each value at once, so the earlier parts of a combined
// command already count for the later ones. All of it works on one state, and the sheet number
// goes up only in eject().
constexpr double logical_left = 0.25;
constexpr double bottom_margin = 0.5;

// hmi is the width of a column and vmi the height of a row, in inches. The left margin stays in
// columns, so a later change of hmi moves it, whereas the top margin is turned into inches when it
// is set.
struct Pcl {
    Printout* out = nullptr;
    int page = 0;
    double x = logical_left, y = 0;  // inches on the sheet; y is the text baseline and the raster's top
    double hmi = 0.1, vmi = 1.0 / 6;
    double top_margin = 0.5, text_length = 0;
    bool perf_skip = true;
    double left_margin = 0;  // columns
    double point = 12;
    bool bold = false, italic = false, underline = false;
    int line_termination = 0;
    int resolution = 75;
    bool raster = false;
    double raster_left = 0, raster_y = 0;
    int compression = 0;
    std::vector<uint8_t> seed;
    double rect_w = 0, rect_h = 0;
    std::vector<std::pair<double, double>> cursor_stack;

    // A baseline lies three quarters down its row: with a margin of 0.5 and rows of 1/6 inch, row
    // 0 has it at 0.5 + 0.125 = 0.625 inches.
    double row_y(double row) const { return top_margin + row * vmi + 0.75 * vmi; }
    double left() const { return logical_left + left_margin * hmi; }
    // By default 11 - 0.5 - 0.5 = 10 inches, or 60 rows; at least one row, however large the top
    // margin.
    void default_text_length() { text_length = std::max(vmi, sheet_height - top_margin - bottom_margin); }
};

struct Reader {
    std::span<const uint8_t> bytes;
    size_t at = 0;
    bool more() const { return at < bytes.size(); }
    // -1 marks the end, a value no byte has, so the range tests in escape() fail by themselves.
    int peek() const { return more() ? bytes[at] : -1; }
    int next() { return more() ? bytes[at++] : -1; }
};

// The printout and the sheet number outlive a reset; the rest, cursor stack and seed row included,
// returns to the defaults.
void reset(Pcl& p) {
    Printout* out = p.out;
    const int page = p.page;
    p = Pcl{};
    p.out = out;
    p.page = page;
    p.default_text_length();
    p.y = p.row_y(0);
}

// Goes to a new sheet only if the current one has marks, so repeated form feeds give no blank
// pages. The count is asked first because sheet() creates a sheet it does not find. The cursor
// goes to the first row either way.
void eject(Pcl& p) {
    if (p.out->sheets.count(p.page) && !p.out->sheet(p.page).blank()) ++p.page;
    p.x = p.left();
    p.y = p.row_y(0);
    p.raster = false;
}

// A vertical move by line feed: past the text area (with perforation skip) or the sheet, the page is ejected.
void move_down(Pcl& p, double distance) {
    p.y += distance;
    // With the defaults the limit is 10.5 inches: row 59 has its baseline at 10.46 and fits, row
    // 60 at 10.63 ejects. The 1e-9 absorbs the rounding of many added line heights.
    if ((p.perf_skip && p.y > p.top_margin + p.text_length + 1e-9) || p.y > sheet_height) eject(p);
}

void print_char(Pcl& p, uint8_t byte) {
    const uint8_t code = paper_char_code(byte, Charset::roman8);
    // A byte without a character leaves no mark and does not move the cursor.
    if (!code) return;
    const TextStyle style{
        .size = p.point, .advance = p.hmi, .bold = p.bold, .italic = p.italic, .underline = p.underline};
    p.out->glyph(p.page, p.x, p.y, code, style);
    p.x += p.hmi;
}

// The emptied seed keeps the first delta row of a picture from building on the last row of the one
// before.
void start_raster(Pcl& p, bool at_cursor) {
    p.raster = true;
    p.raster_left = at_cursor ? p.x : logical_left;
    p.raster_y = p.y;
    p.seed.clear();
}

// One raster row, unpacked by the compression method in force.
std::vector<uint8_t> unpack_row(Pcl& p, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> row;
    switch (p.compression) {
        case 1:  // run-length: count - 1, byte
            // The pair 2, 255 gives three bytes of 255; a last byte without its partner is
            // ignored.
            for (size_t i = 0; i + 1 < data.size(); i += 2) row.insert(row.end(), data[i] + 1u, data[i + 1]);
            break;
        case 2:  // TIFF packbits
            for (size_t i = 0; i < data.size();) {
                // The sign picks the case: 0 to 127 copies the next n + 1 bytes, -1 to -127
                // repeats one byte 1 - n times, -128 does nothing. 0xFE 0x55 has n = -2 and gives
                // three bytes of 0x55.
                const auto n = static_cast<int8_t>(data[i++]);
                if (n >= 0) {
                    for (int k = 0; k <= n && i < data.size(); ++k) row.push_back(data[i++]);
                } else if (n != -128 && i < data.size()) {
                    row.insert(row.end(), 1 - n, data[i++]);
                }
            }
            break;
        case 3: {  // delta row: changes to the row before
            // Bytes that no command touches stay as they were, so a row without data repeats the
            // one above.
            row = p.seed;
            size_t at = 0;
            for (size_t i = 0; i < data.size();) {
                const int command = data[i++];
                // The top three bits hold the number of bytes to replace, less one, and the low
                // five the bytes to skip first: 0x21 skips one and replaces two.
                const int count = (command >> 5) + 1;
                int offset = command & 31;
                // An offset of 31 goes on in the following bytes, up to and including the first
                // that is not 255: 31, 255 and 2 make 288.
                if (offset == 31)
                    while (i < data.size()) {
                        offset += data[i];
                        if (data[i++] != 255) break;
                    }
                at += offset;
                for (int k = 0; k < count && i < data.size(); ++k, ++at) {
                    if (row.size() <= at) row.resize(at + 1, 0);
                    row[at] = data[i++];
                }
            }
            break;
        }
        default:
            row = data;
    }
    // Kept whatever the method, so that a delta row can follow a row packed in another way.
    p.seed = row;
    return row;
}

void raster_row(Pcl& p, const std::vector<uint8_t>& data) {
    if (!p.raster) start_raster(p, true);
    const std::vector<uint8_t> row = unpack_row(p, data);
    const double size = 1.0 / p.resolution;
    // The top bit is the leftmost dot: bit 3 of byte 1 is dot 11, which at 75 dots an inch lies 11
    // / 75 = 0.147 inches from the raster's left edge.
    for (size_t i = 0; i < row.size(); ++i)
        for (int bit = 0; bit < 8; ++bit)
            if (row[i] & (128 >> bit)) p.out->dot(p.page, p.raster_left + (i * 8 + bit) * size, p.raster_y, size, size);
    p.raster_y += size;
    // Even an empty row moves the cursor down, so text after a picture starts from its lower edge.
    p.y = p.raster_y;
}

std::vector<uint8_t> take(Reader& r, long n) {
    std::vector<uint8_t> data;
    for (long i = 0; i < n && r.more(); ++i) data.push_back(static_cast<uint8_t>(r.next()));
    return data;
}

// Packs a command into one number that can be a case label. Each character has eight bits to
// itself; a group of 0 means the command has none.
constexpr int key(int family, int group, int parameter) {
    return (family << 16) | (group << 8) | parameter;
}

// One value of a parameterised command with the parameter character (upper case) that follows it.
void apply(Pcl& p, Reader& r, int family, int group, const std::string& text, int parameter) {
    const double v = text.empty() || text == "+" || text == "-" ? 0 : std::atof(text.c_str());
    // The sign alone makes a move relative: with default spacing "+2" rows go down 1/3 inch, while
    // "2" goes to 0.5 + 2/6 + 0.125 = 0.958 inches.
    const bool relative = !text.empty() && (text[0] == '+' || text[0] == '-');
    if (parameter == 'W') {  // data follows
        // Taken off the stream even for commands that are not known, or their data would be read
        // as text and commands.
        std::vector<uint8_t> data = take(r, std::lround(std::max(0.0, v)));
        if (family == '*' && group == 'b') raster_row(p, data);
        if (family == '&' && group == 'p')
            for (uint8_t b : data) print_char(p, b);
        return;
    }
    switch (key(family, group, parameter)) {
        case key('&', 'l', 'D'):
            if (v > 0) p.vmi = 1.0 / v;
            break;
        case key('&', 'l', 'C'):
            p.vmi = v / 48;
            break;
        case key('&', 'l', 'E'):
            // Counted in rows of the present height, so the line spacing has to be set before it.
            // The text length is worked out anew, so a length of its own has to come after.
            p.top_margin = v * p.vmi;
            p.default_text_length();
            break;
        case key('&', 'l', 'F'):
            if (v > 0) p.text_length = v * p.vmi;
            break;
        case key('&', 'l', 'L'):
            p.perf_skip = v != 0;
            break;
        case key('&', 'l', 'H'):
            if (v == 0) eject(p);
            break;
        case key('&', 'k', 'H'):
            p.hmi = v / 120;
            break;
        case key('&', 'k', 'S'):
            p.hmi = v == 2 ? 1 / 16.67 : v == 4 ? 1.0 / 12 : 0.1;
            break;
        case key('&', 'k', 'G'):
            p.line_termination = static_cast<int>(v);
            break;
        case key('&', 'a', 'R'):
            p.y = relative ? p.y + v * p.vmi : p.row_y(v);
            break;
        case key('&', 'a', 'C'):
            // Absolute columns count from the edge of the logical page, not from the left margin.
            p.x = relative ? p.x + v * p.hmi : logical_left + v * p.hmi;
            break;
        case key('&', 'a', 'H'):
            p.x = relative ? p.x + v / 720 : logical_left + v / 720;
            break;
        case key('&', 'a', 'V'):
            p.y = relative ? p.y + v / 720 : p.top_margin + v / 720;
            break;
        case key('&', 'a', 'L'):
            p.left_margin = v;
            break;
        case key('*', 'p', 'X'):
            p.x = relative ? p.x + v / 300 : logical_left + v / 300;
            break;
        case key('*', 'p', 'Y'):
            p.y = relative ? p.y + v / 300 : p.top_margin + v / 300;
            break;
        case key('&', 'd', 'D'):
            p.underline = true;
            break;
        case key('&', 'd', '@'):
            p.underline = false;
            break;
        case key('&', 'f', 'S'):
            if (v == 0) p.cursor_stack.emplace_back(p.x, p.y);
            // Popping an empty stack leaves the cursor where it is.
            if (v == 1 && !p.cursor_stack.empty()) {
                std::tie(p.x, p.y) = p.cursor_stack.back();
                p.cursor_stack.pop_back();
            }
            break;
        case key('(', 's', 'H'):
            if (v > 0) p.hmi = 1.0 / v;
            break;
        case key('(', 's', 'V'):
            if (v > 0) p.point = v;
            break;
        case key('(', 's', 'B'):
            p.bold = v > 0;
            break;
        case key('(', 's', 'S'):
            p.italic = v == 1;
            break;
        case key('*', 't', 'R'):
            if (v > 0) p.resolution = static_cast<int>(v);
            break;
        case key('*', 'r', 'A'):
            start_raster(p, v == 1);
            break;
        case key('*', 'r', 'B'):
        case key('*', 'r', 'C'):
            // The cursor ends at the picture's left edge, just below its last row.
            if (p.raster) p.x = p.raster_left, p.y = p.raster_y;
            p.raster = false;
            break;
        case key('*', 'b', 'M'):
            p.compression = static_cast<int>(v);
            break;
        case key('*', 'b', 'Y'):
            p.raster_y += v / p.resolution;
            p.y = p.raster_y;
            break;
        case key('*', 'c', 'A'):
            p.rect_w = v / 300;
            break;
        case key('*', 'c', 'B'):
            p.rect_h = v / 300;
            break;
        case key('*', 'c', 'H'):
            p.rect_w = v / 720;
            break;
        case key('*', 'c', 'V'):
            p.rect_h = v / 720;
            break;
        case key('*', 'c', 'P'):
            // Only fill 0, solid, draws. The cursor is the top left corner and does not move.
            if (v == 0) p.out->dot(p.page, p.x, p.y, p.rect_w, p.rect_h);
            break;
        default:
            break;
    }
}

void escape(Pcl& p, Reader& r) {
    const int c = r.next();
    if (c < 33 || c > 47) {  // two-character commands
        if (c == 'E') {
            // In this order the marks made so far keep their sheet, and the reset carries the new
            // sheet number over.
            eject(p);
            reset(p);
        } else if (c == '=') {
            move_down(p, p.vmi / 2);
        } else if (c == '9') {
            p.left_margin = 0;
        }
        return;
    }
    int group = 0;
    if (r.peek() >= 96 && r.peek() <= 126) group = r.next();
    // ESC & l 6 d 3 E goes round twice with the same family and group: 6 with D makes rows of 1/6
    // inch, then 3 with E a top margin of 3/6 = 0.5 inches, and the upper case ends it.
    for (;;) {
        std::string text;
        while (r.more() &&
               (std::isdigit(r.peek()) || r.peek() == '.' || ((r.peek() == '+' || r.peek() == '-') && text.empty())))
            text += static_cast<char>(r.next());
        const int ch = r.next();
        if (ch >= 96 && ch <= 126) {
            apply(p, r, c, group, text, ch - 32);
        } else if (ch >= 64 && ch <= 94) {
            apply(p, r, c, group, text, ch);
            return;
        } else {
            return;  // not a command: dropped
        }
    }
}

}  // namespace

void paper_print_pcl(std::span<const uint8_t> bytes, Printout& out) {
    Pcl p;
    p.out = &out;
    reset(p);
    Reader r{bytes};
    while (r.more()) {
        const int b = r.next();
        switch (b) {
            case 27:
                escape(p, r);
                break;
            case 13:
                p.x = p.left();
                // Settings 1 and 3 add a line feed to a carriage return; 2 and 3 add a carriage
                // return to a line feed.
                if (p.line_termination == 1 || p.line_termination == 3) move_down(p, p.vmi);
                break;
            case 10:
                if (p.line_termination >= 2) p.x = p.left();
                move_down(p, p.vmi);
                break;
            case 12:
                eject(p);
                break;
            case 8:
                p.x = std::max(p.left(), p.x - p.hmi);
                break;
            case 9: {
                const double column = (p.x - logical_left) / p.hmi;
                // Stops are 8 columns apart: column 5 goes to 8, and column 8 to 16. The 1e-9
                // keeps a cursor that rounding left just short of a stop from being sent to that
                // same stop.
                p.x = logical_left + (std::floor(column / 8 + 1e-9) + 1) * 8 * p.hmi;
                break;
            }
            default:
                if (b >= 32) print_char(p, static_cast<uint8_t>(b));
                break;
        }
    }
}
