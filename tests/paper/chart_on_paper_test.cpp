// A printed chart panel through each printer stream and onto paper: one dot of the panel must land where the
// commands put it, in inches from the sheet's corner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "charts/print/panel_bitmap.h"
#include "charts/print/printer_backends.h"
#include "common/device/device.h"
#include "common/settings/settings.h"
#include "platform/paper/paper.h"
#include "tests/support/harness.h"

namespace {

struct Spot {
    double x, y;  // the dot's top left corner, inches
};

// The top left corner of the first raster cell holding a dot.
bool first_dot(const Sheet& s, Spot& spot) {
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (s.dot_at(x, y)) {
                spot = {static_cast<double>(x) / s.dpi_x, static_cast<double>(y) / s.dpi_y};
                return true;
            }
    return false;
}

}  // namespace

TEST(ChartOnPaper, APanelDotLandsWhereEachPrinterPutsIt) {
    // Column 100, dot row 21: byte row 2 (the third band), bit position 5.
    const int column = 100, band = 2, pin = 4;
    const struct {
        const char* code;
        Spot spot;
    } cases[] = {
        // 9-pin: bands at the 7/72 inch spacing of the chart start, pins 1/72 apart, columns 1/60 inch, from the
        // top of form 1/6 inch down and a quarter inch in.
        {"OTH", {0.25 + column / 60.0, 1.0 / 6 + band * 7.0 / 72 + pin / 72.0}},
        // 24-pin: bands at 6/60 inch, each dot three pins of 1/180 inch.
        {"P24", {0.25 + column / 60.0, 1.0 / 6 + band * 6.0 / 60 + pin * 3 / 180.0}},
        // HP: raster lines of 1/75 inch from the cursor, which the reset left on row 0 of the default half-inch top
        // margin (its baseline 3/4 of a sixth of an inch lower); column 15 of the logical page, a quarter inch in.
        {"HPL", {0.25 + 1.5 + column / 75.0, 0.5 + 0.125 + (band * 8 + pin) / 75.0}},
        {"HPD", {0.25 + 1.5 + column / 75.0, 0.5 + 0.125 + (band * 8 + pin) / 75.0}},
    };
    for (const auto& c : cases) {
        TestMachine m;
        std::strcpy(settings.printer, c.code);
        PanelBitmap b;
        b.cell(column, band) = static_cast<uint16_t>(128 >> pin);
        pchart_printer_start();
        pchart_send_rows(b, 11, 3);
        prn_send_ff();
        pchart_printer_end();
        const std::vector<uint8_t>& bytes = m.printed();
        const Printout p = paper_print(bytes);
        std::strcpy(settings.printer, "OTH");
        ASSERT_EQ(p.sheet_count(), 1) << c.code;
        Spot got{};
        ASSERT_TRUE(first_dot(p.sheets.at(0), got)) << c.code;
        const Sheet& s = p.sheets.at(0);
        EXPECT_NEAR(got.x, c.spot.x, 1.0 / s.dpi_x) << c.code;
        EXPECT_NEAR(got.y, c.spot.y, 1.0 / s.dpi_y) << c.code;
    }
}
