// The report screen and its pager: pages read forward and back, before and after a resume, the menu that
// chooses a report, Enter and Esc, and the reports that cannot open.
#include <algorithm>

#include "report_fixture.h"

namespace {

// Builds small report tables, then drives the reports at two levels. The paging tests open a run
// and step it directly with the table calls, collecting tickers page by page; the screen tests
// queue keys first and then call the browser or a single report, which reads them until it
// returns. A return of 0 means a ticker was chosen and copied to the symbol, 1 means the user left
// or the report could not open. The place of the last choice is kept between calls, so the order
// of calls within a screen test matters. Tables must be written before a run is opened on them.
const std::vector<std::pair<const char*, const char*>> action_fields = {
    {"TICKER", "8"}, {"NAME", "36"}, {"OPTION", "1"}, {"GROUP", "5"}, {"PRICE", "9"}, {"AL_SIG", "4"}, {"AL_ER", "3"},
};

// Starting at 100 keeps three digits throughout, so the order of the texts is the order of the
// numbers.
std::string ticker(int i) {
    return "T" + std::to_string(100 + i);
}

// 50 tickers; every fifth has no rating and so is no line of the Action List.
std::vector<TestRecord> action_records() {
    std::vector<TestRecord> records;
    for (int i = 0; i < 50; ++i)
        records.push_back({{"TICKER", ticker(i)},
                           {"NAME", "NAME OF " + ticker(i)},
                           {"PRICE", "   12.50"},
                           {"AL_SIG", "BUY "},
                           {"AL_ER", i % 5 == 4 ? "   " : std::to_string(90 + i % 4)}});
    return records;
}

// Applies the same rule as the records: every i with i % 5 == 4 is left out, so T104 and T109 are
// missing and 40 of 50 remain.
std::vector<std::string> expected_action_lines() {
    std::vector<std::string> lines;
    for (int i = 0; i < 50; ++i)
        if (i % 5 != 4) lines.push_back(ticker(i));
    return lines;
}

std::vector<std::string> tickers_of(const ReportRun& run) {
    std::vector<std::string> out;
    for (const ReportLine& l : run.lines) out.push_back(l.ticker);
    return out;
}

// Takes what a resume needs to find the page again: its number, its section and its record
// numbers. The cursor is not copied; a test that wants one sets it itself.
ReportResume place_of(const ReportRun& run) {
    ReportResume r;
    r.page = run.pages[run.current].number;
    r.section = run.pages[run.current].section;
    r.records = run.pages[run.current].records;
    return r;
}

// The three MV fields mark a ticker's crossovers, one field for each section of the report, so a
// ticker can appear in more than one section.
const std::vector<std::pair<const char*, const char*>> crossover_fields = {
    {"TICKER", "8"},  {"NAME", "36"},    {"OPTION", "1"}, {"GROUP", "5"},  {"STAR", "1"},
    {"TS", "N:11:5"}, {"DTS", "N:11:5"}, {"WT_RSR", "5"}, {"WT_MAC", "5"}, {"WT_DMI", "5"},
    {"WT_PVI", "5"},  {"WT_VA", "5"},    {"MV_ST", "1"},  {"MV_IT", "1"},  {"MV_LT", "1"}};

// Sets the run up as the table calls expect it: the description, variant and page size must be in
// place before the open. CGA, kind 1, takes the smaller page. The function returns void because
// the ASSERT macros need that.
void open_run(ReportRun& run, int index, const ReportResume* resume = nullptr) {
    run.desc = &rpt_report_desc(index);
    run.index = index;
    run.variant = rpt_report_variant(index);
    run.page_size = chart_geometry.kind == 1 ? run.desc->page_small : run.desc->page_large;
    ASSERT_EQ(rpt_table_open(run, resume), 0);
}

}  // namespace

