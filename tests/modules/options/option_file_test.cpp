// Days of option files: the chains of blocks written and read, the free list, damaged chains and slots, and the
// filter that keeps records with two prices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "common/dates/calendar.h"
#include "modules/options/files/compaction.h"
#include "modules/options/files/option_day.h"
#include "option_file_fixture.h"
#include "platform/dos/files.h"
#include "tests/support/harness.h"

using namespace option_fixture;

namespace {

// The option code works on the globals settings, option_day and option_check, so SetUp resets the
// last two before each test. The path member is the DOS spelling handed to the code under test;
// file() and write() reach the same file with forward slashes.
class OptionFile : public ::testing::Test {
  protected:
    TestMachine machine;
    TempFolder folder;
    const char* path = "OPT\\DO_SPX.DAT";
    void SetUp() override {
        std::strcpy(settings.option_path, "OPT\\");
        option_day = OptionDay{};
        option_check = OptionCheck{};
    }
    std::string file() const { return folder.read("OPT/DO_SPX.DAT"); }
    void write(const std::string& f) const { folder.write("OPT/DO_SPX.DAT", f); }
    // Each record gets values derived from its index, so a record that lands in the wrong place
    // shows. Record 20 is S20, BP1020, with open interest 140; its name splits on disk into month
    // B, kind P and strike 1020.
    void set_records(int count) {
        option_day.records.clear();
        for (int i = 0; i < count; ++i) {
            OptionRecord r;
            std::snprintf(r.symbol, sizeof r.symbol, "S%d", i);
            std::snprintf(r.name, sizeof r.name, "BP%d", 1000 + i);
            r.first = 2.5f, r.second = 3.0f, r.volume = i, r.open_interest = 7 * i;
            option_day.records.push_back(r);
        }
    }
};

}  // namespace

// A block holds 20 records of 25 bytes, which fill bytes 0 to 499. Blocks are numbered from 1 and
// the header is block 1, so block b starts at byte 512 * (b - 1) and the first day written to an
// empty file gets block 2.
TEST_F(OptionFile, ADayOfTwentyRecordsFillsOneBlockAndTwentyOneTakeTwo) {
    write(option_file(1));
    option_day.current = monday;
    set_records(20);
    ASSERT_EQ(opt_write_day(path, 20), 0);
    std::string f = file();
    ASSERT_EQ(f.size(), 1024u);
    EXPECT_EQ(get16(f, slot_of(monday)), 2);
    EXPECT_EQ(get16(f, 505), 2);
    // Byte 500 follows the twentieth record. In a full block, 26 there ends the day and 0 says
    // that it goes on in the block named at byte 505.
    EXPECT_EQ(f[512 + 500], 26);
    EXPECT_EQ(get16(f, 512 + 505), 0);
    // The first record: symbol, month and kind letters, strike x 100, 2.5 as 2 and 16 thirty-seconds.
    EXPECT_EQ(f.substr(512, 5), std::string("S0\0\0\0", 5));
    EXPECT_EQ(f[512 + 5], 'B');
    EXPECT_EQ(f[512 + 6], 'P');
    EXPECT_EQ(get24(f, 512 + 7), 1000);
    EXPECT_EQ(get16(f, 512 + 10), 2);
    EXPECT_EQ(get16(f, 512 + 12), 16);
    EXPECT_EQ(get16(f, 512 + 14), 3);
    EXPECT_EQ(get16(f, 512 + 16), 0);
    EXPECT_EQ(get24(f, 512 + 19 * 25 + 21), 7 * 19);

    option_day.current = monday + 1;
    set_records(21);
    ASSERT_EQ(opt_write_day(path, 21), 0);
    f = file();
    EXPECT_EQ(chain_of(f, monday + 1), (std::vector<int>{3, 4}));
    // Block 3 is full and not the last, so its mark is 0. Block 4 holds only record 20, and its
    // end mark stands right behind that record, at byte 25.
    EXPECT_EQ(f[512 * 2 + 500], 0);
    EXPECT_EQ(f[512 * 3 + 25], 26);
    ASSERT_EQ(opt_read_day(path, 0), 21);
    EXPECT_STREQ(option_day.records[20].symbol, "S20");
    EXPECT_STREQ(option_day.records[20].name, "BP1020");
    EXPECT_FLOAT_EQ(option_day.records[20].first, 2.5f);
    EXPECT_EQ(option_day.records[20].open_interest, 140);
}

