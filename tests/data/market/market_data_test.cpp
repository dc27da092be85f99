#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/dates/calendar.h"
#include "data/market/market_data.h"
#include "tests/support/harness.h"

namespace {

// 1992-01-06, a Monday: trading offset t from it is the day first + 7 (t / 5) + t mod 5.
constexpr DayNumber first = 4389;
DayNumber trading_day(int t) {
    return DayNumber(first + 7 * (t / 5) + t % 5);
}

void put16(std::string& b, size_t at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}
void put32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}
uint32_t get32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(b[at + i]);
    return v;
}

// A record whose figures all derive from one number, laid at byte `at`.
void lay_record(std::string& b, size_t at, int n) {
    for (int i = 0; i < 6; ++i) put16(b, at + 2 * i, n * 10 + i);
    for (int i = 0; i < 4; ++i) put32(b, at + 12 + 4 * i, 3000000000u + uint32_t(n) * 10 + i);
}
// Block (from 1) and byte of trading offset t, worked out by hand: sixteen 32-byte slots a block.
size_t slot_byte(int t) {
    return size_t(512) * (t / 16) + (t % 16) * 32;
}

std::string data_file(int blocks, int last_t) {
    std::string b(512 * blocks, '\0');
    put16(b, 0, first);
    put16(b, 2, trading_day(last_t));
    put16(b, 4, trading_day(last_t - 1));
    return b;
}

class MarketData : public ::testing::Test {
  protected:
    TestMachine machine;
    TempFolder folder;
    MarketDataHeader header;
    MarketBreadthDay day;
    int handle = -1;
    void SetUp() override {
        std::strcpy(settings.market_path, "MKT\\");
        market_read_state = MarketReadState{};
        settings.market_date = trading_day(40);
    }
    void open(const std::string& bytes) {
        folder.write("MKT/MKTDATA.DAT", bytes);
        ASSERT_EQ(mkt_open_data_file(header, handle, 0), 0);
    }
    void expect_record(int n, const char* what) {
        EXPECT_EQ(day.advances, n * 10) << what;
        EXPECT_EQ(day.declines, n * 10 + 1) << what;
        EXPECT_EQ(day.count3, n * 10 + 2) << what;
        EXPECT_EQ(day.count4, n * 10 + 3) << what;
        EXPECT_EQ(day.new_highs, n * 10 + 4) << what;
        EXPECT_EQ(day.new_lows, n * 10 + 5) << what;
        EXPECT_EQ(day.up_volume, 3000000000u + n * 10) << what;
        EXPECT_EQ(day.down_volume, 3000000001u + n * 10) << what;
        EXPECT_EQ(day.unchanged_volume, 3000000002u + n * 10) << what;
        EXPECT_EQ(day.total_volume, 3000000003u + n * 10) << what;
    }
};

}  // namespace

TEST_F(MarketData, ADayLiesInTheSlotOfItsTradingOffset) {
    const struct {
        int t, block, offset;
    } cases[] = {{0, 1, 0}, {1, 1, 32}, {2, 1, 64}, {15, 1, 480}, {16, 2, 0}, {17, 2, 32}, {40, 3, 256}};
    header.first_day = first;
    for (const auto& c : cases) {
        const MarketSlot s = mkt_slot_of(header, trading_day(c.t));
        EXPECT_EQ(s.t, c.t);
        EXPECT_EQ(s.block, c.block) << c.t;
        EXPECT_EQ(s.offset, c.offset) << c.t;
    }
    // Saturday and Sunday share the slot of the Monday after them.
    EXPECT_EQ(mkt_slot_of(header, DayNumber(first + 5)).t, 5);
    EXPECT_EQ(mkt_slot_of(header, DayNumber(first - 1)).t, 0) << "the Sunday before the first date";
    EXPECT_EQ(mkt_slot_of(header, DayNumber(first - 3)).t, -1);
}

