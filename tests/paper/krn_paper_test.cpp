// The built krn-paper on small printer files of each kind: the PDF must be valid, with its pages and its text.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/device/device.h"
#include "platform/pc/printer.h"
#include "tests/support/harness.h"

namespace {

// Falls back to the current directory when KRN_BIN is not set.
std::string bin(const std::string& program) {
    const char* dir = std::getenv("KRN_BIN");
    return std::string(dir ? dir : ".") + "/" + program;
}

// The standard output of a command and its exit status.
std::string run(const std::string& command, int& status) {
    // If the command cannot be started, status is left as it was, so callers set it beforehand.
    // Only standard output is collected; a command that should stay quiet has to redirect its
    // errors itself.
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    const int raw = pclose(p);
    // pclose gives a wait status, not the exit code. A command ended by a signal has no exit code
    // and counts as -1.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

// Asks the shell whether it knows the tool, so that a test can be skipped where it is not
// installed.
bool have(const char* tool) {
    int status = 0;
    run(std::string("command -v ") + tool + " >/dev/null 2>&1", status);
    return status == 0;
}

// Joins the escape byte and the command at run time. Written as one literal, "\x1bE" would be read
// as a single hex number, because E is a hex digit.
std::string esc(const std::string& s) {
    return "\x1b" + s;
}

// An image row of `columns` columns of one byte each, all with the top and bottom pins.
std::string pins(int columns, int per_column) {
    // 0x81 has only its highest and lowest bits set. With three bytes a column, 480 columns make
    // 1440 bytes.
    return std::string(static_cast<size_t>(columns) * per_column, static_cast<char>(0x81));
}

struct Sample {
    const char* name;
    std::string bytes;
    int pages;
    const char* text;     // on the first page
    const char* printer;  // in the PDF's title
};

}  // namespace

TEST(KrnPaper, PrintsEachPrinterKindToAValidPdf) {
    if (!have("pdfinfo") || !have("pdftotext")) GTEST_SKIP() << "poppler-utils not installed";
    // The command announces 60 bytes and exactly 60 must follow, or the printer would take the
    // next command as image data. They make a row of 480 dots.
    const std::string raster_row =
        esc("&a15C") + esc("*t75R") + esc("*r1A") + esc("*b60W") + std::string(60, '\xF0') + esc("*rB");
    std::string hp_rows;
    for (int i = 0; i < 8; ++i) hp_rows += raster_row;
    // The bytes E0 01 give the column count, low byte first: 0xE0 + 256 = 480, the same number
    // that is passed to pins(). The final form feeds and resets must not add a blank page. In
    // desk.prn the text after the reset makes the second page, although the form feed before it
    // had already ended the first.
    const Sample samples[] = {
        {"nine.prn",
         "\x0f" + esc("1") + "     Stop Loss Report\r\n" + esc("K") + "\xE0\x01" + pins(480, 1) + "\r\n\f" + "\x12" +
             esc("2") + "Page two\r\n\f",
         2, "Stop Loss Report", "9-pin"},
        {"p24.prn",
         "\x0f\x1b\x0f\r" + esc("A") + "\x06\r" + "MACDI (12,25,9 Days)\r\n" + esc("*") + "\x20\xE0\x01" +
             pins(480, 3) + "\r\n\f\x12" + esc("2"),
         1, "MACDI (12,25,9 Days)", "24-pin"},
        {"laser.prn",
         esc("E") + esc("&l68fl2E") + esc("&l0O") + esc("(8U") + esc("(s0P") + esc("(s10H") + esc("&a0R") +
             esc("&a20C") + "ZEQ TICKER CHART-IBM\r" + hp_rows + "\f" + esc("E"),
         1, "ZEQ TICKER CHART-IBM", "LaserJet"},
        {"desk.prn",
         esc("E") + esc("&l68fl1E") + esc("&a5C") + "Volume" + hp_rows + "\f" + esc("E") + "Account Total\f", 2,
         "Volume", "DeskJet"},
    };
    TempFolder folder;
    for (const Sample& s : samples) {
        folder.write(s.name, s.bytes);
        const std::string in = folder.path() + "/" + s.name;
        const std::string pdf = in + ".pdf";
        int status = -1;
        // The paths are in single quotes for the shell, so the folder's name must not contain one.
        run(bin("krn-paper") + " '" + in + "' '" + pdf + "'", status);
        ASSERT_EQ(status, 0) << s.name;
        const std::string info = run("pdfinfo '" + pdf + "'", status);
        ASSERT_EQ(status, 0) << s.name << ": not a valid PDF";
        // Matches the column spacing of pdfinfo's listing. The line end after the number keeps a 1
        // from matching 10 or more.
        EXPECT_NE(info.find("Pages:           " + std::to_string(s.pages) + "\n"), std::string::npos) << info;
        EXPECT_NE(info.find(s.printer), std::string::npos) << info;
        // Only page one is extracted, so text that slipped onto a later page is not found. The
        // final "-" sends it to standard output.
        const std::string first = run("pdftotext -f 1 -l 1 '" + pdf + "' -", status);
        EXPECT_NE(first.find(s.text), std::string::npos) << s.name << ": " << first;
    }
    int status = -1;
    // The text after the form feed must be on page two of each of the two-page samples.
    EXPECT_NE(run("pdftotext -f 2 -l 2 '" + folder.path() + "/nine.prn.pdf' -", status).find("Page two"),
              std::string::npos);
    EXPECT_NE(run("pdftotext -f 2 -l 2 '" + folder.path() + "/desk.prn.pdf' -", status).find("Account Total"),
              std::string::npos);
}

// Even with no bytes to print there must be a PDF that opens, not a failure or a file without
// pages.
TEST(KrnPaper, AnEmptyFileIsOneBlankPage) {
    if (!have("pdfinfo")) GTEST_SKIP() << "poppler-utils not installed";
    TempFolder folder;
    folder.write("EMPTY.PRN", std::string());
    int status = -1;
    run(bin("krn-paper") + " '" + folder.path() + "/EMPTY.PRN' '" + folder.path() + "/EMPTY.PDF'", status);
    ASSERT_EQ(status, 0);
    EXPECT_NE(run("pdfinfo '" + folder.path() + "/EMPTY.PDF'", status).find("Pages:           1\n"), std::string::npos);
}

TEST(KrnPaper, FailsOnAMissingInputOrWrongArguments) {
    TempFolder folder;
    int status = -1;
    // A missing input ends with status 1 and must not leave a PDF behind. The wrong number of
    // arguments, below, has its own status 2.
    run(bin("krn-paper") + " '" + folder.path() + "/NONE.PRN' '" + folder.path() + "/NONE.PDF' 2>/dev/null", status);
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(folder.exists("NONE.PDF"));
    run(bin("krn-paper") + " only-one 2>/dev/null", status);
    EXPECT_EQ(status, 2);
}

TEST(KrnPaper, AProgramsPrintoutIsKeptAndMadeIntoAPdf) {
    if (!have("pdftotext")) GTEST_SKIP() << "poppler-utils not installed";
    TestMachine m;
    TempFolder folder;
    // Tells the delivery which converter to run. The environment belongs to the whole process, so
    // the variable is removed again right after the delivery.
    setenv("KRN_PAPER", bin("krn-paper").c_str(), 1);
    prn_send_text("Didedi Dovavor Portfolio\n\f");
    // The name comes back relative, and the file is found under the test folder. The PDF is made
    // beside it under the same number.
    const std::string written = pc_printer_deliver();
    unsetenv("KRN_PAPER");
    EXPECT_EQ(written, "printouts/0001.prn");
    // The kept stream is what the printer would receive: the single line feed that was sent has
    // become a carriage return and line feed.
    EXPECT_EQ(folder.read("printouts/0001.prn"), "Didedi Dovavor Portfolio\r\n\f");
    ASSERT_TRUE(folder.exists("printouts/0001.pdf"));
    int status = -1;
    EXPECT_NE(run("pdftotext '" + folder.path() + "/printouts/0001.pdf' -", status).find("Didedi Dovavor Portfolio"),
              std::string::npos);
}
