/*
 * Checks the small control files of the report directory, the check of the list files, and the
 * text and scaling helpers. The file tests share a fixture that loads the default settings, then
 * sets its own directories and a fixed market date. Each writes a file, calls a routine and
 * compares both the status and the text, since a failed read still has to leave a usable default.
 * The helper tests need no files.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/bundle/bundle.h"
#include "common/settings/settings.h"
#include "tests/support/harness.h"

namespace {

class BundleFiles : public ::testing::Test {
  protected:
    TestMachine machine;
    TempFolder folder;
    void SetUp() override {
        parm_set_defaults();
        std::strcpy(settings.report_path, "RPT\\");
        std::strcpy(settings.ticker_path, "TICK\\");
        std::strcpy(settings.pftmgr_path, "PFT\\");
        std::strcpy(settings.group_path, "GRP\\");
        settings.market_date = 4393;  // 1992-01-10
        folder.write("RPT/.keep", "");
    }
};

}  // namespace

TEST_F(BundleFiles, TheReportFlagsReadWithTheirDefaultsAndOnlyTheLineEndRemoved) {
    char text[control_line_size];
    // REPORT.CTR does not exist yet: the status is 1, but the buffer still holds twenty N.
    EXPECT_EQ(parm_read_report_flags(text), 1);
    EXPECT_STREQ(text, "NNNNNNNNNNNNNNNNNNNN");
    const struct {
        const char* file;
        const char* flags;
    } cases[] = {
        {"YNNNNNNNNNNNNNNNNNNY\r\n", "YNNNNNNNNNNNNNNNNNNY"},
        {"YNNNNNNNNNNNNNNNNNNY", "YNNNNNNNNNNNNNNNNNNY"},  // no line end: nothing is lost
        {"NNNNNNNNNNY\n", "NNNNNNNNNNYNNNNNNNNN"},         // a short line: N where it lacks
    };
    for (const auto& c : cases) {
        folder.write("RPT/REPORT.CTR", c.file);
        EXPECT_EQ(parm_read_report_flags(text), 0) << c.file;
        EXPECT_STREQ(text, c.flags) << c.file;
    }
    // Writing adds the CR LF that reading takes off, so twenty flags make a file of 22 bytes.
    EXPECT_EQ(parm_write_report_flags("NNNNNNNNNNYYNNNNNNNN"), 0);
    EXPECT_EQ(folder.read("RPT/REPORT.CTR"), "NNNNNNNNNNYYNNNNNNNN\r\n");
}

TEST_F(BundleFiles, TheOneLetterFilesDropTheirBlanks) {
    char text[control_line_size];
    // The first argument picks the direction: 0 reads into the buffer, 1 writes from it.
    EXPECT_NE(parm_genrpts_flag(0, text), 0);
    EXPECT_STREQ(text, "N");
    EXPECT_NE(parm_market_index(0, text), 0);
    EXPECT_STREQ(text, "SPX");
    folder.write("RPT/MARKET.IDX", "N D X\r\n");
    EXPECT_EQ(parm_market_index(0, text), 0);
    EXPECT_STREQ(text, "NDX");
    // A file holding only a line end counts as a failed read and gives the default N.
    folder.write("RPT/PMPAGEBK.IDX", "\r\n");
    EXPECT_NE(parm_page_break_flag(0, text), 0);
    EXPECT_STREQ(text, "N");
    std::strcpy(text, "Y");
    EXPECT_EQ(parm_genrpts_flag(1, text), 0);
    EXPECT_EQ(folder.read("RPT/GENRPTS.IDX"), "Y\r\n");
}

TEST_F(BundleFiles, AMissingListShowsItsPageAndIsLogged) {
    folder.write("TICK/TICLIST.DAT", "");
    folder.write("TICK/TICLIST.IDX", "");
    EXPECT_EQ(file_check_report_lists(2), 0);
    EXPECT_EQ(folder.read("COMM.ER"), "Reports:  01/10/92 Account List not found\r\n");
    folder.write("PFT/ACCLIST.DAT", "");
    folder.write("PFT/ACCLIST.IDX", "");
    EXPECT_EQ(file_check_report_lists(2), 1);
    // Types 0 and 1 also need the market index's prices, as a ticker or as a group.
    EXPECT_EQ(file_check_report_lists(0), 0);
    EXPECT_NE(folder.read("COMM.ER").find("Reports:  SPX 01/10/92 Relative Strength Market Index not found"),
              std::string::npos);
    // An empty file is enough, as the check looks for the name. SPX is the default index, since no
    // MARKET.IDX was written.
    folder.write("GRP/SPX.IDD", "");
    EXPECT_EQ(file_check_report_lists(0), 1);
}

TEST(ReportTexts, PercentagesRoundAwayFromZeroAndBracketNegatives) {
    const struct {
        int bracket;
        float fraction;
        // With brackets, -0.256 is 25.6 percent and gives 26 in brackets, while -0.001 rounds to 0
        // and loses them.
        const char* text;
    } cases[] = {{1, -0.256f, " (26)"}, {1, -0.001f, "   0"}, {0, 0.05f, "  5"}, {0, 1.234f, "123"}, {1, 0.5f, "  50"}};
    for (const auto& c : cases) {
        char out[12];
        EXPECT_STREQ(txt_percent_text(c.bracket, c.fraction, out), c.text) << c.fraction;
    }
}

TEST(ReportTexts, ComparisonsJoinsAndScales) {
    // The second value is compared with the first: 5 is greater than 3, so GT holds. An unknown
    // operator gives 0.
    EXPECT_EQ(txt_compare_op("GT", 3, 5), 1);
    EXPECT_EQ(txt_compare_op("GT", 5, 3), 0);
    EXPECT_EQ(txt_compare_op("LE", 5, 5), 1);
    EXPECT_EQ(txt_compare_op("XX", 1, 2), 0);
    const struct {
        const char* first;
        const char* second;
        int width;
        // The second text ends at the width and two blanks stay before it: 8 - 1 - 2 leaves five
        // letters, INTER.
        const char* joined;
    } joins[] = {
        {"IBM   ", "ACC1 ", 12, "IBM     ACC1"},
        {"IBM", "", 6, "IBM   "},
        {"INTERNATIONAL", "X", 8, "INTER  X"},
        {"INTERNATIONAL", "", 8, "INTERNA"},
    };
    for (const auto& j : joins) EXPECT_STREQ(txt_join_fields(j.first, j.second, j.width), j.joined) << j.first;
    EXPECT_EQ(pft_field_is_blank("     "), 1);
    EXPECT_EQ(pft_field_is_blank("  A  "), 0);
    double out = 0;
    // (12 - 2) / 4 = 2.5 goes to out unrounded. The index is held between 0 and the whole part of
    // the limit, and a zero step gives 0.
    EXPECT_EQ(pft_scale_index(12, 2, 4, 10, &out), 3);  // 2.5 rounds up
    EXPECT_DOUBLE_EQ(out, 2.5);
    EXPECT_EQ(pft_scale_index(100, 0, 1, 10.7, &out), 10);
    EXPECT_EQ(pft_scale_index(-5, 0, 1, 10, &out), 0);
    EXPECT_EQ(pft_scale_index(5, 0, 0, 10, &out), 0);
    EXPECT_DOUBLE_EQ(out, 0.0);
}
