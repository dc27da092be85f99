// Marking sheets: dots into the raster, characters into text runs.
#include "platform/paper/sheets.h"

#include <algorithm>
#include <cmath>

Sheet& Printout::sheet(int number) {
    auto [it, made] = sheets.try_emplace(number);
    Sheet& s = it->second;
    if (made) {
        s.dpi_x = dpi_x;
        s.dpi_y = dpi_y;
        s.width = static_cast<int>(std::lround(sheet_width * dpi_x));
        s.height = static_cast<int>(std::lround(sheet_height * dpi_y));
        s.stride = (s.width + 7) / 8;
    }
    return s;
}

void Printout::dot(int number, double x, double y, double w, double h) {
    // Nothing that misses the sheet reaches the cell arithmetic, which needs values well inside int.
    if (!(x < sheet_width && y < sheet_height && x + w > 0 && y + h > 0 && w > 0 && h > 0)) return;
    if (x < 0) w += x, x = 0;
    if (y < 0) h += y, y = 0;
    w = std::min(w, sheet_width), h = std::min(h, sheet_height);
    Sheet& s = sheet(number);
    if (s.dots.empty()) s.dots.assign(static_cast<size_t>(s.stride) * s.height, 0);
    // Cells are counted from the corner: a dot covers the cells from the one its corner falls in up to the one
    // before its far edge, and at least one.
    const auto cell = [](double inches, int dpi) { return static_cast<int>(std::floor(inches * dpi + 1e-6)); };
    const int x0 = std::max(0, cell(x, s.dpi_x)), y0 = std::max(0, cell(y, s.dpi_y));
    const int x1 = std::min(s.width, std::max(x0 + 1, cell(x + w, s.dpi_x)));
    const int y1 = std::min(s.height, std::max(y0 + 1, cell(y + h, s.dpi_y)));
    for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1; ++col) s.dots[row * s.stride + col / 8] |= static_cast<uint8_t>(128 >> (col % 8));
    if (x0 < x1 && y0 < y1) s.has_dots = true;
}

void Printout::glyph(int number, double x, double baseline, uint8_t code, const TextStyle& style) {
    if (!(x >= 0 && x < sheet_width && baseline >= 0 && baseline <= sheet_height + 0.2)) return;
    Sheet& s = sheet(number);
    if (!s.texts.empty()) {
        TextRun& last = s.texts.back();
        const double next = last.x + static_cast<double>(last.text.size()) * last.style.advance;
        if (last.style == style && std::abs(last.baseline - baseline) < 1e-6 && std::abs(next - x) < 1e-6) {
            last.text += static_cast<char>(code);
            return;
        }
    }
    if (code == ' ') return;  // a blank only joins the words of a run
    s.texts.push_back({x, baseline, style, std::string(1, static_cast<char>(code))});
}

int Printout::sheet_count() const {
    int count = 1;
    for (const auto& [number, s] : sheets)
        if (!s.blank()) count = std::max(count, number + 1);
    return count;
}
