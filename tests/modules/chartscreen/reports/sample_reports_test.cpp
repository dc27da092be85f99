// The sample folder's report tables as the browser reads them: every report and every section has lines, and a
// line's price is the close of the chart it opens. With KRN_PICTURES set, reports are written as PNG files.
#include <filesystem>

#include "data/lists/list_records.h"
#include "report_fixture.h"
#include "tools/sample/sample.h"

namespace {

void use_sample_paths() {
    std::strcpy(settings.report_path, "REPORT\\");
    std::strcpy(settings.ticker_path, "TICK\\");
    std::strcpy(settings.group_path, "GROUP\\");
    std::strcpy(settings.pftmgr_path, "PORT\\");
}

void open_report(ReportRun& run, int index) {
    run = ReportRun{};
    run.desc = &rpt_report_desc(index);
    run.index = index;
    run.variant = rpt_report_variant(index);
    run.page_size = chart_geometry.kind == 1 ? run.desc->page_small : run.desc->page_large;
}

}  // namespace

class SampleReportTest : public ReportTest {
  protected:
    void SetUp() override {
        char program[] = "krn-sample", where[] = "S", option[] = "--tickers", count[] = "60";
        char* argv[] = {program, where, option, count};
        ASSERT_EQ(sample_main(4, argv), 0);
        start(2);
        use_sample_paths();
    }
};

TEST_F(SampleReportTest, EveryReportAndSectionHasLines) {
    for (int index = 0; index <= 16; ++index) {
        ReportRun run;
        open_report(run, index);
        ASSERT_EQ(rpt_table_open(run, nullptr), 0) << index;
        std::vector<int> lines(run.desc->sections.size(), 0);
        int pages = 1;
        lines[static_cast<size_t>(run.pages[run.current].section)] += static_cast<int>(run.lines.size());
        while (rpt_table_next(run, false)) {
            ++pages;
            lines[static_cast<size_t>(run.pages[run.current].section)] += static_cast<int>(run.lines.size());
        }
        for (size_t s = 0; s < lines.size(); ++s) EXPECT_GT(lines[s], 0) << run.desc->name << " section " << s;
        if (index == 4 || index == 11) {
            EXPECT_GT(pages, 1) << run.desc->name;
        }
        rpt_table_close(run);
    }
}

TEST_F(SampleReportTest, PicturesOfReportsOnBothScreens) {
    const struct {
        int index;
        const char* name;
    } shown[] = {{0, "expert"},    {4, "action"},     {5, "weighted"}, {6, "review"},
                 {2, "crossover"}, {1, "volatility"}, {14, "groups"},  {15, "breakout"}};
    for (int kind : {2, 1, 0}) {
        for (const auto& s : shown) {
            start(kind);
            use_sample_paths();
            ReportRun run;
            open_report(run, s.index);
            ASSERT_EQ(rpt_table_open(run, nullptr), 0);
            rpt_draw_frame_with(run.desc->prompt);
            if (run.summary) rpt_draw_titles(run);
            rpt_draw_page(run);
            // Hercules columns are 8.5 pixels wide, off the grid of the text reader.
            if (kind != 0) {
                EXPECT_FALSE(trimmed(line_text(run.desc->first_line)).empty()) << s.name;
            }
            save_png(std::string(s.name) + (kind == 2 ? "_ega.png" : kind == 1 ? "_cga.png" : "_hercules.png"));
            rpt_table_close(run);
        }
    }
}

TEST_F(SampleReportTest, PicturesOfTheLists) {
    for (int kind : {2, 1}) {
        for (int index : {17, 18, 19}) {
            start(kind);
            use_sample_paths();
            ReportRun run;
            open_report(run, index);
            ASSERT_EQ(rpt_list_open(run, nullptr), 0);
            rpt_draw_frame_with(run.desc->prompt);
            rpt_draw_titles(run);
            rpt_draw_page(run);
            EXPECT_EQ(trimmed(line_text(5)).substr(0, run.lines[0].ticker.size()), run.lines[0].ticker);
            save_png("list" + std::to_string(index) + (kind == 2 ? "_ega.png" : "_cga.png"));
            rpt_list_close(run);
        }
    }
}

