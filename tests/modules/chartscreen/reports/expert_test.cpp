// The Expert Analysis report: nine sections, each with its own order, start, filter and line limit.
#include "report_fixture.h"

namespace {

const std::vector<std::pair<const char*, const char*>> expert_fields = {
    {"TICKER", "8"},  {"NAME", "36"},    {"OPTION", "1"},       {"GROUP", "5"},   {"PRICE", "9"},
    {"EX_UP", "6"},   {"EX_DN", "6"},    {"EX_RSI", "3"},       {"EX_STWT", "6"}, {"EX_LTWT", "3"},
    {"EX_VAWT", "6"}, {"EX_OBVWT", "3"}, {"EX_VA_C", "N:11:5"},
};

void write_expert(const std::vector<TestRecord>& records) {
    ReportTest::write_summary('D', 1, 1, 2);
    ReportTest::write_table("DKRNRPT.DBF", expert_fields, records,
                            {{"DKRNRPT0", "GROUP+TICKER"},
                             {"DKRNRPT1", "GROUP+TICKER"},
                             {"DKRNRPT2", "TICKER"},
                             {"DKRNRPT3", "TICKER"},
                             {"DKRNRPT4", "TICKER"},
                             {"DKRNRPT5", "TICKER"}});
}

// The tickers of every page from the first on, with the section of each page.
std::vector<std::pair<int, std::string>> walk(ReportRun& run) {
    std::vector<std::pair<int, std::string>> pages;
    auto add = [&] {
        std::string tickers;
        for (const ReportLine& l : run.lines) tickers += l.ticker + " ";
        pages.emplace_back(run.pages[run.current].section + 1, tickers);
    };
    add();
    while (rpt_table_next(run, true)) add();
    return pages;
}

void open_expert(ReportRun& run) {
    run.desc = &rpt_report_desc(0);
    run.index = 0;
    run.page_size = 15;
    ASSERT_EQ(rpt_table_open(run, nullptr), 0);
}

}  // namespace

TEST_F(ReportTest, ExpertSectionsSelectByTheirOwnRatings) {
    // A: -3.4 accumulation counts as 3 of distribution; B: an upside rating of 0.4 rounds to 0; C: group SPX is
    // not the user code SP.
    write_expert({
        {{"TICKER", "A"},
         {"GROUP", "SP"},
         {"EX_UP", " 80.00"},
         {"EX_DN", " 20.00"},
         {"EX_VA_C", "-3.4"},
         {"EX_STWT", "   5.0"}},
        {{"TICKER", "B"},
         {"GROUP", "DJ"},
         {"EX_UP", "  0.40"},
         {"EX_DN", " 60.00"},
         {"EX_VA_C", "2.6"},
         {"EX_STWT", "  -2.0"}},
        {{"TICKER", "C"},
         {"GROUP", "SPX"},
         {"EX_UP", " 55.00"},
         {"EX_DN", "  0.00"},
         {"EX_VA_C", "0.4"},
         {"EX_STWT", "   1.0"}},
    });
    ReportRun run;
    open_expert(run);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "A C "}, {2, "A B "}, {3, "B "}, {4, "A "}, {5, "A "}, {6, "A "}, {7, ""}, {8, "B "}, {9, "A C "},
    };
    EXPECT_EQ(walk(run), expected);
    // Back from the last section: each section's last page, up to the first.
    int sections = 1;
    while (rpt_table_previous(run, true, true)) ++sections;
    EXPECT_EQ(sections, 9);
    EXPECT_EQ(run.pages[run.current].section, 0);
    rpt_table_close(run);
}

TEST_F(ReportTest, ExpertLimitsCutSectionsAndSkipEmptyOnes) {
    std::vector<TestRecord> records;
    for (int i = 0; i < 20; ++i)
        records.push_back({{"TICKER", "T" + std::to_string(10 + i)},
                           {"GROUP", "SP"},
                           {"EX_UP", " 90.00"},
                           {"EX_DN", " 90.00"},
                           {"EX_VA_C", "5"},
                           {"EX_STWT", "   5.0"}});
    write_expert(records);
    // 17 lines of the two rating sections, none of volume, default limits elsewhere.
    folder.write("DKRNRC.IDX", "17\nGT\n0\nGT\n0\n0\n");
    ReportRun run;
    open_expert(run);
    const std::vector<std::pair<int, std::string>> pages = walk(run);
    ASSERT_GE(pages.size(), 4u);
    EXPECT_EQ(pages[0].first, 1);
    EXPECT_EQ(pages[1].first, 1);
    EXPECT_EQ(pages[1].second, "T25 T26 ");  // lines 16 and 17 of the section
    EXPECT_EQ(pages[2].first, 2);
    EXPECT_EQ(pages[4].first, 5);  // the volume sections have a limit of 0
    rpt_table_close(run);
}

TEST(ReportToday, KeepsItsCentury) {
    TestMachine machine("2003-01-15T10:00:00");
    parm_set_defaults();
    EXPECT_EQ(rpt_today_text(), "01/15/03");
}