TEST_F(ReportTest, PagingToTheEndAndBackShowsEachLineOnceInOrder) {
    write_summary('D', 1, 1, 2);
    write_table("DKRNRPT.DBF", action_fields, action_records());
    const std::vector<std::string> expected = expected_action_lines();  // 40 lines: pages of 17, 17, 6
    ReportRun run;
    open_run(run, 4);
    std::vector<std::string> forward = tickers_of(run);
    // One place is kept per page, so kept[2] is the third and last page.
    std::vector<ReportResume> kept{place_of(run)};
    while (rpt_table_next(run, false)) {
        const std::vector<std::string> page = tickers_of(run);
        forward.insert(forward.end(), page.begin(), page.end());
        kept.push_back(place_of(run));
    }
    EXPECT_EQ(forward, expected);
    EXPECT_EQ(kept.size(), 3u);
    // Asking again at the end must give false again and not move the run.
    EXPECT_FALSE(rpt_table_next(run, false));
    rpt_table_close(run);

    // From the last page, resumed, back to the first: the pages are rebuilt backwards.
    for (int shown = 0; shown < 2; ++shown) {
        // The run is new and knows just the resumed page, so the earlier pages have to be worked
        // out from the table. The second round uses the same kept place to show that a resume can
        // be repeated.
        ReportRun again;
        kept[2].cursor = 3;
        open_run(again, 4, &kept[2]);
        EXPECT_EQ(again.cursor, 3);
        std::vector<std::string> seen = tickers_of(again);
        while (rpt_table_previous(again, false, true)) {
            const std::vector<std::string> page = tickers_of(again);
            // Pages arrive last to first, but the lines within a page are in forward order, so
            // each whole page goes in front.
            seen.insert(seen.begin(), page.begin(), page.end());
        }
        EXPECT_EQ(seen, expected);
        // The page number must come down from 3 to 1 with the pages; a wrong count would show here
        // even if the lines were right.
        EXPECT_EQ(again.pages[again.current].number, 1);
        // And forward again over the pages now in the list.
        std::vector<std::string> ahead = tickers_of(again);
        while (rpt_table_next(again, true)) {
            const std::vector<std::string> page = tickers_of(again);
            ahead.insert(ahead.end(), page.begin(), page.end());
        }
        EXPECT_EQ(ahead, expected);
        rpt_table_close(again);
    }
}

TEST_F(ReportTest, CtrlEndReachesTheLastLineAndCtrlHomeTheFirst) {
    write_summary('D', 1, 1, 2);
    write_table("DKRNRPT.DBF", action_fields, action_records());
    ReportRun run;
    open_run(run, 4);
    ASSERT_TRUE(rpt_table_last(run));
    EXPECT_EQ(run.lines.size(), 6u);
    // T149 has no rating, since 49 % 5 is 4, so T148 is the last line, the sixth on the third
    // page.
    EXPECT_EQ(run.lines[static_cast<size_t>(run.cursor)].ticker, "T148");
    // False means that nothing moved, not that the call failed.
    EXPECT_FALSE(rpt_table_last(run));  // the cursor is there already
    ASSERT_TRUE(rpt_table_first(run));
    EXPECT_EQ(run.lines[0].ticker, "T100");
    EXPECT_EQ(run.cursor, 0);
    EXPECT_FALSE(rpt_table_first(run));
    rpt_table_close(run);
}