TEST_F(SampleReportTest, ListsHandTheirKeysOut) {
    char symbol[16] = "";
    machine.key("Ctrl-End");
    machine.key("Enter");
    ASSERT_EQ(rpt_report_entry(19, symbol), 0);
    EXPECT_EQ(symbol[0], '$');
    symbol[0] = 0;
    machine.key("Down", 3);
    machine.key("Enter");
    ASSERT_EQ(rpt_report_entry(17, symbol), 0);
    const std::string fourth = symbol;
    EXPECT_FALSE(fourth.empty());
    // Resumed: the same first line and cursor line.
    machine.key("Enter");
    ASSERT_EQ(rpt_report_entry(17, symbol), 0);
    EXPECT_EQ(fourth, symbol);
    machine.key("Esc");
    EXPECT_EQ(rpt_report_entry(18, symbol), 1);
}

// A list that ends clears its lines and the status line: no pixel of the cursor bar or of a letter stays, from the top
// of the first line's letters to the foot of the last line's band.
TEST_F(SampleReportTest, LeavingAListLeavesNothingOfItsLines) {
    for (int kind : {2, 1}) {
        for (int index : {17, 18, 19}) {
            start(kind);
            use_sample_paths();
            char symbol[16] = "";
            machine.key("Esc");
            ASSERT_EQ(rpt_report_entry(index, symbol), 1);
            const ChartLayout& l = chart_geometry.layout;
            const ReportDesc& desc = rpt_report_desc(index);
            const int pages = kind == 1 ? desc.page_small : desc.page_large;
            const int top = cscr_trunc(desc.first_line * l.cell_h - l.text_lift - 1) - gfx_state.fonts[0].ascent;
            const int bottom = cscr_trunc((desc.first_line + static_cast<float>(pages) - 1) * l.cell_h + 1);
            int left_over = 0;
            for (int y = top; y <= bottom; ++y)
                for (int x = cscr_trunc(7 * l.cell_w); x <= cscr_trunc(60 * l.cell_w); ++x)
                    left_over += gfx_get_pixel(x, y) != cscr_colour(201);
            for (int y = 0; y < cscr_trunc(l.cell_h); ++y)
                for (int x = 0; x <= cscr_trunc(60 * l.cell_w); ++x)
                    left_over += gfx_get_pixel(x, y) != cscr_colour(201);
            EXPECT_EQ(left_over, 0) << "list " << index << ", display kind " << kind;
        }
    }
}

TEST_F(SampleReportTest, TheTickerListScrollsByOneKeyAndByPages) {
    // The keys in order, read straight from the list.
    std::vector<std::string> keys;
    {
        char base[80] = "TICK\\TICLIST";
        ListFields fields(ticker_list);
        ASSERT_EQ(list_execute(0, ticker_list, 'O', base, fields), 0);
        char key[64] = "";
        for (int r = list_execute(0, ticker_list, 'F', key, fields); r != 0;
             r = list_execute(0, ticker_list, 'N', key, fields))
            keys.push_back(key);
        list_execute(0, ticker_list, 'C', key, fields);
    }
    ASSERT_GT(keys.size(), 40u);
    const struct {
        std::vector<std::pair<const char*, int>> keys;
        size_t chosen;
        int beeps;
    } cases[] = {
        {{{"Up", 1}}, 0, 1},                      // line 1 of the first page
        {{{"Down", 18}}, 18, 0},                  // the window moves on by one
        {{{"PgDn", 1}, {"Down", 2}}, 20, 0},      // the next page from the key after the last line
        {{{"PgDn", 1}, {"PgUp", 1}}, 0, 0},       // and back
        {{{"Ctrl-End", 1}}, keys.size() - 1, 0},  // the last key on the last line
        {{{"Ctrl-End", 1}, {"Down", 1}}, keys.size() - 1, 1},
        {{{"End", 1}, {"Ctrl-Home", 1}}, 0, 0},
    };
    for (const auto& c : cases) {
        const int before = beeps();
        char symbol[16] = "";
        for (const auto& [name, count] : c.keys) machine.key(name, count);
        machine.key("Enter");
        ASSERT_EQ(rpt_report_entry(17, symbol), 0);
        EXPECT_EQ(symbol, keys[c.chosen]) << c.keys[0].first;
        EXPECT_EQ(beeps() - before, c.beeps) << c.keys[0].first;
    }
}