TEST_F(OptionFile, ReadsADayAsTheFileLaysItOut) {
    std::string f = option_file(4);
    std::vector<Quote> q = quotes(23);
    q[22].month = 'M', q[22].kind = 'P', q[22].strike = 14500, q[22].whole1 = 10, q[22].parts1 = 31;
    put_day(f, monday + 2, {4, 2}, q);
    write(f);
    option_day.current = monday + 2;
    ASSERT_EQ(opt_read_day(path, 0), 23);
    const OptionRecord& r = option_day.records[22];
    EXPECT_STREQ(r.symbol, "Q22");
    EXPECT_STREQ(r.name, "MP14500");
    EXPECT_FLOAT_EQ(r.first, 10.96875f);
    EXPECT_FLOAT_EQ(r.second, 2.75f);
    EXPECT_EQ(option_day.chain, (std::vector<int>{4, 2}));
    option_day.current = monday + 3;
    EXPECT_EQ(opt_read_day(path, 0), day_read::no_data);
    EXPECT_EQ(opt_read_day("OPT\\DO_XYZ.DAT", 0), day_read::no_file);
}

TEST_F(OptionFile, PricesKeepTheirThirtySeconds) {
    const struct {
        double price;
        int whole, parts;
    } cases[] = {{2.5, 2, 16}, {0.03125, 0, 1}, {10.96875, 10, 31}, {3.0, 3, 0}, {7.25, 7, 8}};
    for (const auto& c : cases) {
        // Starting at -1 makes an output that is never set fail, even where the expected part is
        // 0.
        int whole = -1, parts = -1;
        opt_price_parts(c.price, &whole, &parts);
        EXPECT_EQ(whole, c.whole) << c.price;
        EXPECT_EQ(parts, c.parts) << c.price;
    }
}

TEST_F(OptionFile, AFreedChainGoesInFrontOfTheFreeList) {
    std::string f = option_file(9, 'H', 0, 0, 9);
    put_day(f, monday, {2, 3, 4}, quotes(50));
    write(f);
    const int handle = dos_open_file(path, dos_open::read_write | dos_open::binary);
    int free_head = 9;
    option_day.current = monday;
    ASSERT_EQ(opt_free_chain(handle, 2, 9, &free_head), 0);
    dos_close(handle);
    EXPECT_EQ(free_head, 2);
    f = file();
    // The new head comes back through the pointer, and free_list starts from the header, so the
    // head is put into this copy before the list is followed.
    put16(f, 507, free_head);
    EXPECT_EQ(free_list(f), (std::vector<int>{2, 3, 4, 9}));
    // A free block is zero but for its link.
    EXPECT_EQ(f.substr(512 + 2, 510), std::string(510, '\0'));
}

TEST_F(OptionFile, RewritingADayLeavesNoBlockBehind) {
    // Two days 244 trading days apart share a slot; the later one replaces the earlier one's chain.
    std::string f = option_file(4);
    put_day(f, monday, {2, 3, 4}, quotes(45));
    write(f);
    // The slot is the trading day index modulo 244. 244 trading days are 48 weeks and 4 days, or
    // 340 calendar days, and Monday plus 340 falls on a Friday with the same slot.
    const DayNumber later = monday + 7 * (244 / 5) + 244 % 5;
    ASSERT_EQ(slot_of(later), slot_of(monday));
    option_day.current = later;
    set_records(25);
    ASSERT_EQ(opt_write_day(path, 25), 0);
    f = file();
    const std::vector<int> chain = chain_of(f, later), free = free_list(f);
    EXPECT_EQ(chain.size(), 2u);
    std::set<int> used(chain.begin(), chain.end());
    used.insert(free.begin(), free.end());
    // The set drops duplicates, so its size equals the sum of both lengths only if no block occurs
    // twice. The count below leaves out block 1, the header.
    EXPECT_EQ(used.size(), chain.size() + free.size()) << "a block is both used and free";
    EXPECT_EQ(int(used.size()), get16(f, 505) - 1) << "every block is in the chain or on the free list";
    EXPECT_EQ(get16(f, 503), later);
    ASSERT_EQ(opt_read_day(path, 0), 25);
    EXPECT_STREQ(option_day.records[24].symbol, "S24");
}

