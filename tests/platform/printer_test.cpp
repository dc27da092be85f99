#include "platform/pc/printer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/support/harness.h"

namespace {

// A run longer than a megabyte of a repeating pattern, so that a lost, doubled or reordered chunk shows.
std::string pattern(size_t n) {
    std::string s(n, 0);
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('A' + (i * 7 + i / 251) % 26);
    return s;
}

}  // namespace

TEST(Printer, AKrnLpt1FileTakesALongRunWhileItIsPrintedAndWholeAtTheEnd) {
    TempFolder folder;
    TestMachine machine;
    setenv("KRN_LPT1", (folder.path() + "/LPT1.PRN").c_str(), 1);
    folder.write("LPT1.PRN", std::string("before|"));
    const std::string sent = pattern((1 << 20) * 2 + 12345);
    for (char c : sent) ASSERT_EQ(pc_printer_send(0, static_cast<uint8_t>(c)), 0x90);
    // Two whole megabytes are on file already; what is held back is less than one.
    EXPECT_EQ(folder.read("LPT1.PRN").size(), 7u + 2 * (1u << 20));
    EXPECT_EQ(pc_printer_bytes().size(), 12345u);
    EXPECT_EQ(pc_printer_deliver(), folder.path() + "/LPT1.PRN");
    EXPECT_EQ(folder.read("LPT1.PRN"), "before|" + sent);
    unsetenv("KRN_LPT1");
}

TEST(Printer, BytesThatCannotBeAppendedAreKeptAndReportedNotDropped) {
    TempFolder folder;
    TestMachine machine;
    setenv("KRN_LPT1", (folder.path() + "/LPT1.PRN").c_str(), 1);
    const std::string sent = pattern((1 << 20) + 10);
    pc_printer_send(0, static_cast<uint8_t>(sent[0]));
    // The file goes and a folder takes its name: the chunk cannot be appended.
    std::filesystem::remove(folder.path() + "/LPT1.PRN");
    std::filesystem::create_directory(folder.path() + "/LPT1.PRN");
    for (size_t i = 1; i < sent.size(); ++i) pc_printer_send(0, static_cast<uint8_t>(sent[i]));
    EXPECT_EQ(pc_printer_bytes().size(), sent.size());
    EXPECT_EQ(pc_printer_deliver(), "");
    EXPECT_EQ(pc_printer_bytes().size(), sent.size());
    unsetenv("KRN_LPT1");
}

// Runs of every length, mixed with single bytes, reach the file in order across the batch and the megabyte chunks.
TEST(Printer, RunsOfBytesArriveAsTheSameBytesSentOneByOne) {
    TempFolder folder;
    TestMachine machine;
    setenv("KRN_LPT1", (folder.path() + "/LPT1.PRN").c_str(), 1);
    const std::string sent = pattern((1 << 20) + 300000);
    const auto* bytes = reinterpret_cast<const uint8_t*>(sent.data());
    size_t at = 0;
    for (size_t length = 0; at < sent.size(); length = (length * 5 + 3) % 9001) {
        const size_t n = std::min(length, sent.size() - at);
        ASSERT_EQ(pc_printer_send_run(0, bytes + at, n), 0x90) << at;
        at += n;
        if (at < sent.size()) {
            ASSERT_EQ(pc_printer_send(0, bytes[at++]), 0x90);
        }
    }
    EXPECT_EQ(pc_printer_deliver(), folder.path() + "/LPT1.PRN");
    EXPECT_EQ(folder.read("LPT1.PRN"), sent);
    unsetenv("KRN_LPT1");
}

TEST(Printer, ARunToAPrinterNotReadyKeepsNothingAndGivesItsStatus) {
    TempFolder folder;
    TestMachine machine;
    pc_printer_set_ready(false);
    const uint8_t run[3] = {'a', 'b', 'c'};
    EXPECT_EQ(pc_printer_send_run(0, run, 3), pc_printer_status(0));
    EXPECT_NE(pc_printer_status(0), 0x90);
    EXPECT_TRUE(pc_printer_bytes().empty());
    pc_printer_set_ready(true);
    EXPECT_EQ(pc_printer_send_run(1, run, 3), pc_printer_status(1)) << "the second port has no printer";
}
