// KRNMOD9B run as a user would: Find Option Data for a ticker over a week, the list on the screen, the printout,
// and the start with ALLCHK that checks and compacts every optionable ticker's file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/lists/list_records.h"
#include "tests/support/harness.h"
#include "tests/support/programs.h"
#include "tests/support/settings_page.h"

namespace {

constexpr int monday = 4389;  // 1992-01-06

void put16(std::string& b, size_t at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

int trading_index(int n) {
    return 5 * (n / 7) + std::min(n % 7, 5);
}

// A settings page: paths TICK\ and OPT\, the date order M D Y, legible colours and the market date.
std::string settings_page(int market_date) {
    std::string page = plain_settings_page();
    put16(page, 0, market_date);
    page.replace(35, 5, "TICK\\");
    page.replace(65, 4, "OPT\\");
    return page;
}

// An option file of kind H with `counts[d]` records on day monday + d (a zero price in every third record when
// asked), one block a day from block 2.
std::string option_file(const std::vector<int>& counts, bool zero_prices) {
    std::string f(512 * 8, '\0');
    f[500] = 'H';
    put16(f, 501, monday);
    put16(f, 503, monday + int(counts.size()) - 1);
    int block = 2;
    for (size_t d = 0; d < counts.size(); ++d) {
        if (counts[d] == 0) continue;
        put16(f, 2 * (trading_index(monday + int(d)) % 244), block);
        const size_t at = 512 * size_t(block - 1);
        for (int i = 0; i < counts[d]; ++i) {
            const size_t q = at + 25 * i;
            f[q] = 'S', f[q + 1] = char('A' + i);
            f[q + 5] = 'B', f[q + 6] = 'C';
            put16(f, q + 7, 4500);
            put16(f, q + 10, 2);
            put16(f, q + 14, zero_prices && i % 3 == 2 ? 0 : 3);
        }
        f[at + 25 * counts[d]] = 26;
        ++block;
    }
    put16(f, 505, block - 1);
    f.resize(512 * size_t(block - 1));
    return f;
}

struct OptionFolder {
    TempFolder folder;
    OptionFolder() {
        folder.write("ZEQPARMS.IDX", settings_page(monday + 4));
        std::filesystem::copy_file(built_program("KRNMOD9B.MSG"), folder.path() + "/KRNMOD9B.MSG");
        std::string header(1024, '\0');
        header.replace(0, 3, "IBM");
        header.replace(64, 3, "IBM");
        folder.write("TICK/IBM.DTA", header);
        folder.write("OPT/DO_IBM.DAT", option_file({2, 3, 0, 3, 4}, true));
    }
};

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(OptionProgram, FindsTheOptionDataOfAWeekAndPrintsIt) {
    OptionFolder f;
    const std::string keys =
        "type IBM\n"
        "key Enter\n"
        "type 010692\n"
        "key Enter\n"
        "key Enter\n"
        "screen list.txt\n"
        "key p\n"
        "screen again.txt\n"
        "key Esc\n";
    const ProgramRun run = run_with_keys(f.folder.path(), built_program("KRNMOD9B"), {}, keys,
                                         {{"KRN_LPT1", f.folder.path() + "/printer.out"}}, "1992-01-10T17:00:00");
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string screen = f.folder.read("list.txt");
    EXPECT_TRUE(contains(screen, "Find Option Data for IBM")) << screen;
    EXPECT_TRUE(contains(screen, "01/06/92    │ Data for 2 options exists")) << screen;
    EXPECT_TRUE(contains(screen, "01/07/92    │ Data for 2 options exists")) << screen;
    EXPECT_TRUE(contains(screen, "01/08/92    │ No data exists")) << screen;
    EXPECT_TRUE(contains(screen, "01/10/92    │ Data for 3 options exists")) << screen;
    EXPECT_TRUE(contains(screen, "Send report to (P)rinter or ESCape to exit.")) << screen;
    // After the printout the next ticker is asked for on a screen of its own.
    const std::string again = f.folder.read("again.txt");
    EXPECT_TRUE(contains(again, "Find Option Data ")) << again;
    EXPECT_FALSE(contains(again, "┴")) << again;  // the foot of the list's column divider
    const std::string printed = f.folder.read("printer.out");
    EXPECT_TRUE(contains(printed, "IBM Find Option Data Listing")) << printed;
    EXPECT_TRUE(contains(printed, "01/09/92  Data for 2 options exists")) << printed;
    // The day that lost a record to the filter was written back without it.
    EXPECT_NE(f.folder.read("OPT/DO_IBM.DAT"), option_file({2, 3, 0, 3, 4}, true));
}

TEST(OptionProgram, AllchkCompactsTheFileOfEveryOptionableTicker) {
    OptionFolder f;
    {
        TestMachine machine;
        std::filesystem::create_directories(f.folder.path() + "/TICK");
        char name[60] = "TICK\\TICLIST";
        ListFields fields(ticker_list);
        ASSERT_EQ(list_execute(0, ticker_list, 'O', name, fields), 0);
        for (const char* symbol : {"AAA", "IBM"}) {
            std::strcpy(fields[ticker_list_field::symbol], symbol);
            fields[ticker_list_field::option_flag][0] = 'Y';
            std::strcpy(fields[ticker_list_field::option_code], symbol);
            char key[60];
            std::strcpy(key, symbol);
            list_execute(0, ticker_list, 'S', key, fields);
        }
        list_execute(0, ticker_list, 'C', name, fields);
    }
    // AAA has no option position file and is passed over.
    f.folder.write("OPT/IBMOPT.DAT", std::string(64, '\0'));
    const ProgramRun run =
        run_with_keys(f.folder.path(), built_program("KRNMOD9B"), {"allchk"}, "", {}, "1992-01-10T17:00:00");
    EXPECT_EQ(run.status, 0) << run.errors;
    // Four days with data stay, each in one block behind the header, and without their zero-priced records.
    const std::string compacted = f.folder.read("OPT/DO_IBM.DAT");
    EXPECT_EQ(compacted.size(), 512u * 5);
    EXPECT_FALSE(f.folder.exists("OPT/DO_YYY.DAT"));
    EXPECT_EQ(f.folder.read("OPT/VOLDATE.DAT"), "01/10/92");
    // Newest first: Friday kept 3 of its 4 records, Thursday, Tuesday and Monday 2 each.
    const int kept[] = {3, 2, 2, 2};
    for (int block = 2; block <= 5; ++block)
        EXPECT_EQ(compacted[512 * (block - 1) + 25 * kept[block - 2]], 26) << block;
}

TEST(OptionProgram, TheTickerHelpFitsOneWindow) {
    OptionFolder f;
    const std::string keys =
        "key F1\n"
        "screen help.txt\n"
        "key Esc\n"
        "key Esc\n";
    const ProgramRun run = run_with_keys(f.folder.path(), built_program("KRNMOD9B"), {}, keys);
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string screen = f.folder.read("help.txt");
    EXPECT_TRUE(contains(screen, "Press any key to go back to the field.")) << screen;
    EXPECT_TRUE(contains(screen, "Press any key to exit help message.")) << screen;
    EXPECT_FALSE(contains(screen, "PgDn")) << screen;
}