TEST_F(OptionFile, ADayIsWrittenBlockByBlockFromTheFreeList) {
    // Blocks 3 and 5 are free; the day holds block 2 until its new chain is whole.
    std::string f = option_file(5, 'H', monday, monday, 3);
    put_day(f, monday, {2}, quotes(1));
    // A free block keeps its link in its first two bytes, unlike a block in use, whose link is at
    // byte 505. This makes the free list 3, then 5.
    put16(f, 512 * 2, 5);
    write(f);
    option_day.current = monday;
    const int handle = dos_open_file(path, dos_open::read_write | dos_open::binary);
    uint8_t block[512] = {};
    EXPECT_EQ(opt_write_day_block(handle, block, 0, 0), -1) << "no day is being written";
    block[0] = 'X';
    // The first block of a day that goes on. The slot must still name block 2 afterwards, so a
    // write that stops here leaves the old day readable.
    ASSERT_EQ(opt_write_day_block(handle, block, 1, 1), 0);
    std::string g = file();
    EXPECT_EQ(get16(g, slot_of(monday)), 2);
    EXPECT_EQ(get16(g, 507), 5) << "the taken block has left the free list";
    EXPECT_EQ(g[512 * 2], 'X');
    EXPECT_EQ(get16(g, 512 * 2 + 505), 5) << "it names the block the next one takes";
    block[0] = 'Y';
    block[25] = 26;
    // The last block completes the chain. Only now does the slot move to block 3, and the replaced
    // block 2 becomes the free list.
    ASSERT_EQ(opt_write_day_block(handle, block, 0, 0), 0);
    dos_close(handle);
    g = file();
    EXPECT_EQ(chain_of(g, monday), (std::vector<int>{3, 5}));
    EXPECT_EQ(get16(g, 512 * 4 + 505), 0);
    EXPECT_EQ(get16(g, 505), 5) << "no block was added";
    EXPECT_EQ(free_list(g), (std::vector<int>{2}));
}

// Writing Wednesday into a file whose newest date is a week later leaves that date alone for kind
// H. Kind C takes the written day even though it is earlier, and its default range begins and ends
// on the same day.
TEST_F(OptionFile, TheNewestDateOfARangeFileOnlyMovesForward) {
    for (char kind : {'H', 'C'}) {
        write(option_file(1, kind, monday, monday + 9));
        option_day.current = monday + 2;
        set_records(1);
        ASSERT_EQ(opt_write_day(path, 1), 0);
        EXPECT_EQ(get16(file(), 503), kind == 'H' ? monday + 9 : monday + 2) << kind;
        DayNumber begin = 0, end = 0;
        ASSERT_EQ(opt_default_date_range(path, &begin, &end), 0);
        EXPECT_EQ(begin, kind == 'H' ? monday : end) << kind;
    }
}

TEST_F(OptionFile, ADayLongerThanTheOldTablesIsKeptWhole) {
    write(option_file(1));
    option_day.current = monday;
    set_records(300);
    ASSERT_EQ(opt_write_day(path, 300), 0);
    // Emptying the records first proves that the 300 come from the file. At 20 a block they take
    // 15 blocks.
    option_day.records.clear();
    ASSERT_EQ(opt_read_day(path, 0), 300);
    EXPECT_STREQ(option_day.records[299].symbol, "S299");
    EXPECT_EQ(chain_of(file(), monday).size(), 15u);
}

TEST_F(OptionFile, ADamagedChainEndsTheDayWhereItBreaks) {
    std::string f = option_file(5);
    put_day(f, monday, {2, 3}, quotes(40));
    // Byte 500 of block 3 was the end mark. Without clearing it the reader would stop there and
    // never meet the loop.
    f[512 * 2 + 500] = 0;        // the day goes on past its second block
    put16(f, 512 * 2 + 505, 2);  // and loops back to its first
    put_day(f, monday + 1, {4, 5}, quotes(30));
    put16(f, 512 * 3 + 505, 700);  // and this one leaves the file
    put16(f, slot_of(monday + 2), 900);
    write(f);
    option_day.current = monday;
    EXPECT_EQ(opt_read_day(path, 0), 40);
    EXPECT_EQ(option_day.chain, (std::vector<int>{2, 3}));
    option_day.current = monday + 1;
    // The day's 30 records were split 20 and 10. The link to block 700 of a five-block file cuts
    // off the second block, and the 20 records before the break are kept.
    EXPECT_EQ(opt_read_day(path, 0), 20);
    EXPECT_STREQ(option_day.records[19].symbol, "Q19");
    // A slot beyond the file is cleared when read.
    option_day.current = monday + 2;
    EXPECT_EQ(opt_read_day(path, 0), day_read::no_data);
    EXPECT_EQ(get16(file(), slot_of(monday + 2)), 0);
    // Freeing the looping chain stops where it comes round.
    const int handle = dos_open_file(path, dos_open::read_write | dos_open::binary);
    int free_head = 0;
    ASSERT_EQ(opt_free_chain(handle, 2, 5, &free_head), 0);
    dos_close(handle);
    f = file();
    put16(f, 507, free_head);
    EXPECT_EQ(free_list(f), (std::vector<int>{2, 3}));
}

