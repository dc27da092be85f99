// The symbols a chart draws on besides the charted one: the relative-strength index and group of a symbol, and
// the members of a group or sector.
#include "charts/series/symbol_lists.h"

#include <cstdint>
#include <cstring>

#include "common/files/files.h"
#include "common/memory/memory.h"
#include "common/records/records.h"
#include "common/settings/settings.h"
#include "common/texts/texts.h"
#include "data/prices/price_files.h"
#include "data/prices/price_format.h"

namespace {

// Reads symbols out of the fixed 8-byte fields of price and group file headers. One path picks the
// comparison index and group from a symbol's own header; the other walks the member slots of a
// group and keeps those whose price file opens. The member texts are allocated one by one and
// belong to the caller until tick_free_group_members releases them.
constexpr int symbol_width = 8;

// The test is a real open, followed at once by a close, so a file that is there but does not open
// counts as absent.
bool has_price_file(const char* symbol) {
    SymbolFile file;
    copy_symbol(file.symbol, sizeof file.symbol, symbol);
    int handle = 0;
    if (tick_open_symbol(file, handle, 1) != 0) return false;
    tick_close_symbol(file, handle, settings.market_date, 0);
    return true;
}

}  // namespace

int tick_read_index_group_symbols(int kind, const char* symbol, char* index_out, char* group_out) {
    SymbolFile file;
    copy_symbol(file.symbol, sizeof file.symbol, symbol);
    int handle = 0;
    if (int r = tick_open_symbol(file, handle, 1)) return r;
    uint8_t block[block_size] = {};
    blk_read(handle, 1, block);
    // Ticker and group headers keep the two symbols at different offsets, and the kind is known
    // only once the file is open.
    const bool ticker = file.kind == symbol_kind::ticker;
    const int index_at = ticker ? ticker_header::index_symbol.offset : group_header::index_symbol.offset;
    const int group_at = ticker ? ticker_header::group_symbol.offset : group_header::group_symbol.offset;
    // The two tests each exclude the opposite part, so kind 0 passes both and fills both outputs,
    // while an output not asked for is never written and may be left unset.
    if (kind != symbol_part::group) {
        rec_get_text(block, index_at, symbol_width, index_out);
        if (txt_is_empty(index_out)) std::strcpy(index_out, "SPX");
    }
    if (kind != symbol_part::index) rec_get_text(block, group_at, symbol_width, group_out);
    tick_close_symbol(file, handle, settings.market_date, 0);
    return 0;
}

// The header already holds the member slots, so the group's file is closed at once.
int tick_load_group_members(const char* group, GroupMembers& members, int& count, int tolerate_missing) {
    // Set before the open, so that after a failure the list counts as empty and freeing it is
    // harmless. Members from an earlier load are not released here; free them first, or their
    // pointers are overwritten.
    count = 0;
    GroupInfo info{};
    copy_symbol(info.symbol, sizeof info.symbol, group);
    int handle = 0;
    if (int r = tick_open_group_file(info, handle, tolerate_missing)) return r;
    file_close(handle);
    for (int slot = 0; slot < group_member_slots && count < group_member_slots; ++slot) {
        char member[symbol_width + 1];
        rec_get_text(info.members, slot * symbol_width, symbol_width, member);
        // The first empty slot ends the list, whatever the later slots hold.
        if (txt_is_empty(member)) break;
        txt_clean(member, member, clean::drop_blanks);
        // Skipped members leave no gap: if slot 1 of slots 0 to 2 has no price file, slots 0 and 2
        // become members 0 and 1.
        if (!has_price_file(member)) continue;
        members[count] = static_cast<char*>(mem_calloc(1, symbol_width + 1, 1));
        std::strcpy(members[count++], member);
    }
    return 0;
}

// Pointers and count are reset as well, so a second call does nothing and the array can be loaded
// again.
void tick_free_group_members(GroupMembers& members, int& count) {
    for (int i = 0; i < count; ++i) {
        mem_free(members[i], 1);
        members[i] = nullptr;
    }
    count = 0;
}
