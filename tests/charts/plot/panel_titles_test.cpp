/*
 * Checks how panel titles are built, given their parameter legends, printed and cleaned again.
 * pchart_set_title fills a slot of the global pchart_title_table, the legend writer formats the
 * periods from tic_params and appends them to that slot, and after printing the legend is blanked
 * so that the name can take another one. The titles must therefore be set, and the parameters
 * loaded, before a legend is asked for. The printer code given to PlotMachine decides whether the
 * layout marks stay in the title or become blanks.
 */
#include "charts/plot/panel_titles.h"

#include <gtest/gtest.h>

#include <string>

#include "charts/plot/page_top.h"
#include "charts/print/title_words.h"
#include "plot_fixture.h"

namespace {

// A few titles of the ticker chart as the chart driver sets them.
void set_titles() {
    // On dot matrix printers * and ~ each turn into a blank. On an HP printer they stay: ~
    // separates words, while * holds one together, so 12*3/8 is placed as a single word.
    pchart_set_title(0, "IBM~~Closing Price 12*3/8", false);
    // Passing true leaves blanks behind the name, the gap that pchart_append_title_params needs to
    // place a legend.
    pchart_set_title(1, "MACDI", true);
    pchart_set_title(7, "Money*Flow RSI~", true);
    pchart_set_title(8, "Volume", true);
    pchart_set_title(13, "Relative Strength", true);
    pchart_set_title(25, "Bollinger Bands", true);
    pchart_set_title(27, "", true);
}

// The charted symbol has no price file here: the index and group names stay empty.
int legend(int type, char* out, int size, const char*) {
    return pchart_indicator_legend(type, out, size, "NOFILE");
}

// Has the signature that pchart_hpl_page_legends takes as its callback; the symbol handed to it is
// ignored in favour of NOFILE.
int legend_writer_for_tests(int type, char* out, int size, const char*) {
    return pchart_indicator_legend(type, out, size, "NOFILE");
}

}  // namespace

TEST(PanelTitles, LegendsWithTheDefaultParameters) {
    ind_default_tic_params();
    // The type is also the slot in pchart_title_table: type 1 is the legend of the MACDI title and
    // type 25 that of the Bollinger Bands.
    const struct {
        int type;
        const char* legend;
    } cases[] = {{1, "(12,25,9*Days)"},
                 {2, "(14*Day)"},
                 {3, ""},
                 {9, "(10,21*Days)"},
                 {13, "SPX~(12,25,9*Days)"},
                 {14, "Group~(12,25,9*Days)"},
                 {22, "(25*C1,10*C2)"},
                 {25, "(2.0*sg,20*Dy)"},
                 {27, "SPX~(21*Day)"},
                 {29, "(5*Const)"}};
    for (const auto& c : cases) {
        // The buffer is not initialised, so the empty legend of type 3 passes only if a terminator
        // is written even where there is no text.
        char out[64];
        pchart_ticker_legend_text(c.type, tic_params, "SPX", "", out, sizeof out);
        EXPECT_STREQ(out, c.legend) << c.type;
    }
}

TEST(PanelTitles, LegendsStateThePeriodsTheLinesWereComputedWith) {
    ind_default_tic_params();
    // Works on a copy, which leaves the global defaults as they are.
    TicParams p = tic_params;
    p.bollinger_days = 1;  // computed as stored: no width
    p.rsi_period = 200;
    p.channel_period = 30;
    p.ma_period = 0;       // would divide by zero: computed with 1
    p.stoch_period = 255;  // would reach before the first bar: computed with 180
    // Legends show the limited numbers, not the stored ones: ma_period 0 reads 1 and stoch_period
    // 255 reads 180, whereas rsi_period 200 needs no limit and stays.
    const struct {
        int type;
        const char* legend;
    } cases[] = {{25, "(2.0*sg,1*Dy)"}, {21, "(200*Day)"}, {9, "(30,21*Days)"}, {11, "(1*Day)"}, {26, "(180*Day)"}};
    for (const auto& c : cases) {
        char out[64];
        pchart_ticker_legend_text(c.type, p, "SPX", "", out, sizeof out);
        EXPECT_STREQ(out, c.legend) << c.type;
    }
}

TEST(PanelTitles, TitleLineOnANinePinPrinterEndsAfterTheLegend) {
    PlotMachine m;
    ind_default_tic_params();
    set_titles();
    char out[64];
    const int at = legend(1, out, sizeof out, "");
    // MACDI takes positions 0 to 4 and one blank follows, so the legend starts at 6. That position
    // is needed later to blank it.
    EXPECT_EQ(at, 6);
    pchart_title_line(1, 0);
    EXPECT_EQ(m.printed(), "\n     MACDI (12,25,9 Days)\r\n");
    // Clears the 14 characters of (12,25,9 Days) from position 6 on; a wrong start or length would
    // leave part of the old legend in the slot.
    pchart_blank_legend(1, at, int(std::strlen(out)));
    EXPECT_EQ(std::string(pchart_title_table[1]).find_first_not_of(' ', 5), std::string::npos);
}

