/*
 * Writes weekly and daily control files into a temporary folder and compares the control string in
 * force with the expected text, first for tickers and then for the market. A string starting with
 * 1 is in force, and the weekly one wins when both are. A missing file gives way to an existing
 * one that is on; if the existing one is off, the missing one's default applies.
 */
#include "data/control/chart_control.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/settings/settings.h"
#include "tests/support/harness.h"

namespace {

// The alternating Y and N differ from the defaults' six Ys, so a result shows whether the file or
// a default was used.
const std::string weekly_on = "1WYNYNYNYNYNNNNNNNNNNNNNNNNNNNNN";
const std::string daily_on = "1DNYNYNYNYNNNNNNNNNNNNNNNNNNNNNN";
const std::string daily_off = "0DNYNYNYNYNNNNNNNNNNNNNNNNNNNNNN";
const std::string weekly_off = "0WYYYYYYNNNNNNNNNNNNNNNNNNNNNNNN";

std::string control(int kind) {
    char out[40] = {};
    tick_read_chart_control(out, kind);
    return out;
}

}  // namespace

TEST(ChartControl, TheStringInForceComesFromTheFilesOrTheDefaults) {
    TempFolder folder;
    std::strcpy(settings.ticker_path, "TICK\\");
    const struct {
        const char* weekly;
        const char* daily;
        std::string expected;
    } cases[] = {
        {nullptr, nullptr, "1DYYYYYYNNNNNNNNNNNNNNNNNNNNNNNN"},
        {nullptr, daily_off.c_str(), "1WYYYYYYNNNNNNNNNNNNNNNNNNNNNNNN"},
        {nullptr, daily_on.c_str(), daily_on},
        {weekly_on.c_str(), daily_on.c_str(), weekly_on},
        {weekly_off.c_str(), daily_off.c_str(), daily_off},
        {weekly_off.c_str(), nullptr, "1DYYYYYYNNNNNNNNNNNNNNNNNNNNNNNN"},
    };
    for (const auto& c : cases) {
        TempFolder case_folder;
        if (c.weekly) case_folder.write("TICK/WTICKER.CTR", std::string(c.weekly) + "\r\n");
        if (c.daily) case_folder.write("TICK/DTICKER.CTR", std::string(c.daily) + "\r\n");
        EXPECT_EQ(control(chart_kind::ticker), c.expected)
            << (c.weekly ? c.weekly : "no W") << " / " << (c.daily ? c.daily : "no D");
    }
}

TEST(ChartControl, TheMarketStringsAreReadFromTheMarketPath) {
    TempFolder folder;
    std::strcpy(settings.market_path, "MKT\\");
    EXPECT_EQ(control(chart_kind::market), "1DYYYYYYNNNNNNNNDNNNNNNNNNNNNNNNN");
    folder.write("MKT/DMARKET.CTR", "0SYYYYYYNNNNNNNNDNNNNNNNNNNNNNNNNX\r\n");
    // The daily file is off and there is no weekly one, so the weekly default applies; for the
    // market its W stands at index 16, while index 1 stays D.
    EXPECT_EQ(control(chart_kind::market), "1DYYYYYYNNNNNNNNWNNNNNNNNNNNNNNNN");
    folder.write("MKT/WMARKET.CTR", "1SYYNNNNNNNNNNNNWNNNNNNNNNNNNNNNNX\r\n");
    EXPECT_EQ(control(chart_kind::market), "1SYYNNNNNNNNNNNNWNNNNNNNNNNNNNNNN") << "33 characters are read";
    char out[40];
    folder.write("MKT/WMARKET.CTR", "1SHORT\r\n");
    // The 0 selects WMARKET.CTR here, not DMARKET.CTR.
    ASSERT_EQ(tick_read_control_file(0, chart_kind::market, out), 1);
    EXPECT_STREQ(out, "1SHORT\n") << "an earlier line end stays";
}
