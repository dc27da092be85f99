/*
 * Exercises the saved chart selection, the charting of groups with their members, and the module's
 * dispatch on a function code. Each test sets up a TickerFolder, writes the files it needs and
 * queues its keys before the call that will read them. Results are then looked for where they end
 * up: in the list in memory, the file on disk, the screen row, the error log or the printed
 * stream. A count of zero keys left shows that the editor or window asked exactly as often as
 * expected.
 */
#include "modules/tickchart/selections.h"

#include <gtest/gtest.h>

#include "modules/tickchart/chart_selection.h"
#include "modules/tickchart/module.h"
#include "ticker_fixture.h"

namespace {

// Pads with zero bytes to the 512 of the file. A longer text would not be cut but would make the
// block longer, so callers must stay within 512.
std::string block_of(const std::string& text) {
    std::string b(512, '\0');
    b.replace(0, text.size(), text);
    return b;
}

// The symbols charted, in order, by their closing-price titles.
std::vector<std::string> charted(const std::string& text) {
    std::vector<std::string> symbols;
    for (size_t at = text.find("Closing Price "); at != std::string::npos; at = text.find("Closing Price ", at + 1)) {
        // The symbol opens the title's line, so go back to the line end before it and skip its two
        // bytes.
        const size_t line = text.rfind("\r\n", at) + 2;
        symbols.push_back(text.substr(line, text.find(' ', line) - line));
    }
    return symbols;
}

}  // namespace

TEST(ChartSelection, TheFileIsReadAtItsCommasAndWrittenAsOneBlock) {
    TickerFolder f;
    f.folder.write("TICK/CHARTSEL.CTR", block_of("IBM,T,LONGERNAME1,"));
    // Left unset on purpose of the check below: the empty entry 3 must come from the read itself.
    ChartSelection list;
    pchart_read_chartsel(list);
    EXPECT_STREQ(list[0].data(), "IBM");
    EXPECT_STREQ(list[1].data(), "T");
    EXPECT_STREQ(list[2].data(), "LONGERNAM") << "cut to nine characters";
    EXPECT_EQ(list[3][0], 0);
    // An entry is empty when its first character is zero. With the third one cleared, the file
    // must hold two names and zeros for the rest, with nothing of the old name left behind.
    list[2].fill(0);
    pchart_write_chartsel(list);
    EXPECT_EQ(f.folder.read("TICK/CHARTSEL.CTR"), block_of("IBM,T,"));
}

TEST(ChartSelection, AListThatCannotBeSavedShowsTheFileErrorWindow) {
    TickerFolder f;
    // No such folder exists under the test folder, so the file cannot be created.
    std::strcpy(settings.ticker_path, "NOWHERE\\");
    ChartSelection list{};
    std::strcpy(list[0].data(), "IBM");
    f.machine.key("Enter");
    pchart_write_chartsel(list);
    EXPECT_EQ(f.machine.keys_left(), 0u) << "the window waited for its key";
}

// Both refusals leave the editor on the third cell, so F ends up in entry 2 and not further on. On
// the screen the entries stand 11 columns apart: IBM at column 13, T at 24, F at 35.
TEST(ChartSelection, TheEditorStartsAfterTheLastEntryAndChecksWhatIsTyped) {
    TickerFolder f;
    f.with_messages();
    f.ticker("IBM");
    f.ticker("T");
    f.ticker("F");
    f.folder.write("TICK/CHARTSEL.CTR", block_of("IBM,T,"));
    ChartSelection list;
    pchart_read_chartsel(list);
    f.machine.type("ZZZ");  // no price file: message 5, the cell is kept
    f.machine.key("Enter");
    f.machine.key("Esc");   // closes the message
    f.machine.type("IBM");  // already listed: message 6
    f.machine.key("Enter");
    f.machine.key("Esc");
    f.machine.type("F");
    f.machine.key("Enter");
    f.machine.key("Enter");  // an empty field on an empty entry ends the editor
    pchart_edit_chartsel(list);
    EXPECT_EQ(f.machine.keys_left(), 0u);
    EXPECT_STREQ(list[2].data(), "F");
    EXPECT_EQ(list[3][0], 0);
    EXPECT_EQ(f.machine.row(6).substr(13, 25), "IBM        T          F");
}

