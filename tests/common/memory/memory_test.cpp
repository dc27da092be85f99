/*
 * Checks the counted allocation routines: when the heap is minimised, what the counters record,
 * how damage or lack of memory ends the program, and what the report contains. The counters are
 * shared by the whole process and carry over from test to test, so the tests compare with values
 * read beforehand or use advance_to to reach a known position. Calls that end the program run
 * inside exit_status_of, which returns the status and lets the test go on.
 */
#include "common/memory/memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "common/device/device.h"
#include "tests/support/harness.h"

namespace {

// Allocates small blocks until the next allocation is number n modulo 50.
void advance_to(int n) {
    while ((memory_stats.allocations + 1) % 50 != n % 50) mem_free(mem_malloc(8, 0), 0);
}

}  // namespace

TEST(CountedMemory, Every50thAllocationMinimisesTheHeap) {
    advance_to(49);
    int32_t before = mem_minimise_count();
    void* small = mem_malloc(16, 0);  // the 49th
    EXPECT_EQ(mem_minimise_count(), before);
    // Six bytes are far below the size threshold, so the count alone can set off the minimising.
    // This also shows that mem_calloc and mem_malloc share one counter.
    void* fiftieth = mem_calloc(2, 3, 0);
    EXPECT_EQ(mem_minimise_count(), before + 1);
    EXPECT_EQ(memory_stats.allocations % 50, 0);
    before = mem_minimise_count();
    void* next = mem_malloc(1024, 0);  // 1024 bytes is not above the threshold
    EXPECT_EQ(mem_minimise_count(), before);
    for (void* p : {small, fiftieth, next}) mem_free(p, 0);
}

TEST(CountedMemory, LargeRequestsMinimiseTheHeapFirst) {
    // Keeps the two allocations below away from a 50th one, which would minimise the heap by
    // itself and blur the result.
    advance_to(10);
    const int32_t before = mem_minimise_count();
    // Neither 100 nor 11 is above 1024, so it has to be their product that is compared with the
    // threshold.
    auto* block = static_cast<unsigned char*>(mem_calloc(100, 11, 0));  // 1100 bytes
    EXPECT_EQ(mem_minimise_count(), before + 1);
    for (int i = 0; i < 1100; ++i) ASSERT_EQ(block[i], 0) << i;
    mem_free(block, 0);
    // The smallest size above the threshold; the test before this one shows that 1024 does not
    // count as large.
    void* big = mem_malloc(1025, 0);
    EXPECT_EQ(mem_minimise_count(), before + 2);
    mem_free(big, 0);
}

TEST(CountedMemory, CountsCallsAndFreesOutsideBlocks) {
    const MemoryStats before = memory_stats;
    void* a = mem_malloc(10, 1);
    void* b = mem_calloc(3, 4, 1);
    EXPECT_EQ(memory_stats.allocations, before.allocations + 2);
    EXPECT_EQ(mem_free(a, 1), 0);
    EXPECT_EQ(mem_free(b, 0), 0);
    // This block has no header of the counted routines in front of it, yet it must be released and
    // counted like the other two.
    EXPECT_EQ(mem_free(std::malloc(20), 1), 0);  // a block from outside these routines
    EXPECT_EQ(memory_stats.frees, before.frees + 3);
}

TEST(CountedMemory, TheHeapCheckKeepsTheLargestHeapSeen) {
    // The second argument 1 asks for the heap check, and that check updates the two maxima read
    // below.
    void* block = mem_malloc(5000, 1);
    EXPECT_GE(memory_stats.max_heap_size, 5000);
    EXPECT_GT(memory_stats.max_dynamic_memory, 0);
    // 640 KB is the limit of conventional memory under DOS.
    EXPECT_LE(memory_stats.max_dynamic_memory, 640 * 1024);
    mem_free(block, 0);
}

TEST(CountedMemory, ADamagedHeapEndsTheProgramWithItsMessage) {
    // Each fault is made in a live block and mended again, so the heap is sound for the next test.
    const struct {
        int offset;  // from the start of the caller's block (size 32)
        const char* message;
    } cases[] = {
        {-1, "HEAP HEADER WAS FOUND TO BE INVALID\n"}, {-16, "HEAP HEADER WAS FOUND TO BE INVALID\n"},
        {-6, "BAD POINTER FOUND IN HEAP\n"},           {-12, "BAD POINTER FOUND IN HEAP\n"},
        {32, "HEAP WAS FOUND TO BE DAMAGED\n"},        {39, "HEAP WAS FOUND TO BE DAMAGED\n"},
    };
    for (const auto& c : cases) {
        TestMachine m;
        auto* block = static_cast<unsigned char*>(mem_malloc(32, 0));
        unsigned char& byte = block[c.offset];
        const unsigned char kept = byte;
        // XOR with a nonzero value changes the byte whatever it held, so no case can pass by
        // chance.
        byte ^= 0x5A;
        testing::internal::CaptureStderr();
        EXPECT_EQ(exit_status_of([] { mem_check_heap(); }), -1) << c.offset;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message) << c.offset;
        testing::internal::CaptureStderr();
        // The check comes with the allocation, so an undamaged new block still ends the program
        // because of the older one. The second capture just keeps the message out of the test
        // output.
        EXPECT_EQ(exit_status_of([] { mem_free(mem_malloc(4, 1), 0); }), -1) << c.offset;  // a checked call
        testing::internal::GetCapturedStderr();
        // Must come before mem_free, which would otherwise be handed a block with a broken header.
        byte = kept;
        mem_free(block, 0);
    }
}

