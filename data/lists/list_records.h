// The records of the lists: which fields each keyed list holds, and buffers to read them into.
#pragma once

#include <vector>

// A list's record as the keyed file manager sees it: field k occupies offsets[k] up to offsets[k+1].
struct ListLayout {
    const int* offsets;  // entry 0 unused, entry fields + 1 is the record's end
    int fields;
    int record_length;
    int key_tree;
};

// TICLIST in the ticker path: 17 fields, the first eleven as in a ticker's header block.
extern const ListLayout ticker_list;
// GRPLIST in the group/sector path: 8 fields, field 7 the 50 member symbols of 8 characters.
extern const ListLayout group_list;
// ACCLIST in the portfolio path: 11 fields, the account's settings.
extern const ListLayout account_list;
// <underlying>OPT in the option path: 10 fields, keyed by option symbol in key tree 1.
extern const ListLayout option_position_list;
// PFT<account> in the portfolio path: one field, the whole position record.
extern const ListLayout portfolio_list;

namespace ticker_list_field {
constexpr int symbol = 1, name = 2, security_type = 3, storage = 4, display = 5, text46 = 6, text48 = 7,
              option_flag = 8, status = 9, text56 = 10, option_code = 11, dividend = 13, volatility = 14;
}
namespace group_list_field {
constexpr int symbol = 1, name = 2, type = 3, letter = 4, members = 7;
constexpr int member_width = 8, member_count = 50;
}  // namespace group_list_field

// One buffer a field, each its field's width and a NUL long, in the table form the keyed file manager takes.
struct ListFields {
    std::vector<std::vector<char>> text;
    std::vector<char*> table;  // entry 0 unused
    explicit ListFields(const ListLayout& layout);
    char* operator[](int field) { return table[field]; }
    char* const* buffers() { return table.data(); }
};

// Runs a keyed-file command on a list with the identity field map and all fields up to `count` (all when 0).
int list_execute(int slot, const ListLayout& layout, char command, char* key, ListFields& fields, int count = 0);