TEST_F(ReportTest, CrossoverPagesBackWithinEachSectionsOwnField) {
    write_summary('D', 1, 1, 2);
    // The short-term section is empty; 20 intermediate crossovers make two pages of that section.
    std::vector<TestRecord> records;
    // Tickers T100 to T119 carry the intermediate mark, which gives a page of 17 and one of 3. The
    // long-term mark on odd tickers overlaps them, so reading the wrong field would give other
    // lines.
    for (int i = 0; i < 30; ++i)
        records.push_back({{"TICKER", ticker(i)}, {"MV_IT", i < 20 ? "X" : " "}, {"MV_LT", i % 2 ? "X" : " "}});
    write_table("DKRNRPT.DBF", crossover_fields, records,
                {{"DKRNRPTA", "MV_ST+TICKER"}, {"DKRNRPTB", "MV_IT+TICKER"}, {"DKRNRPTC", "MV_LT+TICKER"}});
    ReportRun run;
    open_run(run, 2);
    // An empty section still has a page of its own, which is where the report opens.
    EXPECT_TRUE(run.lines.empty());
    ASSERT_TRUE(rpt_table_next(run, true));  // to the intermediate section
    ASSERT_TRUE(rpt_table_next(run, true));
    const ReportResume resume = place_of(run);
    ASSERT_EQ(resume.section, 1);
    // Page numbers start again in each section: this is the third page visited but page 2 of its
    // section.
    ASSERT_EQ(resume.page, 2);
    EXPECT_EQ(resume.records.size(), 3u);
    rpt_table_close(run);

    ReportRun again;
    open_run(again, 2, &resume);
    ASSERT_TRUE(rpt_table_previous(again, false, true));
    std::vector<std::string> first_page = tickers_of(again);
    // Going back from a page of 3 must give a full page of 17, T100 to T116, ending just before
    // the resumed records.
    ASSERT_EQ(first_page.size(), 17u);
    EXPECT_EQ(first_page.front(), "T100");
    EXPECT_EQ(first_page.back(), "T116");
    // Page 1 of the intermediate section: back to the empty short-term section.
    ASSERT_TRUE(rpt_table_previous(again, false, true));
    EXPECT_EQ(again.pages[again.current].section, 0);
    // The empty first section is the start of the report, so there is nothing before it.
    EXPECT_FALSE(rpt_table_previous(again, false, true));
    rpt_table_close(again);
}

TEST_F(ReportTest, MenuRunsTheReportAndEnterResumesOnTheSameLine) {
    write_summary('D', 1, 1, 2);
    write_table("DKRNRPT.DBF", action_fields, action_records());
    char symbol[16] = "";
    // The first two keys go to the menu and open the daily Action List; the rest go to the report.
    machine.key("d");
    machine.key("a");
    machine.key("PgDn");
    machine.key("Down", 2);
    machine.key("Enter");
    ASSERT_EQ(rpt_browse(symbol), 0);
    // The first page holds 17 lines, T100 to T120 without the four unrated tickers. The second
    // starts at T121, and two steps down reach T123.
    EXPECT_STREQ(symbol, "T123");  // the third line of the second page
    // The active report is its index plus one, 5 for index 4, which leaves 0 free to mean none.
    EXPECT_EQ(report_browser.active, 5);
    EXPECT_EQ(trimmed(line_text(2.25f)), "Action List for 12/31/92");
    save_png("action_list_ega.png");

    // Back from the chart: the same page and line; Up moves to the line before.
    machine.key("Up");
    machine.key("Enter");
    ASSERT_EQ(rpt_browse(symbol), 0);
    EXPECT_STREQ(symbol, "T122");
    // The page's first ticker is still in the first list row, so the cursor moved without the page
    // being rebuilt around it.
    EXPECT_NE(line_text(6).find("T121"), std::string::npos);

    // Esc brings the menu back preselected on the same report; Esc twice leaves the browser.
    machine.key("Esc");
    machine.key("Enter");
    machine.key("Enter");
    ASSERT_EQ(rpt_browse(symbol), 0);
    // Leaving by Esc drops the kept place: the report opens on its first line, not on T122.
    EXPECT_STREQ(symbol, "T100");
    machine.key("Esc");
    machine.key("Esc", 2);
    EXPECT_EQ(rpt_browse(symbol), 1);
    EXPECT_EQ(report_browser.active, 0);
    EXPECT_EQ(report_browser.menu_choice, 0);
}