// 70 records need four blocks, but the looping free list has only blocks 2 and 3. The other two
// have to be added to the file; following the loop would put a block into the chain twice and
// overwrite its records.
TEST_F(OptionFile, AFreeListThatLoopsIsNotTakenTwice) {
    std::string f = option_file(3, 'H', 0, 0, 2);
    put16(f, 512, 3);
    put16(f, 1024, 2);  // 2 -> 3 -> 2 ...
    write(f);
    option_day.current = monday;
    set_records(70);
    ASSERT_EQ(opt_write_day(path, 70), 0);
    const std::vector<int> chain = chain_of(file(), monday);
    EXPECT_EQ(std::set<int>(chain.begin(), chain.end()).size(), 4u);
    ASSERT_EQ(opt_read_day(path, 0), 70);
}

TEST_F(OptionFile, FilteringKeepsRecordsWithTwoPrices) {
    std::string f = option_file(3);
    std::vector<Quote> q = quotes(5);
    // A price is missing when both its whole and its thirty-seconds are zero. Q1 loses the first
    // price and Q3 the second, so Q0, Q2 and Q4 stay and Q2 moves up to index 1.
    q[1].whole1 = 0, q[1].parts1 = 0;
    q[3].whole2 = 0, q[3].parts2 = 0;
    put_day(f, monday, {2}, q);
    put_day(f, monday + 1, {3}, quotes(4));
    write(f);
    option_day.current = monday;
    EXPECT_EQ(opt_filter_day(path), 3);
    ASSERT_EQ(opt_read_day(path, 0), 3);
    EXPECT_STREQ(option_day.records[1].symbol, "Q2");
    // A day that loses nothing is not written at all.
    const std::string before = file();
    option_day.current = monday + 1;
    EXPECT_EQ(opt_filter_day(path), 4);
    EXPECT_EQ(file(), before);
}

TEST_F(OptionFile, ADayWithoutPricesIsEmptied) {
    std::string f = option_file(3);
    std::vector<Quote> q = quotes(25);
    for (auto& x : q) x.whole2 = x.parts2 = 0;
    put_day(f, monday, {2, 3}, q);
    write(f);
    option_day.current = monday;
    EXPECT_EQ(opt_filter_day(path), 0);
    f = file();
    // With no record left the slot is zeroed, which reads as no data, and both blocks of the old
    // chain go to the free list.
    EXPECT_EQ(get16(f, slot_of(monday)), 0);
    EXPECT_EQ(free_list(f), (std::vector<int>{2, 3}));
}

TEST_F(OptionFile, AFailedRewriteKeepsTheDayAsItWas) {
    std::string f = option_file(3);
    std::vector<Quote> q = quotes(30);
    // One record without a first price forces the filter to rewrite the day; otherwise nothing
    // would be written and no failure could occur.
    q[0].whole1 = q[0].parts1 = 0;
    put_day(f, monday, {2, 3}, q);
    write(f);
    option_day.current = monday;
    fill_disk_after(100);
    machine.key("Esc", 5);
    EXPECT_EQ(opt_filter_day(path), -2);
    // Fewer keys left means that at least one Esc was taken by the error display.
    EXPECT_LT(machine.keys_left(), 5u) << "the failure is shown";
    fill_disk_after(0);
    // Only the three original blocks are compared, so bytes added behind them by the failed write
    // do not matter. Q0, which the filter would have dropped, is still the first record.
    EXPECT_EQ(file().substr(0, 512 * 3), f);
    ASSERT_EQ(opt_read_day(path, 0), 30);
    EXPECT_STREQ(option_day.records[0].symbol, "Q0");
}