TEST(FatalBox, ShowsElevenLinesAndEndsWithStatus0AfterAKey) {
    TestMachine m;
    // Leaves text behind for the box to clear: rows 0 and 12 must be empty, and so must row 5, a
    // blank line inside the message.
    scr_print_at(5, 0, 7, 0, "old screen");
    m.key("Enter");
    mem_fail_next_allocation();
    EXPECT_EQ(exit_status_of([] { mem_malloc(10, 0); }), 0);
    // The queued key is used up, so the program did wait before it ended.
    EXPECT_EQ(m.keys_left(), 0u);
    EXPECT_EQ(m.row(0), "");
    const char* lines[] = {
        "    FATAL ERROR - INSUFFICIENT MEMORY AVAILABLE TO RUN PROGRAM",
        "",
        "    You may free some memory by eliminating all memory resident",
        "    programs.",
        "",
        "    In order to prevent file corruption, the program will terminate",
        "    after you press a key.",
        "",
        "    We suggest you reboot after you press any key and before",
        "    proceeding with any other computer operation",
        "",
    };
    for (int i = 0; i < 11; ++i) EXPECT_EQ(m.row(i + 1), lines[i]) << i + 1;
    EXPECT_EQ(m.row(12), "");
}

TEST(FatalBox, AFailedContainerAllocationEndsThere) {
    TestMachine m;
    mem_install_new_handler();
    const std::new_handler handler = std::get_new_handler();
    ASSERT_NE(handler, nullptr);
    m.key("Esc");
    // Calls the handler directly, as operator new would on running out of memory, so no real
    // shortage is needed.
    EXPECT_EQ(exit_status_of([&] { handler(); }), 0);
    EXPECT_EQ(m.row(1), "    FATAL ERROR - INSUFFICIENT MEMORY AVAILABLE TO RUN PROGRAM");
    EXPECT_EQ(std::get_new_handler(), nullptr);  // the box does not call itself again
}

TEST(MemoryReport, WritesTheCountersAndTheMapOfTheRunningProgram) {
    TestMachine m;
    TempFolder folder;
    void* block = mem_malloc(100, 1);
    // Taken after the allocation and just before the report, since the numbers in the file must
    // equal these.
    const MemoryStats s = memory_stats;
    EXPECT_EQ(mem_write_report("MEMORY.RPT"), 0);
    mem_free(block, 0);
    const std::string rule(66, '=');
    const std::string head =
        "file: MEMORY.RPT\r\n"
        "total allocations: " +
        std::to_string(s.allocations) +
        "\r\n"
        "total frees:       " +
        std::to_string(s.frees) +
        "\r\n"
        "max heap size:     " +
        std::to_string(s.max_heap_size) +
        " bytes\r\n"
        "max dynamic memory available: " +
        std::to_string(s.max_dynamic_memory) +
        " bytes\r\n"
        "MEMORY MAP\r\n" +
        rule +
        "\r\n"
        " MCB\t SIZE\tPROCESS\t ENV\tPARENT\tPROG\r\n"
        " SEG\t(BYTES)\t  ID\tBLOCK\t  ID\tNAME\r\n" +
        rule + "\r\n";
    const std::string report = folder.read("MEMORY.RPT");
    ASSERT_EQ(report.substr(0, head.size()), head);
    const std::string rest = report.substr(head.size());
    // One line for the running program: its block before its program segment, its size in whole paragraphs.
    const size_t end = rest.find("\r\n");
    ASSERT_NE(end, std::string::npos) << rest;
    const std::string line = rest.substr(0, end);
    // A DOS memory block header lies one paragraph before its block: program segment 0100 less 1
    // is 00FF.
    EXPECT_EQ(line.substr(0, 5), "00FF\t") << line;
    const long bytes = std::stol(line.substr(5, 6));
    EXPECT_EQ(line[5 + 6 - 1 - std::to_string(bytes).size()], ' ') << line;  // right-aligned in six
    EXPECT_EQ(bytes % 16, 0) << line;
    // 124 is the 100 bytes asked for plus 24, the 16 before and 8 behind a block that the damage
    // test reaches.
    EXPECT_GE(bytes, 124) << line;  // at least the block still held when the report was written
    EXPECT_EQ(line.substr(11, 17), "\t 0100\t No\t 0000\t") << line;
    // The name is that of the test executable, so renaming that target means changing this line
    // too.
    EXPECT_NE(line.find("common_memory_test", 28), std::string::npos) << line;
    EXPECT_EQ(rest.substr(end), "\r\n" + rule + "\r\n");
}

TEST(MemoryReport, AFileThatCannotBeCreatedGives0) {
    TestMachine m;
    TempFolder folder;
    fail_file_call(1, 5);
    // The result is 0 here as it is after a written report; the absent file is what shows the
    // failure.
    EXPECT_EQ(mem_write_report("MEMORY.RPT"), 0);
    EXPECT_FALSE(folder.exists("MEMORY.RPT"));
}
