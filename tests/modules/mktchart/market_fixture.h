// A data folder for the market chart: the settings' paths, hand-made index files and MKTDATA.DAT, a market chart
// control string, and the printer stream cut into its texts and dot bands.
#pragma once

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "charts/history/chart_history.h"
#include "charts/series/chart_series.h"
#include "common/help/help.h"
#include "data/market/market_data.h"
#include "market_files.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/printer.h"
#include "tests/support/harness.h"
#include "tests/support/price_fixture.h"
#include "tests/support/printed_text.h"
#include "tests/support/screens_at_waits.h"

// The 480 column bytes of every 9-pin band, in the order printed.
inline std::vector<std::string> bands_of(const std::string& s) {
    std::vector<std::string> bands;
    for (size_t at = s.find("\x1bK"); at != std::string::npos; at = s.find("\x1bK", at + 4 + 480))
        bands.push_back(s.substr(at + 4, 480));
    return bands;
}

// Index prices of one day, the same on every trading day.
struct FlatPrices {
    double low, close, high;
};

struct MarketChartFolder {
    TestMachine machine;
    TempFolder folder;
    DayNumber market = cal_dmy_to_day(31, 12, 1992);
    DayNumber first = cal_dmy_to_day(2, 1, 1990);

    explicit MarketChartFolder(const char* printer = "OTH") {
        std::strcpy(settings.printer, printer);
        std::strcpy(settings.ticker_path, "TICK\\");
        std::strcpy(settings.market_path, "MKT\\");
        settings.market_date = market;
        settings.printer_check = 0;
        for (const char* dir : {"TICK", "MKT"})
            std::filesystem::create_directories(std::filesystem::path(folder.path()) / dir);
        chart_history_forget_weekdays();
        market_read_state = MarketReadState{};
    }
    ~MarketChartFolder() {
        std::strcpy(settings.printer, "OTH");
        for (char* path : {settings.ticker_path, settings.market_path}) std::strcpy(path, "\\");
        help_show_page(-1);
    }
    // The message file, so that the help messages show.
    void with_messages() {
        std::filesystem::copy_file(std::string(std::getenv("KRN_BIN")) + "/KRNMOD9D.MSG",
                                   std::filesystem::path(folder.path()) / "KRNMOD9D.MSG");
        help_name_file("KRNMOD9D.MSG");
        help_show_page(0);
    }

    void index(const std::string& symbol, const std::vector<PriceRow>& rows, DayNumber from = 0) {
        TickerFileSpec spec;
        spec.symbol = symbol;
        spec.name = symbol + " INDEX";
        spec.security_type = 'I';
        spec.first_day = from ? from : first;
        spec.last_day = market;
        folder.write("TICK/" + symbol + ".DTA", ticker_file(spec, rows));
    }
    std::vector<PriceRow> flat(const FlatPrices& p, DayNumber from = 0) const {
        std::vector<PriceRow> rows;
        for (int d = from ? from : first; d <= market; ++d)
            if (cal_weekday(DayNumber(d)) < 5) rows.push_back({DayNumber(d), p.close, p.high, p.low, p.close, 0});
        return rows;
    }
    std::vector<PriceRow> wavy(double scale, double phase) const {
        std::vector<PriceRow> rows = made_up_history(first, market, phase);
        for (PriceRow& r : rows) r.open *= scale, r.high *= scale, r.low *= scale, r.close *= scale;
        return rows;
    }
    // MKTDATA.DAT from the day before the first date, with one record a trading day from the breadth routine.
    template <typename F>
    void breadth(F&& day_breadth, DayNumber data_first = 0) {
        const DayNumber from = data_first ? data_first : DayNumber(first - 1);
        std::map<int, market_files::Breadth> days;
        int n = 0;
        for (int d = from + 1; d <= market; ++d) {
            if (cal_weekday(DayNumber(d)) >= 5) continue;
            days[cal_trading_index(DayNumber(d)) - cal_trading_index(from)] = day_breadth(n++);
        }
        folder.write("MKT/MKTDATA.DAT", market_files::data_file(from, market, days));
    }
    // Wavy indexes and breadth, every figure moving.
    void wavy_market() {
        index("INDU", wavy(50, 0));
        index("NYA", wavy(4, 11));
        index("SPX", wavy(7, 29));
        breadth([](int n) {
            const double w = std::sin(n / 9.0) + 0.4 * std::sin(n / 2.3);
            const int a = 900 + int(400 * w), d = 900 - int(350 * w);
            const uint32_t up = uint32_t(60000 + 25000 * w), down = uint32_t(60000 - 22000 * w);
            return market_files::Breadth{a, d, 20 + int(15 * w), 20 - int(12 * w), up, down, 9000, 0};
        });
    }
    // The daily control string: the index letter and the given types; 'W' for weekly bars.
    void select(const std::vector<int>& types, char index_letter = 'D', char bars = 'D') {
        std::string flags(30, 'N');
        for (int t : types) flags[t - 1] = 'Y';
        const std::string control = std::string("1") + index_letter + flags.substr(0, 14) + bars + flags.substr(14);
        folder.write("MKT/DMARKET.CTR", control + "\r\n");
    }
    std::string printed() const {
        const std::vector<uint8_t>& b = machine.printed();
        return std::string(b.begin(), b.end());
    }
    std::string text() const { return without_dots(printed()); }
};
