// The symbols a chart draws on besides the charted one: the relative-strength index and group of a symbol, and
// the members of a group or sector.
#pragma once

#include <array>

namespace symbol_part {
constexpr int both = 0, index = 1, group = 2;
}

// Fills index_out and group_out (9 bytes each) from the symbol's price file header, as kind asks (0 both, 1 the
// index, 2 the group). An empty index symbol is "SPX". Returns 0, or the open's result with the outputs untouched.
int tick_read_index_group_symbols(int kind, const char* symbol, char* index_out, char* group_out);

constexpr int group_member_slots = 50;
using GroupMembers = std::array<char*, group_member_slots>;

// Stores a counted-memory copy of each member, in slot order, that has a price file; count says how many.
// Returns 0, or the result of opening the group's file.
int tick_load_group_members(const char* group, GroupMembers& members, int& count, int tolerate_missing);
void tick_free_group_members(GroupMembers& members, int& count);
