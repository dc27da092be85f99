/*
 * Checks how texts gather in the one pending print line and when that line reaches the printer.
 * print_line is a global that outlives a machine, so each test empties it before printing.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/reports/reports.h"
#include "tests/support/harness.h"

namespace {

std::string printed(const TestMachine& m) {
    return std::string(m.printed().begin(), m.printed().end());
}

// Builds an expected printer line of 79 columns. The text must end by column 78, or replace would
// lengthen the line.
std::string line(const std::string& text, int column) {
    std::string l(79, ' ');
    l.replace(static_cast<size_t>(column), text.size(), text);
    return l + "\r\n";
}

TEST(PrintLine, ColumnAbove80SendsThePendingLineEvenWhenBlank) {
    TestMachine m;
    print_line = {};
    prn_put_at_column(81, "ignored");
    EXPECT_EQ(printed(m), std::string(79, ' ') + "\r\n");
    prn_put_at_column(5, "IBM");
    prn_put_at_column(40, "12 3/8");
    prn_put_at_column(81, "");
    EXPECT_EQ(printed(m),
              std::string(79, ' ') + "\r\n" + line("IBM", 5).substr(0, 40) + "12 3/8" + std::string(33, ' ') + "\r\n");
}

TEST(PrintLine, TextPastColumn78GoesOnAtTheSameColumnOfTheNextLine) {
    TestMachine m;
    print_line = {};
    prn_put_at_column(70, "ABCDEFGHIJKLMNO");
    // Columns 70 to 78 take the nine letters A to I; the other six follow at column 70, and that
    // second line is sent too.
    EXPECT_EQ(printed(m), line("ABCDEFGHI", 70) + line("JKLMNO", 70));
    prn_put_at_column(0, "0123456789");
    EXPECT_EQ(print_line.text, "0123456789" + std::string(69, ' '));
}

// Nothing fits at columns 79 and 80; the text then starts the next line at column 0.
TEST(PrintLine, TextAtColumn79Or80Ends) {
    for (const int column : {79, 80}) {
        TestMachine m;
        print_line = {};
        prn_put_at_column(2, "X");
        prn_put_at_column(column, "TAIL");
        EXPECT_EQ(printed(m), line("X", 2) + line("TAIL", 0)) << column;
    }
}

}  // namespace