TEST_F(ReportTest, ResumeWhoseRecordsHaveGoneStartsAfresh) {
    write_summary('D', 1, 1, 2);
    write_table("DKRNRPT.DBF", action_fields, action_records());
    char symbol[16] = "";
    machine.key("Ctrl-End");
    machine.key("Enter");
    ASSERT_EQ(rpt_report_entry(4, symbol), 0);
    EXPECT_STREQ(symbol, "T148");
    // The generator has written a shorter table since.
    std::vector<TestRecord> fewer = action_records();
    // Ten records give eight lines. The kept page held records from beyond the fortieth, which the
    // new table does not have.
    fewer.resize(10);
    write_table("DKRNRPT.DBF", action_fields, fewer);
    machine.key("Enter");
    ASSERT_EQ(rpt_report_entry(4, symbol), 0);
    // The cursor also goes back to the first line instead of keeping its old position.
    EXPECT_STREQ(symbol, "T100");
}

TEST_F(ReportTest, EnterOnAPageWithoutLinesBeeps) {
    write_summary('D', 1, 1, 2);
    // Without a rating neither record becomes a line, so the report opens on an empty page.
    std::vector<TestRecord> unrated = {{{"TICKER", "AAA"}}, {{"TICKER", "BBB"}}};
    write_table("DKRNRPT.DBF", action_fields, unrated);
    char symbol[16] = "";
    // Enter has nothing to choose and must leave the report open; the Esc after it is what ends
    // the call with 1.
    machine.key("Enter");
    machine.key("Esc");
    EXPECT_EQ(rpt_report_entry(4, symbol), 1);
    EXPECT_EQ(beeps(), 1);
}

TEST_F(ReportTest, ReportsThatCannotOpenReturnToTheMenu) {
    char symbol[16] = "";
    // No summary table: silently.
    write_table("DKRNRPT.DBF", action_fields, action_records());
    // No key is queued, so a box that waited for one would run out of input and end the test.
    EXPECT_EQ(rpt_report_entry(4, symbol), 1);
    // A table without a field the report shows: the error box, then back.
    write_summary('D', 1, 1, 2);
    write_table("DKRNRPT.DBF", {{"TICKER", "8"}, {"NAME", "36"}}, {{{"TICKER", "AAA"}}});
    machine.key("Esc");
    // Running out of keys or leaving the program arrives as an exception. Catching both turns them
    // into failures that show the screen or the exit status.
    try {
        EXPECT_EQ(rpt_report_entry(4, symbol), 1);
    } catch (const InputExhausted&) {
        ADD_FAILURE() << "input" << machine.screen();
    } catch (const ProgramExit& e) {
        ADD_FAILURE() << "exit " << e.status;
    }
    // The one Esc has been used, which shows that a box did appear and that one key closed it.
    EXPECT_EQ(machine.keys_left(), 0u);
    // A missing index: the open error box.
    write_table("DKRNRPT.DBF", crossover_fields, {{{"TICKER", "AAA"}}});
    // This table has the fields the crossover report reads but was written without its three
    // indexes.
    machine.key("Esc");
    EXPECT_EQ(rpt_report_entry(2, symbol), 1);
    EXPECT_EQ(machine.keys_left(), 0u);
}

TEST_F(ReportTest, AFailedOpenLeavesTheChartScreenAsItWas) {
    for (int kind : {2, 1}) {
        // Starts the screen afresh for each display, so the second round does not inherit pixels
        // or kept report state from the first.
        start(kind);
        write_summary('D', 1, 1, 2);
        write_table("DKRNRPT.DBF", {{"TICKER", "8"}, {"NAME", "36"}}, {{{"TICKER", "AAA"}}});
        // Gives the screen something to lose: on an empty background a box that failed to restore
        // what it covered could go unnoticed.
        gfx_rectangle(40, 20, 300, 120, cscr_colour(224), 1, -1);
        const Picture before = pc_render();
        char symbol[16] = "";
        machine.key("Esc");
        EXPECT_EQ(rpt_report_entry(4, symbol), 1);
        // Compares the whole picture, so a single pixel left by the error box fails the test.
        EXPECT_EQ(pc_render().rgb, before.rgb) << kind;
    }
}

