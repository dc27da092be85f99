// The report database's shared routines: file names, percent texts, relations and the criteria file.
#include "report_fixture.h"

// Checks the report helpers one by one, mostly from tables of inputs and expected texts; the
// criteria and signal ratio tests also read small files made in the temporary folder. Percent
// texts are rounded before the sign is chosen: -0.004 becomes a plain 0, while -0.125 is -12.5 and
// becomes (13). Style 1 puts negatives in brackets with the digits still in line, and style 0 uses
// a minus sign in three columns, which 1234 may exceed.
TEST(ReportPercent, RoundsHalfAwayFromZeroAndPadsByStyle) {
    const struct {
        int style;
        float v;
        const char* text;
    } cases[] = {
        {1, -0.004f, "   0"}, {1, -0.006f, "  (1)"}, {1, -0.125f, " (13)"}, {1, 0.07f, "   7"},  {0, 0.976f, " 98"},
        {0, 0.33333f, " 33"}, {0, 0.66667f, " 67"},  {0, -0.05f, " -5"},    {0, 12.34f, "1234"},
    };
    for (const auto& c : cases) EXPECT_EQ(rpt_format_percent(c.style, c.v), c.text) << c.style << " " << c.v;
    // A weight that is not a number keeps its text without the blanks; a number is rounded and
    // padded to three columns.
    EXPECT_EQ(rpt_format_weight("  ** "), "**");
    EXPECT_EQ(rpt_format_weight("  45.6"), " 46");
}

// The value stands on the left of the relation: LT with limit 5 and value 4 asks whether 4 < 5.
// Unknown relations, among them NE, and texts under two letters do not hold.
TEST(ReportRelation, ComparesByTheFirstTwoLetters) {
    const struct {
        const char* relation;
        int limit, value, holds;
    } cases[] = {
        {"GT", 0, 1, 1}, {"GT", 0, 0, 0},  {"GE", 98, 98, 1}, {"LT", 5, 4, 1}, {"LE", 5, 6, 0},
        {"EQ", 3, 3, 1}, {"GTX", 0, 1, 1}, {"NE", 0, 1, 0},   {"G", 0, 1, 0},  {"", 0, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rpt_relation_holds(c.relation, c.limit, c.value), c.holds) << c.relation << c.limit << c.value;
}

TEST_F(ReportTest, FileNamesTakeTheVariantLetter) {
    std::strcpy(settings.report_path, "\\REPORT\\");
    EXPECT_EQ(rpt_file_name(1, 8), "\\REPORT\\WKRNRPTA");
    EXPECT_EQ(rpt_file_name(0, 14), "\\REPORT\\DKRNRPT.DBF");
    EXPECT_EQ(rpt_file_name(0, 17), "\\REPORT\\D");
}

TEST_F(ReportTest, CriteriaKeepDefaultsForMissingLinesAndLoseOnlyTheLineEnd) {
    ReportCriteria c;
    // The result 1 reports the missing file, yet the criteria are filled with defaults and can be
    // used.
    EXPECT_EQ(rpt_load_criteria(0, c), 1);
    EXPECT_EQ(c.line[34], "GE");
    EXPECT_EQ(c.line[46], "200");
    // Two lines, the second without a line end and too long: cut to 14 characters.
    folder.write("WKRNRC.IDX", "20\r\nLT1234567890123456");
    EXPECT_EQ(rpt_load_criteria(1, c), 0);
    EXPECT_EQ(c.line[0], "20");
    EXPECT_EQ(c.line[1], "LT123456789012");
    EXPECT_EQ(c.line[2], "0");
    folder.write("WKRNRC.IDX", "7");
    rpt_load_criteria(1, c);
    // A last line without a line end must keep its final character.
    EXPECT_EQ(c.line[0], "7");
}

TEST_F(ReportTest, SignalRatioWithoutTickersSaysNoData) {
    write_summary('D', 0, 0, 0);
    write_summary('W', 1, 2, 3);
    // Writing a table ends the database session, so it is started again before the reads.
    ASSERT_EQ(dbf_start(DbRoom{}, DbHooks{}), 0);
    std::string date, ratio;
    EXPECT_EQ(rpt_read_signal_ratio(0, date, ratio), 0);
    EXPECT_EQ(date, "12/31/92");
    // A total of 0 gives this text instead of a division, and the call still succeeds. The weekly
    // table has 1 up and 2 down of 3, hence 33 and 67.
    EXPECT_EQ(ratio, "Up - Down Signal Ratio - NO DATA");
    EXPECT_EQ(rpt_read_signal_ratio(1, date, ratio), 0);
    EXPECT_EQ(ratio, "Up - Down Signal Ratio  33 -  67");
    std::remove("DCKRNRPT.DBF");
    EXPECT_EQ(rpt_read_signal_ratio(0, date, ratio), 1);
    dbf_end();
}

TEST(ReportMenu, ChoicesNameTheirReports) {
    const struct {
        int choice, index;
    } cases[] = {{0x11, 0},  {0x17, 6},  {0x21, 7},  {0x27, 13}, {0x30, 14}, {0x41, 15},
                 {0x42, 16}, {0x50, 17}, {0x60, 18}, {0x70, 19}, {0, -1}};
    // The high hex digit picks the group and the low one the item, counted from 1: 0x17 is the
    // seventh item, index 6, and 0x21 follows as index 7. Choice 0 has no report and gives -1.
    for (const auto& c : cases) EXPECT_EQ(rpt_report_index(c.choice), c.index) << c.choice;
}

TEST(ReportTexts, NameLineFillsTheWidth) {
    EXPECT_EQ(rpt_name_line("IBM", "INTL BUSINESS   ", 20), "INTL BUSINESS    IBM");
    // Width 12 less the symbol and one blank leaves 8 columns. The name would be cut inside LONG,
    // so it ends after A VERY and blanks fill the gap.
    EXPECT_EQ(rpt_name_line("IBM", "A VERY LONG NAME INDEED", 12), "A VERY   IBM");
}
