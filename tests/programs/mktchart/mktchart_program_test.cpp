// The built MKTCHART in a sample data folder: its command lines, the chart it prints and the PDF that krn-paper
// makes of it, and Esc during the printing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/support/harness.h"
#include "tests/support/programs.h"

namespace {

namespace fs = std::filesystem;

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The 9-pin printer stream without the dot data of its bands.
std::string without_dots(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (s.compare(i, 2, "\x1bK") == 0) {
            out += "<K>";
            i += 4 + 480;
        } else {
            out += s[i++];
        }
    }
    return out;
}

// A sample folder at the end of 1992 with a 9-pin printer, the message file and a stand-in shell that notes how it
// was started.
struct SampleFolder {
    TempFolder folder;
    explicit SampleFolder(const char* printer = "OTH") {
        const ProgramRun made = run_with_keys(folder.path(), built_program("krn-sample"),
                                              {folder.path(), "--date", "1992-12-31", "--tickers", "1"}, "");
        EXPECT_EQ(made.status, 0) << made.errors;
        std::string page = folder.read("ZEQPARMS.IDX");
        page.replace(192, 3, printer);
        folder.write("ZEQPARMS.IDX", page);
        fs::copy_file(built_program("KRNMOD9D.MSG"), fs::path(folder.path()) / "KRNMOD9D.MSG");
        folder.write("KRN.EXE", "#!/bin/sh\necho \"$@\" > back.txt\n");
        chmod((folder.path() + "/KRN.EXE").c_str(), 0755);
    }
    // Every type selected, daily bars of the Dow Jones.
    void select_all() const {
        folder.write("MARKET/DMARKET.CTR", "1D" + std::string(14, 'Y') + "D" + std::string(15, 'Y') + "N\r\n");
    }
    ProgramRun run(const std::vector<std::string>& args, const std::string& script = "") const {
        return run_with_keys(folder.path(), built_program("MKTCHART"), args, script);
    }
    std::vector<fs::path> printouts(const char* extension) const { return kept_printouts(folder.path(), extension); }
};

// The pages of a PDF: its page objects.
int pdf_pages(const std::string& pdf) {
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

}  // namespace

TEST(MarketChartProgram, TheCommandLineChoosesWhetherTheChartIsPrinted) {
    const std::string how_to_start = "Please type DUVO <CR> to Start ZEQ Varentis\n";
    const struct {
        std::vector<std::string> args;
        bool printed;
        const char* back;  // the shell's command line; nullptr: the shell is not started
    } cases[] = {
        {{"T", "1632"}, true, "T 1632\n"},
        {{"T", "1632abc"}, true, "T 1632abc\n"},
        {{"T", "001632"}, true, "T 001632\n"},
        {{"T", "67168"}, true, "T 67168\n"},  // 1632 in its low 16 bits
        {{"T", "1633"}, false, "T 1633\n"},
        {{"X", "1632"}, false, nullptr},
        {{}, false, nullptr},
    };
    for (const auto& c : cases) {
        SampleFolder f;
        const ProgramRun run = f.run(c.args);
        const std::string what = c.args.empty() ? "(none)" : c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : "");
        EXPECT_EQ(run.status, 0) << what << run.errors;
        EXPECT_EQ(f.printouts(".prn").size(), c.printed ? 1u : 0u) << what;
        if (c.back) {
            EXPECT_EQ(f.folder.read("back.txt"), c.back) << what;
            EXPECT_EQ(run.output, "") << what;
        } else {
            EXPECT_FALSE(f.folder.exists("back.txt")) << what;
            EXPECT_EQ(run.output, how_to_start) << what;
        }
        EXPECT_FALSE(f.folder.exists("COMM.ER")) << what;
    }
}

TEST(MarketChartProgram, EveryPanelPrintsOnFivePagesOfThePdf) {
    for (const char* printer : {"OTH", "HPD"}) {
        SampleFolder f(printer);
        f.select_all();
        const ProgramRun run = f.run({"T", "1632"});
        EXPECT_EQ(run.status, 0) << printer << run.errors;
        const auto prn = f.printouts(".prn");
        ASSERT_EQ(prn.size(), 1u) << printer << run.errors;
        const std::string bytes = without_dots(file_text(prn[0]));
        if (std::string(printer) == "OTH") {
            EXPECT_EQ(count_of(bytes, "\f"), 5);
            EXPECT_EQ(count_of(bytes, "<K>"), 5 * 18 + 29 * 12);
            EXPECT_EQ(count_of(bytes, "ZEQ Varentis  M A R K E T   C H A R T"), 5);
            EXPECT_NE(bytes.find("   to   12/31/92   page 5\r\n"), std::string::npos);
            EXPECT_EQ(count_of(bytes, "INDU  Dow Jones Industrials  Closing Price "), 5);
            EXPECT_NE(bytes.find("     ZigZag (5 Const)\r\n"), std::string::npos);
        } else {
            EXPECT_EQ(count_of(bytes, "Varentis MARKET CHART-Dow Jones Industrials "), 5);
            EXPECT_NE(bytes.find(" to 12/31/92 pg 5\r"), std::string::npos);
        }
        const auto pdf = f.printouts(".pdf");
        ASSERT_EQ(pdf.size(), 1u) << printer << run.errors;
        EXPECT_EQ(pdf_pages(file_text(pdf[0])), 5) << printer;
        if (getenv("KEEP")) fs::copy(f.folder.path(), fs::path(getenv("KEEP")) / printer, fs::copy_options::recursive);
    }
}

TEST(MarketChartProgram, EscDuringThePrintingStopsAfterThePanelAndEndsThePage) {
    SampleFolder f;
    f.select_all();
    // The keyboard is looked at after each type: Esc at the third look stops after the third panel.
    const ProgramRun run = f.run({"T", "1632"}, "busy 3 Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    const auto prn = f.printouts(".prn");
    ASSERT_EQ(prn.size(), 1u) << run.errors;
    const std::string bytes = without_dots(file_text(prn[0]));
    EXPECT_NE(bytes.find("     Volume Accumulation Percent (21 Day)\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("On Balance Volume Percent"), std::string::npos);
    EXPECT_EQ(count_of(bytes, "\f"), 0);
    EXPECT_EQ(bytes.substr(bytes.size() - 3),
              "\x12\x1b"
              "2");
    const auto pdf = f.printouts(".pdf");
    ASSERT_EQ(pdf.size(), 1u);
    EXPECT_EQ(pdf_pages(file_text(pdf[0])), 1) << "the page begun is still put out";
    EXPECT_EQ(f.folder.read("back.txt"), "T 1632\n");
}
