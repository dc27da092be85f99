// A small portfolio on disk for the report tests: an account list and the position files of its accounts,
// written through the portfolio routines, and the table engine started as the program starts it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/records/records.h"
#include "common/reports/reports.h"
#include "common/settings/settings.h"
#include "data/keyed/isam.h"
#include "data/lists/list_records.h"
#include "data/portfolio/portfolio.h"
#include "platform/dbase/dbase.h"
#include "tests/support/harness.h"

namespace pr = position_record;

// Day 1 is 1980-01-01: the twelve years up to 1992 have 4383 days with their three leap days, so
// 1992-01-01 is day 4384 and 6 January is day 4389.
constexpr DayNumber jan6 = 4389;  // Monday 1992-01-06

// One position record as the portfolio program leaves it after an evaluation.
struct TestPosition {
    // Four digits and a suffix: a blank for a single position; for a combined one '*' for the
    // position itself, 'A' and 'B' for its tranches and 'U' for its summary.
    std::string key;
    // Zero-filled, so a field that no setter touches holds zero bytes.
    char b[pr::buffer_size] = {};
    // Starts as a holding of 100 opened on jan6. The setters below change single fields and return
    // the object, so calls can be chained, also on a temporary that is copied into a list within
    // the same expression. The ticker has to fit its field together with its ending zero.
    TestPosition(const std::string& k, const char* ticker, char kind = 'B') : key(k) {
        b[pr::kind] = kind;
        b[pr::issue] = 'S';
        b[pr::stop_type] = 'F';
        std::strcpy(b + pr::ticker, ticker);
        rec_put_int16(b, pr::opened, jan6);
        rec_put_int16(b, pr::valued, jan6 + 3);
        rec_put_int16(b, pr::quantity, 100);
        rec_put_int16(b, pr::multiplier, 1);
        std::strcpy(b + pr::action, "H ");
        b[pr::display] = 'D';
    }
    TestPosition& money(double entry, double current, double cost, double profit) {
        set_position_double(b, pr::entry_price, entry);
        set_position_double(b, pr::current, current);
        set_position_double(b, pr::cost, cost);
        set_position_double(b, pr::profit, profit);
        return *this;
    }
    // The type decides which of the two prices the stop loss report shows: 'T' with 20 and 30
    // gives 30.00, 'O' with 4 and 9 gives 4.00.
    TestPosition& stops(char type, double stop, double second) {
        b[pr::stop_type] = type;
        set_position_double(b, pr::stop, stop);
        set_position_double(b, pr::second_stop, second);
        return *this;
    }
    TestPosition& action(const char* a) {
        std::strcpy(b + pr::action, a);
        return *this;
    }
    TestPosition& issue(char c) {
        b[pr::issue] = c;
        return *this;
    }
    // Returns can be negative: the evaluation stores them as plain two's-complement words.
    TestPosition& returns(int roi, int aroi) {
        rec_put_word(b, pr::return_percent, roi);
        rec_put_word(b, pr::annual_return, aroi);
        return *this;
    }
    TestPosition& dates(DayNumber opened, DayNumber valued) {
        rec_put_int16(b, pr::opened, opened);
        rec_put_int16(b, pr::valued, valued);
        return *this;
    }
    // Exactly two characters go into each field and no ending zero, so the byte after the field
    // keeps its value; both arguments need at least two characters.
    TestPosition& letters(const char* display, const char* text46) {
        std::memcpy(b + pr::display, display, 2);
        std::memcpy(b + pr::text46, text46, 2);
        return *this;
    }
};

// Points to its texts without owning them, so they must live until write_accounts has run. The id
// serves both as the key in the account list and as the end of the position file's name.
struct TestAccount {
    const char* id;
    const char* name;
    const char* broker;
    std::vector<TestPosition> positions;
};

// Two tranches and the summary of combined position 4, stored beside it.
inline std::vector<TestPosition> combination() {
    // Cost 500 and profit 50 are the sums of the tranches, 400 + 100 and 40 + 10, so a total that
    // also counted the tranches would be too high.
    TestPosition combined("0004*", "ABCCOMBO", 'P');
    combined.money(0, 0, 500, 50).action("CP").issue('X').stops('O', 4, 9);
    TestPosition a("0004A", "ABC", 'B');
    a.money(5, 6, 400, 40).issue(' ');
    TestPosition b("0004B", "ABCAB", 'S');
    b.money(2, 1, 100, 10).issue(' ').letters("4 ", "  ");
    // Holds the prices of the whole: 5.5 is shown in its own status row, 7.5 in the stop loss row
    // of the combined position.
    TestPosition u("0004U", "ABC", 'B');
    u.money(5.5, 7.5, 0, 0).issue('X');
    return {combined, a, b, u};
}

