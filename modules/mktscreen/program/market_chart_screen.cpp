// KRNMOD8A: the market chart screen's table, two value pages over the market constants, and its module frame.
#include "modules/mktscreen/program/market_chart_screen.h"

#include "modules/mktscreen/panels/market_pages.h"
#include "modules/mktscreen/settings/market_constants.h"

namespace {

// Builds the table that the shared market screen code runs from: two pages of 22 labels, each with
// its value rows, panels and help explanations. run_market_screen passes the table to
// mscr_run_screen. Labels 1 to 7 are the price and band rows, while labels 8 to 22 belong to
// selectable rows 1 to 15.
constexpr std::array<const char*, 22> page1_labels = {
    "Close    ", "Open     ", "High     ", "Low      ", "Up Limit ", "ESA      ", "Dn Limit ", "   MACDI ",
    "   DirMov", "   VApct ", "   OBVpct", "   P-Vol ", "   MF RSI", "   Volume", "   SVMA  ", "   MovAvg",
    "   AD Lne", "   AD Osc", "   SumInd", "   HI/LO ", "   RS S&P", "Trend:"};
constexpr std::array<const char*, 22> page2_labels = {
    "Chg Clos ", "Chg Open ", "Chg High ", "Chg Low  ", "UTB %    ",  "Close %  ", "LTB %    ", "   MD Osc",
    "   ADX/R ", "   AcmDis", "   OBV   ", "   N-Vol ", "   RSI   ",  "   VolOsc", "   UD Osc", "   B-Band",
    "   AD Ind", "   SK-SD ", "   Stoc  ", "   Trin  ", "   RS NYSE", "Trend:"};

// The explanation pages of each panel, page 1's rows then page 2's.
constexpr Explanation page1_explanations[15] = {{1, 2},  {3, 1},  {4, 2},  {6, 1},  {7, 1},  {8, 2},  {10, 2}, {12, 1},
                                                {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 2}, {20, 2}};
// Pairs of first help page and page count, indexed by the selected row less one. Row 2 is {24, 3},
// so F1 shows pages 24, 25 and 26.
constexpr Explanation page2_explanations[15] = {{22, 2}, {24, 3}, {27, 1}, {28, 2}, {30, 1}, {31, 2}, {33, 1}, {34, 1},
                                                {35, 3}, {38, 1}, {39, 2}, {41, 2}, {43, 3}, {46, 2}, {48, 1}};

constexpr int key_pages[] = {71, 72, 73, 74};

// Any other function code returns without starting the display.
void run_market_screen(long code, ModuleChain&) {
    if (code == 1552) mscr_run_screen(market_chart_screen);
}

}  // namespace

// The empty keys table sends each lookup on to market_screen_keys. With rules_file null,
// rule_pages stays in the help file already named.
const MarketScreen market_chart_screen{
    .help_file = "KRNMOD8A.MSG",
    .rules_file = nullptr,
    .page_count = 2,
    .pages = {{&page1_labels, market_page1_rows, market_page1_panels, page1_explanations},
              {&page2_labels, market_page2_rows, market_page2_panels, page2_explanations}},
    .constants = market_constant_rows,
    .key_help = key_pages,
    .keys = {},
};

const ModuleSpec market_screen_module{.help_file = "KRNMOD8A.MSG",
                                      .modes = "T",
                                      .next_arguments = NextArguments::chart_screen,
                                      .overlaid = true,
                                      .run = run_market_screen};
