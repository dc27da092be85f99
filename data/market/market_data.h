// The market data file MKTDATA.DAT, one record of breadth figures a trading day, and the market handle that keeps
// it open together with the three index price files INDU, NYA and SPX.
#pragma once

#include <cstdint>

#include "common/files/files.h"
#include "common/settings/settings.h"
#include "data/prices/price_files.h"

// 512-byte blocks of sixteen 32-byte slots. The record of a day lies in the slot of its trading-day offset from the
// file's first date; offset 0 is the header slot, so the first date itself never has a record. Holidays have slots
// (the trading index counts every Monday to Friday) and stay zero.
namespace market_data {
constexpr char file_name[] = "MKTDATA.DAT";
constexpr int slot_size = 32;
constexpr int slots_per_block = 16;
}  // namespace market_data

// Slot 0 of block 1.
namespace market_header {
constexpr int first_day = 0;
constexpr int last_day = 2;
constexpr int last_day_before_update = 4;
}  // namespace market_header

// One day's record. The counts are 16-bit, the volumes 32-bit and used unsigned; bytes 28 to 31 are not used.
namespace market_record {
constexpr int advances = 0;
constexpr int declines = 2;
constexpr int count3 = 4;  // stored and loaded; no chart uses the two
constexpr int count4 = 6;
constexpr int new_highs = 8;
constexpr int new_lows = 10;
constexpr int up_volume = 12;
constexpr int down_volume = 16;
constexpr int unchanged_volume = 20;
constexpr int total_volume = 24;  // 0: not given
}  // namespace market_record

struct MarketDataHeader {
    DayNumber first_day = 0;
    DayNumber last_day = 0;
    DayNumber last_day_before_update = 0;
    DayNumber last_day_at_open = 0;  // moved forward by the day writer
};

struct MarketBreadthDay {
    int16_t advances = 0, declines = 0, count3 = 0, count4 = 0, new_highs = 0, new_lows = 0;
    uint32_t up_volume = 0, down_volume = 0, unchanged_volume = 0, total_volume = 0;
};

// Where a day's record lies: trading-day offset t from the first date, block (from 1) and byte in the block.
struct MarketSlot {
    int t;
    int block;
    int offset;
};
MarketSlot mkt_slot_of(const MarketDataHeader& header, DayNumber day);

// The one block of MKTDATA.DAT that the readers hold (number -1: none), and the number of blocks the file is known
// to have (-1 until the first read). Both last the run; a reader that switches files or wrote passes reload.
struct MarketReadState {
    uint8_t block[block_size] = {};
    int number = -1;
    int block_count = -1;
};
extern MarketReadState market_read_state;

// 0, 1 when block 1 could not be read whole (shown in the file-error window, the file closed), or the code of the
// open check.
int mkt_open_data_file(MarketDataHeader& header, int& handle, int tolerate_missing);
// The first date and the days before it read as no data. 0 or the failure of mkt_read_block.
int mkt_read_day(const MarketDataHeader& header, int handle, DayNumber day, int reload, MarketBreadthDay& out);
// A block past the end of the file is appended as zeros first and reads as zeros. 0, 1 when the block could not be
// read, or the failure of a block write.
int mkt_read_block(int handle, int block, uint8_t* buffer, int& block_count);
// Weekends, holidays and the first date itself are not written (result 0). 0, 1 when the block could not be read,
// or the write's failure.
int mkt_write_day(MarketDataHeader& header, int handle, DayNumber day, const MarketBreadthDay& record);
// Rewrites the header slot and closes the file. 0, 1 when block 1 could not be read whole, or the write's failure.
int mkt_write_header(const MarketDataHeader& header, int handle, int force);
// Rewrites the last date and the last date before the update (not the first date) and closes the file: the part
// of mkt_close_files that concerns MKTDATA.DAT.
int mkt_close_data_file(const MarketDataHeader& header, int handle, DayNumber market_date, int force);

// The four files of the market chart, -1 while not open.
namespace market_file {
constexpr int data = 0, dow = 1, nyse = 2, sp500 = 3;
}
constexpr const char* market_index_symbols[3] = {"INDU", "NYA", "SPX"};

struct MarketHandle {
    int handles[4] = {-1, -1, -1, -1};
    MarketDataHeader* header = nullptr;
    TickerInfo* index[3] = {};  // INDU, NYA, SPX
};

// Running out of memory ends the program in the fatal memory box.
void mkt_alloc_handle(MarketHandle*& out, MarketBreadthDay*& day);
void mkt_free_handle(MarketHandle* handle, MarketBreadthDay* day);
// Opens MKTDATA.DAT, then INDU, NYA and SPX. 0, or the failure of the first file that did not open, after every
// file opened so far has been closed again.
int mkt_open_files(MarketHandle& handle, int tolerate_missing);
// Writes back the header of MKTDATA.DAT and of each index file and closes them all. 0 or the first failure.
int mkt_close_files(MarketHandle& handle, DayNumber market_date, int force);