// Three accounts: sells, a trend-line stop, a late position and a combination in the first; three display
// letters in the second; nothing in the third.
inline std::vector<TestAccount> small_portfolio() {
    TestPosition ibm("0001 ", "IBM");
    ibm.money(100, 110, 10000, 1000).stops('F', 90, 0).returns(10, 120).dates(jan6, jan6 + 4);
    TestPosition xyz("0002 ", "XYZ", 'S');
    xyz.money(20, 25, 2000, -100).stops('T', 20, 30).action("CS").returns(-5, -450);
    // Opened and valued after the fixture's market date, jan6 + 4; the rows and totals that the
    // tests expect leave it out.
    TestPosition late("0003 ", "LATE");
    late.money(1, 1, 1, 1).dates(jan6 + 5, jan6 + 9);
    std::vector<TestPosition> first{ibm, xyz, late};
    for (const TestPosition& p : combination()) first.push_back(p);

    TestPosition fraction("0001 ", "IBM");
    fraction.money(50, 51, 5000, 100).letters("D ", "F ");
    TestPosition display("0002 ", "MSFT");
    display.money(50, 51, 5000, 100).letters("I ", "XY");
    TestPosition neither("0003 ", "T");
    neither.money(50, 51, 5000, 100).letters("  ", "  ");
    return {{"ACC1", "SMITH", "BROKER ONE", first},
            {"ACC2", "JONES", "BROKER TWO", {fraction, display, neither}},
            {"ACC3", "BROWN", "NONE", {}}};
}

// Gives each test its own machine, folder and running table engine. The test then writes its
// accounts, generates the reports and opens the report tables, in this order, since each step
// needs what the one before has stored.
class PortfolioReports : public ::testing::Test {
  protected:
    TestMachine machine;
    TempFolder folder;

    void SetUp() override {
        parm_set_defaults();
        std::strcpy(settings.pftmgr_path, "PFT\\");
        std::strcpy(settings.ticker_path, "TICK\\");
        std::strcpy(settings.option_path, "OPT\\");
        std::strcpy(settings.report_path, "RPT\\");
        std::strcpy(settings.printer, "OTH");
        settings.market_date = jan6 + 4;  // Friday 1992-01-10
        for (const char* dir : {"PFT/.keep", "TICK/.keep", "OPT/.keep", "RPT/.keep"}) folder.write(dir, "");
        ASSERT_EQ(dbf_start(DbRoom{}, DbHooks{db_error_hook, db_alloc, db_free}), 0);
    }
    void TearDown() override { dbf_end(); }

    // Stores the account list as file 0 and closes it, then each account's positions as file 1,
    // which is closed before the next account takes the number. A failed ASSERT leaves only this
    // function; the calling test goes on.
    void write_accounts(const std::vector<TestAccount>& accounts) {
        char list[60] = "PFT\\ACCLIST";
        ASSERT_EQ(isam_execute(0, 0, 'O', list, 0, nullptr, nullptr, nullptr, 128), 0);
        for (const TestAccount& a : accounts) {
            ListFields f(account_list);
            const char* values[] = {"", a.id, a.name, a.broker, "090", "050", "010", "", "0", "0", "0"};
            for (int k = 1; k <= 10; ++k) std::strcpy(f[k], values[k]);
            char key[60];
            std::strcpy(key, a.id);
            ASSERT_GT(list_execute(0, account_list, 'S', key, f), 0);
        }
        isam_execute(0, 0, 'C', list, 0, nullptr, nullptr, nullptr, 128);
        for (const TestAccount& a : accounts) {
            char name[60];
            std::snprintf(name, sizeof name, "PFT\\PFT%s", a.id);
            ASSERT_EQ(isam_execute(1, 0, 'O', name, 0, nullptr, nullptr, nullptr, 108), 0);
            for (const TestPosition& p : a.positions) {
                char key[60];
                std::snprintf(key, sizeof key, "%s", p.key.c_str());
                char record[pr::buffer_size];
                // The store routine gets copies of key and record, so the caller's portfolio stays
                // unchanged whatever happens to these buffers.
                std::memcpy(record, p.b, sizeof record);
                ASSERT_GT(pft_store_position(1, key, record), 0) << p.key;
            }
            pft_close_account(1);
        }
    }

    // The rows of a table in record order, each as its fields' texts joined by '|', trailing blanks dropped.
    std::vector<std::string> rows_of(const std::string& path, const std::vector<std::string>& fields) {
        std::vector<std::string> rows;
        const int table = dbf_open(path);
        EXPECT_GE(table, 0) << path;
        // EXPECT_GE only records the failure, so the function has to return by itself before it
        // touches a table that is not open.
        if (table < 0) return rows;
        std::vector<DbFieldRef> refs;
        for (const std::string& f : fields) refs.push_back(dbf_field_ref(f));
        for (int r = dbf_top(); r == 0 && !dbf_eof(); r = dbf_skip(1)) {
            std::string row;
            for (size_t i = 0; i < refs.size(); ++i) {
                std::string text = dbf_field_text(refs[i]);
                // For an all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so
                // the whole text is erased.
                text.erase(text.find_last_not_of(' ') + 1);
                text.erase(
                    0, text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));
                row += (i ? "|" : "") + text;
            }
            rows.push_back(row);
        }
        dbf_close();
        return rows;
    }
};

// The printed bytes as lines, the CR LF ends removed; a form feed is a line of its own ("\f").
inline std::vector<std::string> printed_lines(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (const uint8_t b : bytes) {
        if (b == '\r') continue;
        if (b == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (b == '\f') {
            // Text that stands before a form feed without a line end is kept as its own line:
            // "AB\f" gives "AB" and "\f".
            if (!line.empty()) lines.push_back(line);
            lines.push_back("\f");
            line.clear();
        } else {
            line += static_cast<char>(b);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}
// Without trailing blanks.
inline std::string trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}