TEST_F(ReportTest, TheMenuOpensOnTheKeptChoice) {
    write_summary('D', 1, 1, 2);
    write_table("DKRNRPT.DBF", action_fields, action_records());
    char symbol[16] = "";
    machine.key("d");
    machine.key("a");
    machine.key("Esc");
    // The Esc leaves the report for the menu, which then finds no more keys. The exception stops
    // the program there with the menu still drawn, so that the picture can be read.
    EXPECT_THROW(rpt_browse(symbol), InputExhausted);
    save_png("menu_ega.png");
    // The submenu stands open: its fifth item, on text row 17, is the Action List.
    const int cell = gfx_state.fonts[0].cell_height;
    const std::string sub = pc_picture_text_row(pc_render(), 17 * cell, cell);
    EXPECT_NE(sub.find("Action List"), std::string::npos) << sub;
    EXPECT_EQ(report_browser.active, 5);
}

TEST_F(ReportTest, ADamagedIndexShowsItsBoxesAndReturnsToTheMenu) {
    write_summary('D', 1, 1, 2);
    // A copy is extended with the fields this report also reads; otherwise the open would end at a
    // missing field before the index mattered.
    std::vector<std::pair<const char*, const char*>> fields = action_fields;
    for (const auto& f : std::vector<std::pair<const char*, const char*>>{
             {"WAL_SIG", "4"}, {"WAL_ER", "3"}, {"WAL_WT", "N:11:4"}, {"WAL_PWT", "6"}})
        fields.push_back(f);
    write_table("DKRNRPT.DBF", fields, action_records());
    // Replaces the index with filler bytes, so the file is present but its content is no index.
    folder.write("DKRNRPT6.NDX", std::string(700, '\x7f'));
    char symbol[16] = "";
    // Two boxes appear one after the other, and each takes an Esc.
    machine.key("Esc", 2);
    EXPECT_EQ(rpt_report_entry(5, symbol), 1);
    EXPECT_EQ(machine.keys_left(), 0u);
}

TEST_F(ReportTest, BreakoutPagesTakeWhatFollowsAndStopAtABlankMark) {
    std::vector<std::pair<const char*, const char*>> fields = crossover_fields;
    fields.push_back({"BKOUT", "1"});
    for (const bool next_marked : {false, true}) {
        std::vector<TestRecord> records;
        for (int i = 1; i <= 20; ++i) {
            // The blanks fall at X13 inside the first page, at X29 inside the second and, in the
            // first round, at X27 where the second page would begin.
            const bool blank = i == 3 || i == 19 || (i == 17 && !next_marked);
            records.push_back({{"TICKER", "X" + std::to_string(10 + i)}, {"BKOUT", blank ? " " : "X"}});
        }
        records.push_back({{"TICKER", "AAA"}, {"BKOUT", "X"}});
        write_summary('D', 1, 1, 2);
        write_table("DKRNRPT.DBF", fields, records, {{"DKRNRPTF", "TICKER"}});
        ReportRun run;
        open_run(run, 15);
        ASSERT_EQ(run.lines.size(), 16u);
        EXPECT_EQ(run.lines[2].ticker, "X13");  // a blank mark inside the first page stays
        // The first page ends with X26, so X27 decides: a blank mark there means no further page,
        // even though X28 and X30 are marked.
        EXPECT_EQ(rpt_table_next(run, true), next_marked);
        if (next_marked) {
            // X27 to X30 make four lines, so the blank X29 is kept: a mark inside a page does not
            // end it.
            ASSERT_EQ(run.lines.size(), 4u);
            EXPECT_EQ(run.lines[0].ticker, "X27");
            EXPECT_EQ(run.lines[3].ticker, "X30");
        }
        rpt_table_close(run);
    }
}
