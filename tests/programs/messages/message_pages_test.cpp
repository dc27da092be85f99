// Every page that a program can ask for is in its built message file, in a window that fits the 80 x 25 screen,
// with every line inside the window's text area. Pages that the chart screens page through on the graphics screen
// are shown one window-full and no more, so there the whole first group must fit the window, leave the pager's
// prompt rows and the value column free, and each has a title.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/help/help.h"
#include "platform/dos/files.h"
#include "tests/support/harness.h"
#include "tests/support/programs.h"

namespace {

// Page numbers as single pages and inclusive ranges.
std::vector<int> pages(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int> out;
    for (const auto& [first, last] : ranges)
        for (int n = first; n <= last; ++n) out.push_back(n);
    return out;
}

enum class Shown { text_viewer, graphics_pager };

struct MessageFile {
    const char* name;
    const char* asked_by;
    Shown shown;
    std::vector<int> pages;
};

// Who asks for which page:
// - KRNMOD9D.MSG: the ticker chart's prompt fields (1, 13-21), its load failures (2, 3) and job messages (4-12);
//   the market chart's load failures (4, 5).
// - KRNMOD8.MSG: row explanations (2-51), constants fields (52-69), keys (71-75), the group/sector split note (76),
//   the report menu (81), the expert rules (150-184, 186, 187; 185 belongs to no rule).
// - KRNMOD8A.MSG: panel explanations (1-48), constants fields (52-70), keys (71-74), no market rule (100), the market
//   rules (101-192).
// - KRNMOD8B.MSG: the Zuzeza rows' explanations (1-18) and keys (22-25).
// - KRNMOD3.MSG: report selection cells (19, 20, 30), missing lists and market index (25, 26, 27, 29), the portfolio
//   reports' no positions, symbol field and duplicate symbol (31, 32, 33).
// - KRNMOD9B.MSG: the option search fields (34-36) and no option file (37); DADARI.VAZ: the volatility reminder (4).
// - KRNMOD5.MSG: the form's fields (1-27, 72, 88, 104), its checks (1, 28, 88, 100) and the call's space checks
//   (105, 106).
// - KRNDEMO.MSG: the demo's fields (3-13, 20, 64).
const std::vector<MessageFile>& message_files() {
    static const std::vector<MessageFile> files = {
        {"KRNMOD9D.MSG", "KRNMOD9D, MKTCHART", Shown::text_viewer, pages({{1, 21}})},
        {"KRNMOD8.MSG", "KRNMOD8", Shown::graphics_pager, pages({{2, 69}, {71, 76}, {81, 81}, {150, 184}, {186, 187}})},
        {"KRNMOD8A.MSG", "KRNMOD8A", Shown::graphics_pager, pages({{1, 48}, {52, 74}, {100, 192}})},
        {"KRNMOD8B.MSG", "KRNMOD8B", Shown::graphics_pager, pages({{1, 18}, {22, 25}})},
        {"KRNMOD3.MSG", "PFTRPTS, RPTSEL", Shown::text_viewer, pages({{19, 20}, {25, 27}, {29, 33}})},
        {"KRNMOD9B.MSG", "KRNMOD9B", Shown::text_viewer, pages({{34, 37}})},
        {"DADARI.VAZ", "KRNMOD9B", Shown::text_viewer, pages({{4, 4}})},
        {"KRNMOD5.MSG", "KRNMOD5", Shown::text_viewer, pages({{1, 28}, {72, 72}, {88, 88}, {100, 100}, {104, 106}})},
        {"KRNDEMO.MSG", "the demo", Shown::text_viewer, pages({{3, 13}, {20, 20}, {64, 64}})},
    };
    return files;
}

// The text area of a window: two columns in from each side of the frame, one when the window is 3 or 4 wide.
int text_width(const HelpPage& p) {
    const int outer = p.right - p.left + 1;
    return outer - (outer <= 4 ? 2 : 4);
}

int first_group_lines(const HelpText& text) {
    return text.groups.size() > 1 ? text.groups[1] : static_cast<int>(text.lines.size());
}

}  // namespace

TEST(MessagePages, EveryPageAProgramAsksForIsThereAndFitsTheScreen) {
    for (const MessageFile& file : message_files()) {
        SCOPED_TRACE(std::string(file.name) + " of " + file.asked_by);
        TestMachine m;
        TempFolder folder;
        std::filesystem::copy_file(built_program(file.name), folder.path() + "/" + file.name);
        const int handle = dos_open_file(file.name, dos_open::read_only | dos_open::binary);
        ASSERT_GE(handle, 0);
        for (int number : file.pages) {
            HelpText text;
            HelpPage page;
            page.number = number;
            if (help_find_page(handle, text, page) != 0 || text.lines.empty()) {
                ADD_FAILURE() << "page " << number << " is missing";
                continue;
            }
            EXPECT_TRUE(page.top >= 0 && page.top + 2 <= page.bottom && page.bottom <= 24) << "page " << number;
            EXPECT_TRUE(page.left >= 0 && page.left + 2 <= page.right && page.right <= 79) << "page " << number;
            for (const HelpLine& line : text.lines)
                EXPECT_LE(static_cast<int>(std::string(line.text).size()), text_width(page))
                    << "page " << number << ": " << line.text;
            // The programs' short help texts are read at a glance: none is split over two window-fulls. (The demo's
            // long page is there to be paged.)
            if (file.shown == Shown::text_viewer && std::string(file.name) != "KRNDEMO.MSG") {
                EXPECT_LE(first_group_lines(text), page.bottom - page.top - 1) << "page " << number << " overflows";
            }
            if (file.shown == Shown::graphics_pager) {
                EXPECT_LE(first_group_lines(text), page.bottom - page.top - 1) << "page " << number << " overflows";
                // The pager writes its prompt under the boxes, from text row 22 on.
                EXPECT_LE(page.bottom, 21) << "page " << number;
                // The box covers the chart only: the value column, text columns 61 to 80, stays whole beside it.
                EXPECT_LE(page.right, 60) << "page " << number;
                // The box's title is the first line from column 16 on.
                const std::string heading = text.lines[0].text;
                EXPECT_TRUE(heading.size() > 16 && heading.find_first_not_of(' ') == 16)
                    << "page " << number << " has no title: " << heading;
            }
        }
        dos_close(handle);
    }
}
