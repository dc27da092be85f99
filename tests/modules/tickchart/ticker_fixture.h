// A data folder for the ticker chart: the paths of the settings, hand-made price files, a chart control string,
// and the printer stream cut into its charts and pages.
#pragma once

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "charts/history/chart_history.h"
#include "common/help/help.h"
#include "tests/support/harness.h"
#include "tests/support/price_fixture.h"
#include "tests/support/printed_text.h"

// The constructor points the global settings at this folder and the destructor puts them back, so
// only one of these may be alive at a time.
struct TickerFolder {
    TestMachine machine;
    TempFolder folder;
    // Both the market date of the settings and the last day of the made-up histories, so that a
    // ticker made here is up to date.
    DayNumber market = cal_dmy_to_day(31, 12, 1992);
    DayNumber first = cal_dmy_to_day(2, 1, 1990);

    explicit TickerFolder(const char* printer = "OTH") {
        std::strcpy(settings.printer, printer);
        std::strcpy(settings.ticker_path, "TICK\\");
        std::strcpy(settings.group_path, "GROUP\\");
        std::strcpy(settings.pftmgr_path, "PFT\\");
        std::strcpy(settings.market_path, "MKT\\");
        settings.market_date = market;
        settings.printer_check = 0;
        for (const char* dir : {"TICK", "GROUP", "PFT", "MKT"})
            std::filesystem::create_directories(std::filesystem::path(folder.path()) / dir);
        // The chart history keeps data between charts; it must not carry over from an earlier
        // test.
        chart_history_forget_weekdays();
    }
    // The settings outlive the test, so the printer, the paths and the help page go back to
    // neutral values for tests that do not use this folder.
    ~TickerFolder() {
        std::strcpy(settings.printer, "OTH");
        for (char* path : {settings.ticker_path, settings.group_path, settings.pftmgr_path, settings.market_path})
            std::strcpy(path, "\\");
        help_show_page(-1);
    }
    // The module's message file, so that the help messages show.
    void with_messages() {
        // KRN_BIN must name the folder that holds the message file; the copy throws if the file is
        // not there.
        std::filesystem::copy_file(std::string(std::getenv("KRN_BIN")) + "/KRNMOD9D.MSG",
                                   std::filesystem::path(folder.path()) / "KRNMOD9D.MSG");
        help_name_file("KRNMOD9D.MSG");
        help_show_page(0);
    }
    // The index and group are only names in the file. A test that charts against them must also
    // make their files, the index with this method and the group with the next one.
    void ticker(const std::string& symbol, double phase = 0, char security_type = 'C', const std::string& index = "",
                const std::string& group = "") {
        TickerFileSpec spec;
        spec.symbol = symbol;
        spec.name = symbol + " INCORPORATED";
        spec.security_type = security_type;
        spec.index_symbol = index;
        spec.group_symbol = group;
        spec.first_day = first;
        spec.last_day = market;
        folder.write("TICK/" + symbol + ".DTA", ticker_file(spec, made_up_history(first, market, phase)));
    }
    // A group/sector file with its members and the same kind of history.
    void group(const std::string& symbol, const std::vector<std::string>& members) {
        TickerFileSpec spec;
        spec.first_day = first;
        spec.last_day = market;
        // Takes an ordinary price file for its history, then clears the first 512 bytes and writes
        // the group's header there. The history behind them stays as it is.
        std::string b = ticker_file(spec, made_up_history(first, market, 3));
        std::fill(b.begin(), b.begin() + 512, '\0');
        put_text(b, 0, symbol);
        // The name begins at byte 5, so a symbol may have at most five characters, as OUTER has;
        // the tail of a longer one would be overwritten.
        put_text(b, 5, symbol + " GROUP");
        b[40] = 'G';
        put16(b, 47, first);
        put16(b, 49, market);
        put16(b, 51, market);
        // Members take eight bytes each from byte 90, the third at 106. There is room for 52
        // before the history begins at 512.
        for (size_t i = 0; i < members.size(); ++i) put_text(b, 90 + 8 * i, members[i]);
        folder.write("GROUP/" + symbol + ".IDD", b);
    }
    // The daily control string with the given types selected.
    void select(const std::vector<int>& types, char bars = 'D') {
        // Byte 0 is "1", byte 1 the kind of bars and 30 flags follow, so type 2 is at index 3.
        // Types must be 1 to 30: a 0 would overwrite the kind of bars. The same letter begins the
        // file name, as in DTICKER.CTR.
        std::string control = std::string("1") + bars + std::string(30, 'N');
        for (int t : types) control[1 + t] = 'Y';
        folder.write("TICK/" + std::string(1, bars) + "TICKER.CTR", control + "\r\n");
    }
    // For looking up titles and counting marks; printed() gives the exact bytes, image data
    // included.
    std::string text() const { return without_dots(printed()); }
    std::string printed() const {
        const std::vector<uint8_t>& b = machine.printed();
        return std::string(b.begin(), b.end());
    }
};
