// The paper that comes out of a printer: letter-size sheets, each with its dots (a bilevel raster at the printer's
// finest resolution) and its text (runs of monospaced characters). The printer models mark them; the PDF writer
// turns them into pages.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

constexpr double sheet_width = 8.5;  // inches
constexpr double sheet_height = 11.0;

struct TextStyle {
    double size = 12.0;    // points
    double advance = 0.1;  // inches from one character to the next
    bool bold = false, italic = false, underline = false;
    bool operator==(const TextStyle&) const = default;
};

// Characters that follow one another at the style's advance on one baseline. Texts are in the PDF font's
// single-byte encoding.
struct TextRun {
    double x, baseline;  // inches from the sheet's top left corner
    TextStyle style;
    std::string text;
};

struct Sheet {
    int dpi_x = 0, dpi_y = 0, width = 0, height = 0, stride = 0;
    std::vector<uint8_t> dots;  // one bit a raster cell, 128 the leftmost, rows from the top
    std::vector<TextRun> texts;
    bool has_dots = false;

    bool blank() const { return !has_dots && texts.empty(); }
    bool dot_at(int x, int y) const { return dots[y * stride + x / 8] & (128 >> (x % 8)); }
};

// All sheets of one printout, by number from 0. A sheet exists once something is put on it or a later one.
struct Printout {
    std::string printer;  // what the output was made for, for the PDF's title
    int dpi_x = 300, dpi_y = 300;
    std::map<int, Sheet> sheets;

    Sheet& sheet(int number);
    // A dot w x h inches with its top left corner at x, y on a sheet; what falls outside the sheet is dropped.
    void dot(int number, double x, double y, double w, double h);
    // A blank goes into the run before it, if it follows it; it begins no run.
    void glyph(int number, double x, double baseline, uint8_t code, const TextStyle& style);
    // The sheets to print: 0 up to the last one that is not blank, and at least one.
    int sheet_count() const;
};
