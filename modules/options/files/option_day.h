// One day of an option file in memory, and the routines that read it from its chain of blocks and write it back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/settings/settings.h"

struct OptionRecord {
    char symbol[6] = {};
    char name[14] = {};  // month letter, call/put letter and the strike x 100 in digits: "AC4500"
    float first = 0, second = 0;
    int32_t volume = 0, open_interest = 0;
};

// The current day and its records; the table grows to hold the whole day.
struct OptionDay {
    DayNumber current = 0;
    std::vector<OptionRecord> records;
    std::vector<int> chain;  // the blocks it was read from
};
extern OptionDay option_day;

// The check mode: whether it is on, the marks of the blocks freed (the days that freed each block, as day
// numbers followed by "D"), and the oldest and newest day of the rebuilt file.
struct OptionCheck {
    bool on = false;
    std::vector<std::string> marks;  // by block number, grown as blocks are freed
    DayNumber oldest = 0, newest = 0;
};
extern OptionCheck option_check;
void opt_check_begin();
void opt_check_end();
// Notes in the check mode that the current day let go of the block.
void opt_mark_block(int block);

namespace day_read {
constexpr int no_file = -1, no_data = -2, failed = -4;
}

// The first block of the current day's slot; a slot that names no data block of the file is cleared (and block 1
// written back). A day more than 244 trading days before the file's newest date has no data: its slot is the
// newer day's. 0 = no data; negative when the header does not read.
int opt_day_first_block(int handle);
// Takes the head of the free list when it lies within the file, else appends a block.
int opt_alloc_block(int handle, int* block_count, int* free_head);
// Puts a chain on the free list (marking each block in the check mode); a chain that loops or leaves the file ends
// there. 0, or -2 when a block write failed.
int opt_free_chain(int handle, int first, int block_count, int* free_head);
// The records of the current day into option_day: their count, or day_read::no_file, no_data (an empty slot) or
// failed (a block that does not read). A chain that loops or leaves the file ends the day there, with the records
// read before. With show set the first 17 records are also shown.
int opt_read_day(const char* path, int show);
// Writes one data block of the current day; first_flag 1 begins the day, more_flag 1 says another block follows,
// and the block then names the one that the next call takes. The blocks come from the free list or the end of the
// file; the day's slot names the new chain only once its last block is written, and its old chain is freed then,
// so a write that fails leaves the day as it was. 0, -1 the header does not read (or no day is being written), -2
// a write failed.
int opt_write_day_block(int handle, uint8_t* block, int first_flag, int more_flag);
// Replaces the current day with the first count records of option_day. The new chain is written before the slot
// names it, and the old chain is freed only then, so a failed write leaves the day as it was. 0, -1 the file does
// not open (or its header does not read), -2 a write failed.
int opt_write_day(const char* path, int count);
// The default range of Find Option Data from the header: the oldest to the newest day for kind 'H', else the
// newest day alone. 0, or -1 when the file does not open or its header does not read.
int opt_default_date_range(const char* path, DayNumber* begin, DayNumber* end);

// The 32nds of a price as the file keeps them: 2.5 is 2 and 16.
void opt_price_parts(double price, int* whole, int* thirty_seconds);
