// The chart screen's main loop: a symbol typed at the prompt (or taken from the tag list or a group's members) is
// charted, and single keys of a table then act on the chart until one of them ends it.
#pragma once

#include <span>

#include "charts/series/symbol_lists.h"
#include "charts/series/tag_list.h"
#include "common/startup/startup.h"

// Where the next symbol comes from.
namespace symbol_source {
constexpr int typed = 0, member = 1, named = 2;
}

// The state of one run of the loop.
struct ChartLoop {
    bool running = true;
    int chart_result = -1;  // below 0: no chart is shown
    int source = symbol_source::typed;
    int member_step = 1;  // +1 forward (`+`), -1 back (`-`)
    char origin[9] = {};  // the symbol the next load takes for the member and named sources
    char walked_group[9] = {}, return_group[9] = {};
    GroupMembers members{};
    int member_count = 0, member_index = 0;
    bool load_siblings = false;  // after `*` or a typed group: walk the members of the symbol's group
    TagListNode* tag_head = nullptr;
    TagListNode* tag_cursor = nullptr;
    bool tag_walk = false;
    bool constants_changed = false;
    bool index_group_pending = false;
    char pending_symbol[9] = {}, pending_index[9] = {}, pending_group[9] = {};
    int last_direction = 0;  // 0 left, 1 right: the digit keys repeat it
    int last_kind = -1;      // the kind of the last charted symbol, whose TIC.PLT set is loaded
    const char* failure = nullptr;
    bool from_report = false;     // the charted symbol came from the active report: Esc goes back into it
    char report_symbol[16] = {};  // the last symbol a report handed over  // the last load's message, shown by the
                                  // prompt in place of its own text
};

namespace key_result {
constexpr int stay = 0, leave = 1;  // leave: the chart ends and the loop fetches the next symbol
}

// One key of a chart screen: its code with the extended flag, and what it does.
struct ChartKey {
    int extended;
    int code;
    int (*act)(ChartLoop& loop, int code);
};

extern const ChartKey ticker_chart_keys[];
extern const std::span<const ChartKey> ticker_chart_key_table;

// Runs the loop until Esc at the symbol prompt, then saves what the run changed.
void cscr_main_loop();
// After every return from a report, and before its menu shows again, the dotted grid comes back when the grid
// option is on: through the colour flag, or with the price and lower axes drawn again.
void cscr_restore_grid();

// Writes the index and group symbols into a symbol's price file header (which: 0 both, 1 index, 2 group).
int cscr_write_index_group(int which, const char* symbol, const char* index_symbol, const char* group_symbol);
// Takes the cursor's node out of the circular tag list and numbers the rest again.
void cscr_untag(TagListNode*& head, TagListNode*& cursor);
// The F1 help: the key pages, then on F1 the selected row's explanation.
void cscr_show_key_help(int selected_row, int page);

extern const ModuleSpec chart_screen_module;
// The program's main routine: the shared start-up with chart_screen_module. Never returns.
[[noreturn]] void cscr_module_main(int argc, char** argv);