TEST_F(MarketData, RecordsAreReadFromHandLaidBlocks) {
    std::string b = data_file(3, 40);
    for (int t : {1, 2, 17, 40}) lay_record(b, slot_byte(t), t);
    open(b);
    EXPECT_EQ(header.first_day, first);
    EXPECT_EQ(header.last_day, trading_day(40));
    EXPECT_EQ(header.last_day_before_update, trading_day(39));
    EXPECT_EQ(header.last_day_at_open, trading_day(40));
    for (int t : {2, 17, 1, 40}) {
        ASSERT_EQ(mkt_read_day(header, handle, trading_day(t), 0, day), 0);
        expect_record(t, std::to_string(t).c_str());
    }
    // The first date and the days before it are no data: their slot is the header's, or there is none.
    for (int before : {0, 1, 3}) {
        ASSERT_EQ(mkt_read_day(header, handle, DayNumber(first - before), 0, day), 0);
        EXPECT_EQ(day.advances, 0) << before;
        EXPECT_EQ(day.declines, 0) << before;
        EXPECT_EQ(day.total_volume, 0u) << before;
    }
    file_close(handle);
}

TEST_F(MarketData, ExtensionOnlyAppendsAndKeepsWhatLiesPastTheLastDate) {
    // Two whole blocks and 100 bytes of a third; the header's last date lies in block 1.
    std::string b = data_file(3, 5);
    lay_record(b, slot_byte(3), 3);
    lay_record(b, slot_byte(20), 20);  // block 2, past the last date
    lay_record(b, slot_byte(33), 33);  // block 3, inside its first 100 bytes
    b.resize(1024 + 100);
    open(b);
    ASSERT_EQ(mkt_read_day(header, handle, trading_day(20), 1, day), 0);
    expect_record(20, "past the last date");
    ASSERT_EQ(mkt_read_day(header, handle, trading_day(33), 0, day), 0);
    expect_record(33, "in the partial block");
    // t = 70 lies in block 5: the file grows to five whole blocks of which the new ones are zeros.
    ASSERT_EQ(mkt_read_day(header, handle, trading_day(70), 0, day), 0);
    EXPECT_EQ(day.advances, 0);
    EXPECT_EQ(day.total_volume, 0u);
    file_close(handle);
    const std::string after = folder.read("MKT/MKTDATA.DAT");
    ASSERT_EQ(after.size(), 5u * 512);
    EXPECT_EQ(after.substr(0, b.size()), b);
    EXPECT_EQ(after.substr(b.size()), std::string(5 * 512 - b.size(), '\0'));
}

TEST_F(MarketData, AFailedReadWritesNothingAndLeavesNoBlockBehind) {
    std::string b = data_file(2, 20);
    lay_record(b, slot_byte(3), 3);
    lay_record(b, slot_byte(20), 20);
    open(b);
    ASSERT_EQ(mkt_read_day(header, handle, trading_day(3), 1, day), 0);
    fail_file_call(2, 5);  // the read after the seek
    machine.key("Esc");    // its file-error window
    EXPECT_NE(mkt_read_day(header, handle, trading_day(20), 0, day), 0);
    EXPECT_EQ(folder.read("MKT/MKTDATA.DAT"), b);
    // The next read of either block, without reload, reads the file again.
    ASSERT_EQ(mkt_read_day(header, handle, trading_day(20), 0, day), 0);
    expect_record(20, "after the failure");
    ASSERT_EQ(mkt_read_day(header, handle, trading_day(3), 0, day), 0);
    expect_record(3, "block 1 again");
    file_close(handle);
}

TEST_F(MarketData, DaysAreWrittenInTheirSlotsAndMoveTheLastDate) {
    std::string b = data_file(2, 5);
    lay_record(b, slot_byte(4), 4);
    b.resize(512 + 64);  // block 2 holds two slots
    lay_record(b, slot_byte(16), 16);
    open(b);
    MarketBreadthDay rec;
    rec.advances = 1500;
    rec.declines = 900;
    rec.new_highs = 60;
    rec.new_lows = 7;
    rec.up_volume = 4000000000u;
    rec.down_volume = 250000;
    rec.unchanged_volume = 3;
    rec.total_volume = 0;
    ASSERT_EQ(mkt_write_day(header, handle, trading_day(18), rec), 0);
    EXPECT_EQ(header.last_day, trading_day(18));
    EXPECT_EQ(header.last_day_at_open, trading_day(5));
    // Saturday, a market holiday (Presidents' Day, 1992-02-17, t = 30) and the first date itself are not written.
    ASSERT_EQ(cal_weekday(trading_day(30)), 7);
    for (DayNumber d : {DayNumber(first + 5), trading_day(30), first})
        ASSERT_EQ(mkt_write_day(header, handle, d, rec), 0);
    EXPECT_EQ(header.last_day, trading_day(18));
    ASSERT_EQ(mkt_write_header(header, handle, 1), 0);

    const std::string after = folder.read("MKT/MKTDATA.DAT");
    ASSERT_EQ(after.size(), 1024u);
    const size_t at = slot_byte(18);      // block 2, byte 64
    EXPECT_EQ(uint8_t(after[at]), 0xDC);  // 1500
    EXPECT_EQ(uint8_t(after[at + 1]), 0x05);
    EXPECT_EQ(uint8_t(after[at + 8]), 60);
    EXPECT_EQ(get32(after, at + 12), 4000000000u);
    EXPECT_EQ(get32(after, at + 16), 250000u);
    EXPECT_EQ(get32(after, at + 24), 0u);
    // The records around it, the partial block's one included, are as they were.
    EXPECT_EQ(after.substr(slot_byte(16), 32), b.substr(slot_byte(16), 32));
    EXPECT_EQ(after.substr(slot_byte(4), 32), b.substr(slot_byte(4), 32));
    EXPECT_EQ(after.substr(slot_byte(5), 32), std::string(32, '\0')) << "the Saturday went nowhere";
    // The header: first date, the new last date, and (forced) the last date as the date before the update.
    EXPECT_EQ(uint8_t(after[0]) | uint8_t(after[1]) << 8, first);
    EXPECT_EQ(uint8_t(after[2]) | uint8_t(after[3]) << 8, trading_day(18));
    EXPECT_EQ(uint8_t(after[4]) | uint8_t(after[5]) << 8, trading_day(18));
}

