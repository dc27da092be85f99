/*
 * Checks the entries appended to COMM.ER. An entry opens with the prefix of its source, an
 * optional name and the date. A short message follows on the same line; a longer one goes on lines
 * of its own, indented by the width of the prefix.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/dates/calendar.h"
#include "common/reports/reports.h"
#include "tests/support/harness.h"

namespace {

const DayNumber new_year_eve = cal_dmy_to_day(31, 12, 1992);

TEST(CommLog, ShortEntryIsOneLineWithItsPrefix) {
    TempFolder folder;
    TestMachine m;
    const std::string date = date_to_text(new_year_eve);
    ASSERT_EQ(log_append_entry(log_reports, 0, "IBM", new_year_eve, "No data for Didedi Dovavor Reports"), 0);
    // The second argument decides whether the name is written: with 0 above, "IBM" is left out,
    // with 1 it stands before the date.
    ASSERT_EQ(log_append_entry(log_communications, 1, "IBM", new_year_eve, "has no data"), 0);
    EXPECT_EQ(folder.read("COMM.ER"), "Reports:  " + date + " No data for Didedi Dovavor Reports\r\n" +
                                          "Communications:  IBM " + date + " has no data\r\n");
}

TEST(CommLog, LongMessageGoesOnIndentedLinesBrokenAfterColumn65) {
    TempFolder folder;
    TestMachine m;
    // Twenty words of four letters and a final "!": 100 characters.
    std::string message;
    for (int i = 0; i < 20; ++i) message += std::string(4, static_cast<char>('a' + i)) + (i < 19 ? " " : "!");
    ASSERT_EQ(message.size(), 100u);
    ASSERT_EQ(log_append_entry(log_reports, 0, "", new_year_eve, message.c_str()), 0);
    // After the ten blanks of the prefix, the blank behind the twelfth word is the first past column 65.
    const std::string indent(10, ' ');
    // The blank behind the twelfth word has index 59, so with the indent it falls in column 70;
    // the one before it falls in column 65 and is not yet past the limit. The blank at the break
    // is dropped, and the second part starts at index 60.
    EXPECT_EQ(folder.read("COMM.ER"), "Reports:  " + std::string(date_to_text(new_year_eve)) + " \r\n" + indent +
                                          message.substr(0, 59) + "\r\n" + indent + message.substr(60) + "\r\n");
}

TEST(CommLog, MessageThatFitsBesideThePrefixTakesOneIndentedLine) {
    TempFolder folder;
    TestMachine m;
    const std::string data(40, 'D'), message(40, 'm');
    // The message does not fit behind the 17 characters of prefix, the 40 of data and the date.
    // Alone behind the indent it ends at column 57, so it needs no break.
    ASSERT_EQ(log_append_entry(log_portfolio, 1, data.c_str(), new_year_eve, message.c_str()), 0);
    EXPECT_EQ(folder.read("COMM.ER"), "Didedi Dovavor:  " + data + " " + date_to_text(new_year_eve) + " \r\n" +
                                          std::string(17, ' ') + message + "\r\n");
}

TEST(CommLog, SourcesHaveTheirPrefixes) {
    EXPECT_STREQ(log_source_prefix(log_db_update), "DB Update:  ");
    EXPECT_STREQ(log_source_prefix(log_kpx_pro), "KPX Pro:  ");
    // Numbers outside the known sources give an empty text, not a null pointer.
    EXPECT_STREQ(log_source_prefix(0), "");
    EXPECT_STREQ(log_source_prefix(6), "");
}

}  // namespace
