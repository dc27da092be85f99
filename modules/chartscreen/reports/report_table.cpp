// The twenty reports of the browser, each described by its order, filter, titles and columns.
#include "modules/chartscreen/reports/report_table.h"

namespace {

using F = ColumnFormat;
using V = ReportValue;
using S = ReportStart;

// Shown by the four reports that set empty_text: Expert Analysis, Volatility, Moving Average
// Crossover and Moving Average Status. The others leave that pointer null, so code that draws it
// has to allow for null.
constexpr const char* no_ticker = "(No ticker meets criteria.)";

// Action List, Weighted Action List and Signal Review.

constexpr ReportTitle action_titles[] = {
    {2.25f, " Action List for {we}{date} "},
    {3.25f, "ER {c34} {c35}{Days} since Phase Chg/Expert Rtg  {c36}/{c37}"},
    {4.75f, "Ticker   O   Rpt Code      Signal  ER    Price    ", true},
};
// The rated limit is exclusive, with a second mark above 97: an AL_ER of 95 stands bare, 96 and 97
// get " *", and 98 gets " **". The weighted list uses the same rule with 94.
constexpr ReportColumn action_columns[] = {
    {7, "TICKER"}, {16, "OPTION"}, {20, "GROUP"}, {35, "AL_SIG"}, {41, "AL_ER", F::rated, 95}, {48, "PRICE"},
};
constexpr ReportSection action_sections[] = {
    {.filter = {"AL_ER", V::integer_set, 34, 35}},
};

// The {ratio} line makes this title block one line deeper than that of the Action List. The
// heading therefore sits at 5.75 and the report's first_line is 7 instead of 6.
constexpr ReportTitle weighted_titles[] = {
    {2.25f, " Weighted Action List for {we}{date} "},
    {3.25f, "{ratio}"},
    {4.25f, "ER {c38} {c39}{Days} since Phase Chg/Expert Rtg  {c40}/{c41}"},
    {5.75f, "Ticker   O   Rpt Code Wt   Signal  ER    Price    ", true},
};
// A heading starts at column 7, so a column number is 7 plus the offset in the heading text: the
// "O" at offset 9 stands over OPTION at 16. Move a column and its heading together.
constexpr ReportColumn weighted_columns[] = {
    {7, "TICKER"},   {16, "OPTION"},
    {20, "GROUP"},   {28, "WAL_PWT", F::percent},
    {35, "WAL_SIG"}, {41, "WAL_ER", F::rated, 94},
    {48, "PRICE"},
};
// The two directions end on different fields: a blank WAL_WT going forward, a blank WAL_ER going
// back. Only stop_reading_page is set, so the forward blank ends the reading of a page but not the
// search for further lines.
constexpr ReportSection weighted_sections[] = {
    {.index = "KRNRPT6",
     .start = S::first_past_blank,
     .filter = {"WAL_ER", V::integer, 38, 39},
     .forward_stop = "WAL_WT",
     .stop_reading_page = true,
     .back_stop = "WAL_ER"},
};

constexpr ReportTitle review_titles[] = {
    {2.25f, " Signal Review {we}{date} "},
    {3.25f, "ER {c42} {c43}{Days} since Phase Chg/Expert Rtg  {c44}/{c45}"},
    {4.75f, "Ticker  S  ER  Date   SgPrice   CmPrice  Current Gn%", true},
};
// The widths are tight: S_SIG is cut to one character at 15 so that the three characters of S_ER
// can fill 17 to 19. S_DATE drops its year to fit between 22 and the price at 29.
constexpr ReportColumn review_columns[] = {
    {7, "TICKER"},
    {15, "S_SIG", F::first_char},
    {17, "S_ER", F::percent},
    {22, "S_DATE", F::month_day},
    {29, "S_PRICE"},
    {39, "S_CPRICE"},
    {48, "PRICE"},
    {56, "S_GAIN", F::drop_last},
};
// Forward in the report means backward in the index: it starts at the last record and steps by -1.
// A blank S_DATE ends both page reading and searching. The filter rounds before it compares, so an
// S_ER of 94.6 is tested as 95 and 94.4 as 94.
constexpr ReportSection review_sections[] = {
    {.index = "KRNRPT7",
     .start = S::last,
     .direction = -1,
     .filter = {"S_ER", V::rounded, 42, 43},
     .forward_stop = "S_DATE",
     .stop_reading_page = true,
     .stop_searching = true},
};

// Expert Analysis: nine ranked sections.

constexpr ReportTitle expert_titles[] = {
    {2.25f, "Expert Analysis Report for {we}{date}"},
    {5.75f, "Ticker   O  URCode    ER    Rsi   Delta   Accum    ", true},
};
// The column at 28 names no field of its own: the rating format takes the rating_field of the
// section being shown. One column set thus serves all nine sections, giving EX_UP in the odd ones
// and EX_DN in the even ones.
constexpr ReportColumn expert_columns[] = {
    {7, "TICKER"},       {16, "OPTION"},   {19, "GROUP"},
    {28, "", F::rating}, {35, "EX_RSI"},   {39, "EX_STWT", F::weight},
    {43, "EX_LTWT"},     {47, "EX_OBVWT"}, {51, "EX_VAWT", F::weight},
};
constexpr ReportTitle expert_s1[] = {{3.25f, "Upside Rating"}, {4.25f, "{c0} lines of Upside ER {c1} {c2}"}};
constexpr ReportTitle expert_s2[] = {{3.25f, "Downside Rating"}, {4.25f, "{c0} lines of Downside ER {c3} {c4}"}};
constexpr ReportTitle expert_s3[] = {{3.25f, "Volume Accumulation"},
                                     {4.25f, "{c5} lines of Volume Accumulation % {c6} {c7}"}};
constexpr ReportTitle expert_s4[] = {{3.25f, "Volume Distribution"},
                                     {4.25f, "{c5} lines of Volume Distribution % {c8} {c9}"}};
constexpr ReportTitle expert_s5[] = {{3.25f, "User Report Code 1 - Upside Rating"},
                                     {4.25f, "{c11} lines of Upside ER {c12} {c13}"}};
constexpr ReportTitle expert_s6[] = {{3.25f, "User Report Code 1 - Downside Rating"},
                                     {4.25f, "{c11} lines of Downside ER {c14} {c15}"}};
// The second user report code repeats the pattern of the first, six criteria lines further on:
// code 16, limit 17, upside 18 and 19, downside 20 and 21.
constexpr ReportTitle expert_s7[] = {{3.25f, "User Report Code 2 - Upside Rating"},
                                     {4.25f, "{c17} lines of Upside ER {c18} {c19}"}};
constexpr ReportTitle expert_s8[] = {{3.25f, "User Report Code 2 - Downside Rating"},
                                     {4.25f, "{c17} lines of Downside ER {c20} {c21}"}};
constexpr ReportTitle expert_s9[] = {{3.25f, "Price Changes"},
                                     {4.25f, "{c22} lines of Price Chg % {c23} {c24} for {c25}/{c26} ST/LT {days}"}};
// Array order is the order of the sections in the report. KRNRPT5 serves two of them, read from
// its last record backward for accumulation and from its first forward for distribution. KRNRPT0
// and KRNRPT1 also serve two each: seek_user_code finds where a code starts, and the filter's
// fifth number makes GROUP match that same code, so records of other codes are not lines.
constexpr ReportSection expert_sections[] = {
    {.index = "KRNRPT2",
     .filter = {"EX_UP", V::rounded, 1, 2},
     .limit_line = 0,
     .rating_field = "EX_UP",
     .titles = expert_s1},
    {.index = "KRNRPT3",
     .filter = {"EX_DN", V::rounded, 3, 4},
     .limit_line = 0,
     .rating_field = "EX_DN",
     .titles = expert_s2},
    {.index = "KRNRPT5",
     .start = S::last,
     .direction = -1,
     .filter = {"EX_VA_C", V::rounded, 6, 7},
     .limit_line = 5,
     .rating_field = "EX_UP",
     .titles = expert_s3},
    {.index = "KRNRPT5",
     .filter = {"EX_VA_C", V::negated_rounded, 8, 9},
     .limit_line = 5,
     .rating_field = "EX_DN",
     .titles = expert_s4},
    {.index = "KRNRPT0",
     .start = S::seek_user_code,
     .filter = {"EX_UP", V::rounded, 12, 13, 10},
     .limit_line = 11,
     .rating_field = "EX_UP",
     .titles = expert_s5},
    {.index = "KRNRPT1",
     .start = S::seek_user_code,
     .filter = {"EX_DN", V::rounded, 14, 15, 10},
     .limit_line = 11,
     .rating_field = "EX_DN",
     .titles = expert_s6},
    {.index = "KRNRPT0",
     .start = S::seek_user_code,
     .filter = {"EX_UP", V::rounded, 18, 19, 16},
     .limit_line = 17,
     .rating_field = "EX_UP",
     .titles = expert_s7},
    {.index = "KRNRPT1",
     .start = S::seek_user_code,
     .filter = {"EX_DN", V::rounded, 20, 21, 16},
     .limit_line = 17,
     .rating_field = "EX_DN",
     .titles = expert_s8},
    {.index = "KRNRPT4",
     .filter = {"EX_STWT", V::integer, 23, 24},
     .limit_line = 22,
     .rating_field = "EX_UP",
     .titles = expert_s9},
};

// Moving Average Status, Crossover, Ticker Breakout and Volatility.

constexpr const char* score_heads = "Ticker   O Group   TS  Rsr  Mac  Dmi  Pvi   Va  DTS";
// Shared by Crossover, Moving Average Status and Ticker Breakout, which also share score_heads, so
// a moved column changes all three. GROUP at 18 has room for five characters before STAR at 23,
// which stands directly in front of the TS figure.
constexpr ReportColumn score_columns[] = {
    {7, "TICKER"},  {16, "OPTION"}, {18, "GROUP"},  {23, "STAR"},  {24, "TS", F::signed_percent},  {29, "WT_RSR"},
    {34, "WT_MAC"}, {39, "WT_DMI"}, {44, "WT_PVI"}, {49, "WT_VA"}, {54, "DTS", F::signed_percent},
};

// {Day} brings its own leading blank, so it follows {c46} without a space: a criteria text of 50
// gives "50 Day" in the daily report and "50 Week" in the weekly one.
constexpr ReportTitle status_titles[] = {
    {2.25f, "{c46}{Day} Moving Average Status Report"},
    {3.25f, "{we}{date}"},
    {5.0f, score_heads, true},
};
constexpr ReportSection status_sections[] = {
    {.index = "KRNRPTD", .start = S::seek_x, .filter = {"MV_STAT", V::x_mark}, .limit_line = 27},
};

constexpr ReportTitle crossover_titles[] = {
    {2.25f, "Crossover Report for {we}{date}"},
    {4.75f, score_heads, true},
};
constexpr ReportTitle crossover_short[] = {{3.25f, "Short Term Crossover -- {c31}{Day}"}};
constexpr ReportTitle crossover_middle[] = {{3.25f, "Intermediate Term Crossover -- {c32}{Day}"}};
constexpr ReportTitle crossover_long[] = {{3.25f, "Long Term Crossover -- {c33}{Day}"}};
// Going back, each section ends at a blank in its own field.
constexpr ReportSection crossover_sections[] = {
    {.index = "KRNRPTA",
     .start = S::seek_x,
     .filter = {"MV_ST", V::x_mark},
     .back_stop = "MV_ST",
     .titles = crossover_short},
    {.index = "KRNRPTB",
     .start = S::seek_x,
     .filter = {"MV_IT", V::x_mark},
     .back_stop = "MV_IT",
     .titles = crossover_middle},
    {.index = "KRNRPTC",
     .start = S::seek_x,
     .filter = {"MV_LT", V::x_mark},
     .back_stop = "MV_LT",
     .titles = crossover_long},
};

// Without a second title line the heading moves up to 3.5, and the report lines can start at 5.
constexpr ReportTitle breakout_titles[] = {
    {2.25f, "Ticker Breakout Analysis Report for {date}"},
    {3.5f, score_heads, true},
};
// No filter is given, so each record counts as a line from the seek to "X" onward. A blank BKOUT
// bounds the order: going forward it ends the search for further lines, as stop_searching says,
// and it also ends the way back.
constexpr ReportSection breakout_sections[] = {
    {.index = "KRNRPTF", .start = S::seek_x, .forward_stop = "BKOUT", .stop_searching = true, .back_stop = "BKOUT"},
};

constexpr ReportTitle volatility_titles[] = {
    {2.25f, " Volatility Report for {we}{date} "},
    {3.25f, "{c27} lines of {c30}{day} Volatility"},
    {5.0f, "Ticker   O Group  Wt  Vol   TS  Mac  Dmi  Pvi   Va", true},
};
// A set of its own, since the WT_VOL and VOL_C figures take the place of STAR and WT_RSR and push
// TS to column 33. The shared score_heads would not stand over these columns.
constexpr ReportColumn volatility_columns[] = {
    {7, "TICKER"},  {16, "OPTION"},           {18, "GROUP"},
    {24, "WT_VOL"}, {29, "VOL_C", F::weight}, {33, "TS", F::signed_percent},
    {38, "WT_MAC"}, {43, "WT_DMI"},           {48, "WT_PVI"},
    {53, "WT_VA"},
};
// This filter cuts where the expert sections round: a VOL_C of 12.9 is tested as 12, so a relation
// asking for more than 12 rejects it, while rounding would make it 13 and accept it.
constexpr ReportSection volatility_sections[] = {
    {.index = "KRNRPTE", .filter = {"VOL_C", V::truncated, 28, 29}, .limit_line = 27},
};

// Group/Sector Analysis and Breakout.

constexpr const char* group_heads = "Symbol            TS  Rsr  Mac  Dmi  Pvi   Va  DTS";
// Laid out like score_columns without GROUP, and with the figures one column further left: TS at
// 23 instead of 24, DTS at 53 instead of 54. group_heads is shifted to match and serves both group
// reports.
constexpr ReportColumn group_columns[] = {
    {7, "TICKER"},  {16, "TYPE"},   {22, "STAR"},  {23, "TS", F::signed_percent},  {28, "WT_RSR"}, {33, "WT_MAC"},
    {38, "WT_DMI"}, {43, "WT_PVI"}, {48, "WT_VA"}, {53, "DTS", F::signed_percent},
};
constexpr ReportTitle group_titles[] = {
    {2.25f, "Group/Sector Analysis Report for {date}"},
    {3.25f, "{score}"},
    {4.5f, group_heads, true},
};
// The defaults do the rest: start at the first record, step forward, no filter, no limit, so each
// group is a line. The group index names carry their .NDX extension, while the ticker indexes are
// named without one.
constexpr ReportSection group_sections[] = {{.index = "KRNGRPT.NDX"}};
constexpr ReportTitle group_breakout_titles[] = {
    {2.25f, "Group Breakout Analysis Report for {date}"},
    {3.5f, group_heads, true},
};
// The same walk as Ticker Breakout, from the first "X" to a blank BKOUT, over the group table's
// own index.
constexpr ReportSection group_breakout_sections[] = {
    {.index = "KRNGTRB.NDX", .start = S::seek_x, .forward_stop = "BKOUT", .stop_searching = true, .back_stop = "BKOUT"},
};

// The keyed lists: columns name the record's field numbers.

constexpr ReportTitle ticker_list_titles[] = {
    {2.25f, "Master Ticker List for {today}"},
    {3.5f, "Symbol    T  S  D  Market   URC      O  S    Date", true},
};
// Field numbers are written as text because ReportColumn::field is a string. They follow the
// record, not the screen: field 2 is passed over, and field 10 holds a day number that day_text
// turns into a date.
constexpr ReportColumn ticker_list_columns[] = {
    {7, "1"}, {17, "3"}, {20, "4"}, {23, "5"}, {28, "6"}, {35, "7"}, {44, "8"}, {47, "9"}, {50, "10", F::day_text},
};
constexpr ReportTitle group_list_titles[] = {
    {2.25f, "Group/Sector List for {today}"},
    {3.5f, "Symbol    Description                T  S  Date", true},
};
// The cut to 25 characters keeps the description within columns 17 to 41, clear of the next field
// at 44.
constexpr ReportColumn group_list_columns[] = {
    {7, "1"}, {17, "2", F::cut, 25}, {44, "3"}, {47, "4"}, {50, "5", F::day_text},
};
constexpr ReportTitle account_list_titles[] = {
    {2.25f, "Account List for {today}"},
    {3.5f, "Code  Broker               Pri Pft Trg Code Capital", true},
};
// Fields 2 and 8 of the record are not shown, so the numbers here do not run on without gaps.
constexpr ReportColumn account_list_columns[] = {
    {7, "1"}, {13, "3"}, {34, "4"}, {38, "5"}, {42, "6"}, {46, "7"}, {51, "9"},
};

const ReportDesc expert{.name = "Expert Analysis",
                        .uses_criteria = true,
                        .page_small = 15,
                        .page_large = 15,
                        .first_line = 7,
                        .titles = expert_titles,
                        .columns = expert_columns,
                        .sections = expert_sections,
                        .empty_text = no_ticker,
                        .up_crosses_sections = true};
const ReportDesc volatility{.name = "Volatility",
                            .uses_criteria = true,
                            .page_small = 15,
                            .page_large = 16,
                            .first_line = 7,
                            .titles = volatility_titles,
                            .columns = volatility_columns,
                            .sections = volatility_sections,
                            .empty_text = no_ticker};
const ReportDesc crossover{.name = "Moving Average Crossover",
                           .uses_criteria = true,
                           .page_small = 16,
                           .page_large = 17,
                           .first_line = 6,
                           .titles = crossover_titles,
                           .columns = score_columns,
                           .sections = crossover_sections,
                           .empty_text = no_ticker};
const ReportDesc status{.name = "Moving Average Status",
                        .uses_criteria = true,
                        .page_small = 15,
                        .page_large = 16,
                        .first_line = 7,
                        .titles = status_titles,
                        .columns = score_columns,
                        .sections = status_sections,
                        .empty_text = no_ticker};
// uses_criteria is set because both filter and titles read criteria lines. The section has no
// limit_line, so the length of the list depends on the filter alone.
const ReportDesc action{.name = "Action List",
                        .uses_criteria = true,
                        .page_small = 16,
                        .page_large = 17,
                        .first_line = 6,
                        .titles = action_titles,
                        .columns = action_columns,
                        .sections = action_sections};
const ReportDesc weighted{.name = "Weighted Action List",
                          .uses_criteria = true,
                          .page_small = 15,
                          .page_large = 16,
                          .first_line = 7,
                          .titles = weighted_titles,
                          .columns = weighted_columns,
                          .sections = weighted_sections};
const ReportDesc review{.name = "Signal Review",
                        .uses_criteria = true,
                        .page_small = 16,
                        .page_large = 17,
                        .first_line = 6,
                        .titles = review_titles,
                        .columns = review_columns,
                        .sections = review_sections};
// Reads the group table, so a missing summary table does not end it. Neither its titles nor its
// section refer to a criteria line, so uses_criteria stays false.
const ReportDesc group_analysis{.name = "Group/Sector Analysis",
                                .source = ReportSource::group_table,
                                .needs_summary = false,
                                .page_small = 16,
                                .page_large = 17,
                                .first_line = 6,
                                .titles = group_titles,
                                .columns = group_columns,
                                .sections = group_sections};
// needs_summary keeps its default of true here, unlike in the group breakout: without the summary
// table this report ends at once.
const ReportDesc ticker_breakout{.name = "Ticker Breakout",
                                 .page_small = 15,
                                 .page_large = 16,
                                 .first_line = 5,
                                 .titles = breakout_titles,
                                 .columns = score_columns,
                                 .sections = breakout_sections};
const ReportDesc group_breakout{.name = "Group/Sector Breakout",
                                .source = ReportSource::group_table,
                                .needs_summary = false,
                                .page_small = 15,
                                .page_large = 16,
                                .first_line = 5,
                                .titles = group_breakout_titles,
                                .columns = group_columns,
                                .sections = group_breakout_sections};
// A keyed list has no sections; `list` picks the file instead, and the columns are read from its
// records by field number. The selection bar ends at column 58, one short of the other reports.
const ReportDesc ticker_list{.name = "Master Ticker List",
                             .source = ReportSource::keyed_list,
                             .needs_summary = false,
                             .page_small = 17,
                             .page_large = 18,
                             .first_line = 5,
                             .titles = ticker_list_titles,
                             .columns = ticker_list_columns,
                             .bar_last_column = 58,
                             .list = 0,
                             .title_column = 17};
const ReportDesc group_list{.name = "Group/Sector List",
                            .source = ReportSource::keyed_list,
                            .needs_summary = false,
                            .page_small = 17,
                            .page_large = 18,
                            .first_line = 5,
                            .titles = group_list_titles,
                            .columns = group_list_columns,
                            .bar_last_column = 58,
                            .list = 1,
                            .title_column = 17};
// The prefix goes before the key handed out, so choosing account AB yields "$AB". That lets the
// receiver tell an account from a ticker or group, whose lists add no prefix.
const ReportDesc account_list{.name = "Account List",
                              .source = ReportSource::keyed_list,
                              .needs_summary = false,
                              .page_small = 17,
                              .page_large = 18,
                              .first_line = 5,
                              .titles = account_list_titles,
                              .columns = account_list_columns,
                              .bar_last_column = 58,
                              .list = 2,
                              .prompt = "Cursor to selected account and press Enter or ESC to exit.",
                              .symbol_prefix = "$",
                              .title_column = 20};

// The position is the report index, so the order is fixed: 0 to 6 and 7 to 13 point to the same
// descriptions, and index 8 is Volatility again, told apart from index 1 only by
// rpt_report_variant. A new entry needs report_count raised with it; too few entries would leave
// null pointers at the end, which rpt_report_desc would dereference.
const ReportDesc* const report_descs[report_count] = {
    &expert,         &volatility,      &crossover,      &status,      &action,     &weighted,     &review,
    &expert,         &volatility,      &crossover,      &status,      &action,     &weighted,     &review,
    &group_analysis, &ticker_breakout, &group_breakout, &ticker_list, &group_list, &account_list,
};

}  // namespace

// An index outside 0 to 19, such as -1 or 20, yields the first entry, Expert Analysis, so a caller
// gets no sign of a bad index. The reference is to a static description and stays valid for the
// whole run.
const ReportDesc& rpt_report_desc(int index) {
    return *report_descs[index >= 0 && index < report_count ? index : 0];
}

// Only 7 to 13 are weekly. Reports 14 to 19 have no weekly twin and give 0, as does an index out
// of range. A change in the order of report_descs must be carried over to these bounds.
int rpt_report_variant(int index) {
    return index >= 7 && index <= 13 ? 1 : 0;
}