TEST_F(MarketData, TheHeaderKeepsTheDateBeforeTheUpdateUnlessTheDataMovedOn) {
    const struct {
        DayNumber market_date;
        int force;
        DayNumber word4;
    } cases[] = {
        {trading_day(30), 0, trading_day(10)},  // last date before the market date: the last date
        {trading_day(10), 0, trading_day(8)},   // up to the market date: the last date at open
        {trading_day(10), 1, trading_day(10)},
    };
    for (const auto& c : cases) {
        std::string b = data_file(1, 8);
        open(b);
        header.last_day = trading_day(10);  // as the day writer leaves it
        header.first_day = DayNumber(first - 7);
        settings.market_date = c.market_date;
        ASSERT_EQ(mkt_close_data_file(header, handle, c.market_date, c.force), 0);
        const std::string after = folder.read("MKT/MKTDATA.DAT");
        EXPECT_EQ(uint8_t(after[0]) | uint8_t(after[1]) << 8, first) << "word 0 is not rewritten on close";
        EXPECT_EQ(uint8_t(after[2]) | uint8_t(after[3]) << 8, trading_day(10));
        EXPECT_EQ(uint8_t(after[4]) | uint8_t(after[5]) << 8, c.word4) << c.market_date << " " << c.force;
    }
}

TEST_F(MarketData, AFileWithoutAWholeHeaderBlockIsReportedAndClosed) {
    folder.write("MKT/MKTDATA.DAT", std::string(100, '\0'));
    machine.key("Esc");
    EXPECT_EQ(mkt_open_data_file(header, handle, 0), 1);
    EXPECT_EQ(handle, -1);
    EXPECT_EQ(machine.keys_left(), 0u) << "the file-error window was shown";
    EXPECT_EQ(folder.read("MKT/MKTDATA.DAT").size(), 100u);
}

TEST_F(MarketData, TheMarketFilesOpenTogetherOrNotAtAll) {
    std::strcpy(settings.ticker_path, "TICK\\");
    folder.write("MKT/MKTDATA.DAT", data_file(1, 5));
    std::string index(1024, '\0');
    put16(index, 72, first);
    put16(index, 74, trading_day(5));
    folder.write("TICK/INDU.DTA", index);
    folder.write("TICK/NYA.DTA", index);
    MarketHandle* h = nullptr;
    MarketBreadthDay* rec = nullptr;
    mkt_alloc_handle(h, rec);
    machine.key("Esc");  // SPX is missing
    EXPECT_EQ(mkt_open_files(*h, 0), 1);
    for (int x : h->handles) EXPECT_EQ(x, -1);
    folder.write("TICK/SPX.DTA", index);
    ASSERT_EQ(mkt_open_files(*h, 0), 0);
    EXPECT_STREQ(h->index[2]->symbol, "SPX");
    EXPECT_EQ(h->header->first_day, first);
    EXPECT_EQ(mkt_close_files(*h, trading_day(5), 0), 0);
    for (int x : h->handles) EXPECT_EQ(x, -1);
    mkt_free_handle(h, rec);
}
