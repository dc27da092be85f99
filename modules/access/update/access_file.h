// ACCESS.DAT, the Zuzeza index file in the ticker path: a header block and, for every trading day, one record of the
// day's stock count and the percentage of those stocks that met each of nineteen conditions.
#pragma once

#include <cstdint>

#include "common/files/files.h"
#include "common/settings/settings.h"

// Block 1.
namespace access_header {
constexpr int first_day = 0;  // the first day the file claims to cover
constexpr int last_day = 2;   // the newest day an update wrote
constexpr int mark_day = 4;
}  // namespace access_header

// A day's record: 20 to a block from block 2 on, placed by the day's trading-day index alone, so the file grows
// forwards or backwards in time without moving anything. Bytes 500 to 511 of a block stay 0.
namespace access_record {
constexpr int size = 25;
constexpr int per_block = 20;
constexpr int first_block = 2;
constexpr int stocks = 0;       // int16
constexpr int percentages = 2;  // one byte for each of counters 1 to 19
constexpr int counters = 20;    // counter 0, the stock count, and the nineteen conditions
constexpr int reserved = 21;    // 4 bytes of 0
}  // namespace access_record

constexpr int access_counter_slots = 25;  // counters 20 to 24 are always 0
constexpr char access_file_name[] = "ACCESS.DAT";

struct AccessSpot {
    int block, offset;
};
// Where day's record lies; false for a day before day 0, which has no record.
bool acc_record_spot(DayNumber day, AccessSpot& spot);
// The percentage byte of a counter: (counter / stocks + 0.005) x 100, truncated; 0 when nothing was counted.
int acc_percentage(int counter, int stocks);

// Opens the file for the market day, creating it when missing or when its header block is short; pads an existing
// file with zero records for the trading days after its last day up to the market day, leaving the header as it is.
// 0 with the handle open, or the failure (shown in the file-error window).
int acc_open(DayNumber market_day, DayNumber& first_day, DayNumber& last_day, DayNumber& mark_day, int& handle);
// out[0] the day's stock count, out[1..19] its percentages, the rest 0. A day before day 0 reads as zeros. A handle
// of 0 only forgets the cached block. 0, or the failure of a block read or write.
int acc_read_day(int first_call, int handle, DayNumber day, int16_t out[access_counter_slots]);
// Writes the day's record whole from its counters and writes the block back at once; a day before day 0 is not
// written. A handle of 0 only forgets the cached block. 0 or the failure.
int acc_write_day(int first_call, int handle, DayNumber day, const int16_t counters[access_counter_slots]);
// Widens the header's range by the pass's (first only downward, last and mark only upward) and closes the handle
// whatever happens. The write's result; 0 when the header did not read whole and was left alone.
int acc_merge_header(DayNumber market_day, int handle, DayNumber first, DayNumber last, DayNumber mark);
// While it lives, what the writes from acc_open to acc_merge_header change can be put back: each block's bytes
// before its first overwrite and the file's length at the open are kept. The file-error windows of those writes
// are held until it ends, so the file is put back first and a run that ends at a window leaves it whole.
struct AccessWritesUndoable {
    AccessWritesUndoable();
    ~AccessWritesUndoable() noexcept(false);
    AccessWritesUndoable(const AccessWritesUndoable&) = delete;
    AccessWritesUndoable& operator=(const AccessWritesUndoable&) = delete;
    FileErrorsHeld windows;
};
// Gives the file back what the writes since acc_open changed, while they are undoable; the handle stays open.
void acc_undo_writes(int handle);
// The file's path in the ticker path.
void acc_file_path(char* out, int size);