TEST(PanelTitles, DotMatrixTitlesLoseTheirLayoutMarks) {
    PlotMachine m;
    ind_default_tic_params();
    set_titles();
    char out[64];
    legend(25, out, sizeof out, "");
    EXPECT_STREQ(pchart_title_table[25], "Bollinger Bands (2.0 sg,20 Dy)");
    legend(27, out, sizeof out, "");
    EXPECT_STREQ(pchart_title_table[27], " Index (21 Day)") << "an empty index name";
    legend(7, out, sizeof out, "");
    EXPECT_STREQ(pchart_title_table[7], "Money Flow RSI  (10 Day)");
}

TEST(PanelTitles, HpTitlesKeepTheirMarksAndSplitIntoWords) {
    PlotMachine m("HPD");
    ind_default_tic_params();
    set_titles();
    char out[64];
    legend(7, out, sizeof out, "");
    TitleWords words;
    // The ~ and the blank next to it count as one gap, otherwise an empty word would make the
    // count 4.
    ASSERT_EQ(pchart_split_title_words(pchart_title_table[7], words), 3);
    EXPECT_EQ(words[0], "Money Flow");
    EXPECT_EQ(words[1], "RSI");
    EXPECT_EQ(words[2], "(10 Day)");
}

TEST(PanelTitles, LongTitlesAreCutToTheirRoom) {
    PlotMachine m;
    pchart_set_title(0, std::string(200, 'N').c_str(), false);
    // The last byte of the slot is kept for the terminator.
    EXPECT_EQ(std::strlen(pchart_title_table[0]), size_t(title_size - 1));
    pchart_set_title(13, "Relative Strength", true);
    const std::string long_legend(100, 'L');
    const int at = pchart_append_title_params(long_legend.c_str(), 13);
    // The 17 letters of the name and one blank put the legend at 18, even though only part of its
    // 100 characters fits.
    EXPECT_EQ(at, 18);
    EXPECT_EQ(std::strlen(pchart_title_table[13]), size_t(title_size - 1));
    // Text running past the end of slot 13 would show up here, in the slot that follows it.
    EXPECT_EQ(pchart_title_table[14][0], 0) << "the next title is untouched";
}

TEST(PanelTitles, ATitleWithoutADoubleBlankTakesNoLegend) {
    PlotMachine m;
    pchart_set_title(22, "Up/Down Volume", false);
    // A result of 0 means that no legend was placed, so it cannot be taken for a start position to
    // blank.
    EXPECT_EQ(pchart_append_title_params("(5,10*Days)", 22), 0);
    EXPECT_STREQ(pchart_title_table[22], "Up/Down Volume");
}

TEST(PanelTitles, LaserJetPageLegendsLeaveOutVolumePanelsOfAnIndex) {
    ind_default_tic_params();
    // The position in the string is the panel type: the Y at 1 selects MACDI and the one at 8
    // Volume.
    const char* flags = "DYNNNNNNYN";  // MACDI and Volume
    const char* mask = "NNNYYYYYYNYNNNNNNYYYYNYYYNNNNN";
    for (const char* security : {"I", "C"}) {
        PlotMachine m("HPL");
        set_titles();
        pchart_hpl_page_legends(1, flags, 10, "IBM", security, 0, mask, legend_writer_for_tests);
        const std::string s = m.printed();
        EXPECT_EQ(s.substr(0, 5), "\x1b&l6D");
        // The closing-price title in slot 0: words IBM, Closing, Price and 12 3/8 from row 3.
        EXPECT_NE(s.find("\x1b&a3R\x1b&a7CIBM"), std::string::npos);
        EXPECT_NE(s.find("\x1b&a15R\x1b&a6CMACDI"), std::string::npos) << "slot 1 at row 13, two words: offset 2";
        const bool volume_printed = s.find("Volume") != std::string::npos;
        EXPECT_EQ(volume_printed, std::string(security) == "C") << security;
        // Without the blanking, the next page would find the old legend still standing in the
        // slot.
        EXPECT_EQ(std::string(pchart_title_table[1]).find('('), std::string::npos) << "the legend is blanked again";
    }
}

TEST(PanelTitles, ALongOptionNameIsCutBeforeItsOptionMark) {
    // 31 letters and the four characters of the option mark make 35, more than the title has room
    // for.
    const std::string name = std::string(31, 'N') + " (O)";  // as the history loader leaves it
    for (const char* printer : {"OTH", "P24"}) {
        PlotMachine m(printer);
        char price[] = "123 15/16";
        // The symbol takes 8, the two gaps 4 and the price text 23 of the 62 characters, which
        // leaves 27 for the name. Its last four go to the option mark, so 23 letters remain;
        // cutting at the end instead would lose the mark.
        pchart_set_closing_title("ABCDEFGH", name.c_str(), price);
        // 62 characters: the symbol, two blanks, 27 of the name, two blanks and "Closing Price 123 15/16".
        EXPECT_EQ(std::string(pchart_title_table[0]),
                  "ABCDEFGH  " + std::string(23, 'N') + " (O)  Closing Price 123 15/16")
            << printer;
    }
    PlotMachine m("OTH");
    char price[] = "12";
    // A name that fits is not shortened or padded.
    pchart_set_closing_title("IBM", "SHORT (O)", price);
    EXPECT_STREQ(pchart_title_table[0], "IBM  SHORT (O)  Closing Price 12");
}
