// The relative-strength symbols that the constants screen changed, written into the charted symbol's header, and
// the tag list's removal of one node.
#include <cstdio>
#include <cstring>

#include "common/files/files.h"
#include "common/memory/memory.h"
#include "data/prices/price_files.h"
#include "data/prices/price_format.h"
#include "modules/chartscreen/program/chart_loop.h"

namespace {

// The whole field is zeroed first, so a shorter symbol leaves no tail of the one it replaces. A
// text longer than the field is cut at the field's width, and one that fills it has no ending
// zero, so the width is the only limit a reader can go by.
void put_symbol(uint8_t* block, const TextField& field, const char* text) {
    std::memset(block + field.offset, 0, static_cast<size_t>(field.width));
    std::memcpy(block + field.offset, text, std::min<size_t>(std::strlen(text), static_cast<size_t>(field.width)));
}

}  // namespace

// A `which` of 1 writes the index symbol only, 2 the group symbol only, and any other value both.
// Block 1 is read whole and written back whole, so the header's other fields keep their bytes;
// after a short read nothing is written.
int cscr_write_index_group(int which, const char* symbol, const char* index_symbol, const char* group_symbol) {
    SymbolFile file;
    copy_symbol(file.symbol, sizeof file.symbol, symbol);
    int handle = 0;
    if (int r = tick_open_symbol(file, handle, 1)) return r;
    uint8_t block[block_size] = {};
    int result = blk_read(handle, 1, block) == block_size ? 0 : file_error::read;
    if (result == 0) {
        const bool ticker = file.kind == symbol_kind::ticker;
        if (which != 2)
            put_symbol(block, ticker ? ticker_header::index_symbol : group_header::index_symbol, index_symbol);
        if (which != 1)
            put_symbol(block, ticker ? ticker_header::group_symbol : group_header::group_symbol, group_symbol);
        result = blk_write(handle, 1, block);
    }
    tick_close_symbol(file, handle, settings.market_date, 0);
    return result;
}

// The list is a ring linked both ways. The cursor moves to the removed node's successor, and so
// does the head when it was the node removed.
void cscr_untag(TagListNode*& head, TagListNode*& cursor) {
    if (!head || !cursor) return;
    TagListNode* gone = cursor;
    if (gone->next == gone) {
        head = cursor = nullptr;
    } else {
        gone->prev->next = gone->next;
        gone->next->prev = gone->prev;
        cursor = gone->next;
        if (head == gone) head = gone->next;
    }
    mem_free(gone, 1);
    if (!head) return;
    // The nodes are renumbered from the head so that the numbers stay without gaps. The modulo
    // keeps a number to four digits: node 9999 shows 9999, node 10000 shows 0.
    int n = 1;
    TagListNode* node = head;
    do {
        std::snprintf(node->number, sizeof node->number, "%d", n % 10000);
        ++n;
        node = node->next;
    } while (node != head);
}
