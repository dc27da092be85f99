// The daily option price file DO_<code>.DAT: a header block of day slots and chains of data blocks holding
// 25-byte option records, with a free list of removed blocks.
#pragma once

#include "common/records/records.h"

constexpr int option_block_size = 512;

// Block 1.
namespace option_header {
constexpr int day_slots = 244;  // int16 each from byte 0: the first data block of a day, 0 = none
constexpr int word490 = 490;    // carried over unchanged
constexpr TextField underlying{.offset = 492, .width = 6};
constexpr int word498 = 498;  // carried over unchanged
constexpr int kind = 500;     // 'H' keeps a range of days; any other letter only the newest day
constexpr int oldest = 501;
constexpr int newest = 503;
constexpr int block_count = 505;  // the highest block number in use
constexpr int free_head = 507;    // 0 = no free block
constexpr int price = 509;        // 3 bytes of hundredths, carried over
}  // namespace option_header

// A data block of a day's chain.
namespace option_block {
constexpr int records = 20;
constexpr int last_flag = 500;  // 26 when the 20th record is the day's last, 0 when the day goes on
constexpr int next = 505;       // the next block of the chain, 0 = none
constexpr int free_next = 0;    // in a free block: the next free block
}  // namespace option_block

// One option record.
namespace option_quote {
constexpr int size = 25;
constexpr TextField symbol{.offset = 0, .width = 5};
constexpr int month = 5;   // 'A' January ... 'L' December; later letters the month twelve before
constexpr int kind = 6;    // 'C' call, any other letter a put
constexpr int strike = 7;  // 3 bytes, strike x 100
constexpr int first_whole = 10, first_32nds = 12, second_whole = 14, second_32nds = 16;
constexpr int volume = 18;         // 3 bytes
constexpr int open_interest = 21;  // 3 bytes
}  // namespace option_quote

constexpr unsigned char option_end_mark = 26;
