// Field tables of the lists. Every program that reads a list describes its record by the same table.
#include "data/lists/list_records.h"

#include "data/keyed/isam.h"

namespace {
// Gives the lists their record layouts, makes field buffers from a layout and passes both to
// isam_execute. Field k runs from entry k up to entry k + 1, so inserting a field shifts the later
// numbers here and in the header's field constants.
constexpr int ticker_offsets[] = {0, 0, 8, 43, 44, 45, 46, 48, 54, 55, 56, 64, 67, 75, 80, 83, 91, 92, 127};
constexpr int group_offsets[] = {0, 0, 5, 40, 41, 42, 50, 90, 490, 511};
constexpr int account_offsets[] = {0, 0, 5, 30, 55, 58, 61, 64, 69, 71, 78, 80, 127};
constexpr int option_offsets[] = {0, 0, 5, 8, 12, 18, 22, 23, 30, 38, 46, 63};
constexpr int portfolio_offsets[] = {0, 0, 108};
}  // namespace

const ListLayout ticker_list{ticker_offsets, 17, 128, 0};
const ListLayout group_list{group_offsets, 8, 512, 0};
const ListLayout account_list{account_offsets, 11, 128, 0};
const ListLayout option_position_list{option_offsets, 10, 64, 1};
const ListLayout portfolio_list{portfolio_offsets, 1, 108, 0};

ListFields::ListFields(const ListLayout& layout) : text(layout.fields + 1), table(layout.fields + 1, nullptr) {
    for (int k = 1; k <= layout.fields; ++k) {
        // The extra byte holds the NUL: ticker field 11 runs from 64 up to 67 and gets 4 bytes.
        // table keeps pointers into text, so these buffers must not be resized afterwards.
        text[k].assign(layout.offsets[k + 1] - layout.offsets[k] + 1, 0);
        table[k] = text[k].data();
    }
}

int list_execute(int slot, const ListLayout& layout, char command, char* key, ListFields& fields, int count) {
    return isam_execute(slot, layout.key_tree, command, key, count > 0 ? count : layout.fields, fields.buffers(),
                        layout.offsets, isam_identity_map, layout.record_length);
}