TEST(ChartSelection, DeletingAnEntryMovesTheOthersBack) {
    TickerFolder f;
    f.folder.write("TICK/CHARTSEL.CTR", block_of("IBM,T,F,"));
    ChartSelection list;
    pchart_read_chartsel(list);
    // Goes to the first entry, since the editor would otherwise start behind F.
    f.machine.key("Ctrl-Home");
    f.machine.key("Ctrl-d");  // empties the field: the entry is deleted
    f.machine.key("Enter");
    f.machine.key("Esc");
    pchart_edit_chartsel(list);
    pchart_write_chartsel(list);
    EXPECT_EQ(f.folder.read("TICK/CHARTSEL.CTR"), block_of("T,F,"));
    EXPECT_EQ(f.machine.row(6).substr(13), "T          F");
}

TEST(ChartSelection, AFullListStartsOnTheFirstEntryAndStoringTheLastEnds) {
    TickerFolder f;
    f.ticker("NEW");
    std::string text;
    // S0 to S49 with their commas take 10 * 3 + 40 * 4 = 190 characters, well within the block.
    for (int i = 0; i < 50; ++i) text += "S" + std::to_string(i) + ",";
    f.folder.write("TICK/CHARTSEL.CTR", block_of(text));
    ChartSelection list;
    pchart_read_chartsel(list);
    f.machine.key("Ctrl-End");
    // The field must be emptied first, so that NEW replaces S49. No key is queued to leave the
    // editor: storing entry 49 has to end it.
    f.machine.key("Ctrl-d");
    f.machine.type("NEW");
    f.machine.key("Enter");
    pchart_edit_chartsel(list);
    EXPECT_EQ(f.machine.keys_left(), 0u);
    EXPECT_STREQ(list[49].data(), "NEW");
    EXPECT_STREQ(list[0].data(), "S0");
}

// OUTER is charted, then AAA, then INNER, whose member OUTER is passed over because it is still
// being expanded, then BBB. Without that check the two groups would call each other without end.
TEST(GroupCharts, AGroupInsideItsOwnMembersIsNotExpandedAgain) {
    TickerFolder f;
    f.ticker("AAA");
    f.ticker("BBB");
    f.group("OUTER", {"AAA", "INNER"});
    f.group("INNER", {"OUTER", "BBB"});
    f.select({});
    int failed = 0;
    EXPECT_EQ(pchart_chart_group("OUTER", 1, 0, failed), 0);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(charted(f.text()), (std::vector<std::string>{"OUTER", "AAA", "INNER", "BBB"}));
    EXPECT_FALSE(f.folder.exists("COMM.ER"));
}

TEST(GroupCharts, WithoutMembersOnlyTheGroupIsCharted) {
    TickerFolder f;
    f.ticker("AAA");
    // GONE has no file, which does not matter here: with 0 as the second argument the members are
    // not charted.
    f.group("OUTER", {"AAA", "GONE"});
    f.select({});
    int failed = 0;
    pchart_chart_group("OUTER", 0, 0, failed);
    EXPECT_EQ(charted(f.text()), std::vector<std::string>{"OUTER"});
}

// Two log lines but one failure: the first comes from reading the members, the second from the
// chart itself, and only one of them counts.
TEST(GroupCharts, AMissingGroupFileIsLoggedAndStillHandedToTheChart) {
    TickerFolder f;
    f.select({});
    int failed = 0;
    pchart_chart_group("GONE", 1, 0, failed);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(f.folder.read("COMM.ER"),
              "TICKER CHART - GONE file open error\r\nTicker Chart: GONE file open error - Ignored\r\n");
}

TEST(TickerChartModule, OtherFunctionCodesRunNothing) {
    TickerFolder f;
    ModuleChain next;
    // None of these codes may print, and the chain must still name the program to go on to.
    for (long code : {0L, 1622L, 1616L}) pchart_run_function(code, next);
    EXPECT_TRUE(f.printed().empty());
    EXPECT_EQ(next.program, "KRN.EXE");
}
