// A tour of the whole system as a user takes it: the menu in a fresh sample folder, every function entered in turn,
// its main job done on the sample data, and the way back to the menu each time, all in one chain of programs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/picture_text.h"
#include "tests/support/programs.h"

namespace fs = std::filesystem;

namespace {

constexpr const char clock_time[] = "2026-06-16T18:00:00";
constexpr const char market_date[] = "06/12/26";

// The programs that the menu starts, linked into the folder as ./run links them.
constexpr const char* programs[] = {"KRN",     "KRNMOD8",  "KRNMOD8A", "KRNMOD8B", "KRNMOD9D", "MKTCHART",
                                    "PFTRPTS", "KRNMOD6B", "KRNMOD3B", "RPTSEL",   "KRNMOD9B", "KRNMOD5"};

// One pass over the menu from top to bottom, with a text screen at each return to it and a picture of the menu as
// each function is chosen and as it comes back. The bundle selection (entry 15) comes before the bundle (entry 14),
// so that the bundle has a report to print.
constexpr const char tour_keys[] = R"(screen menu.txt
# ticker chart screen: chart a ticker, tag it, leave
screen before-01.png
key Enter
type ARVB
key Enter
screen chart.png
type T
key Esc
key Esc
screen back-01.txt
screen back-01.png
# market chart screen
key Down
screen before-02.png
key Enter
screen market.png
key Esc
screen back-02.txt
screen back-02.png
# the Zuzeza index chart without its file, the update that makes the file, and the chart again
key Down
screen before-03.png
key Enter
screen zuzeza.png
key Esc
screen back-03.txt
screen back-03.png
key Down
screen before-04.png
key Enter
screen back-04.txt
screen back-04.png
key Up
key Enter
screen zuzeza-updated.png
key Esc
key Down
# printed ticker charts: one ticker, a selection, a group, an account, the tag list
key Down
screen before-05.png
key Enter
type ARVB
key Enter
key Esc
screen back-05.txt
screen back-05.png
key Down
screen before-06.png
key Enter
type ARVB
key Enter
type FINL
key Enter
key Esc
key Enter
screen back-06.txt
screen back-06.png
key Down
screen before-07.png
key Enter
type FINL
key Enter
key Enter
key Esc
screen back-07.txt
screen back-07.png
key Down
screen before-08.png
key Enter
type GROW
key Enter
key Esc
screen back-08.txt
screen back-08.png
key Down
screen before-09.png
key Enter
key Enter
screen back-09.txt
screen back-09.png
# printed market chart
key Down
screen before-10.png
key Enter
screen back-10.txt
screen back-10.png
# portfolio reports: status (generated anew, then printed), stop loss, ownership
key Down
screen before-11.png
key Enter
key g
screen status.txt
key p
screen back-11.txt
screen back-11.png
key Down
screen before-12.png
key Enter
screen stop.txt
key p
screen back-12.txt
screen back-12.png
key Down
screen before-13.png
key Enter
type QVTR
key Enter
key Enter
screen owner.txt
key p
screen back-13.txt
screen back-13.png
# bundle selection: Portfolio Status, then the bundle
key Down 2
screen before-15.png
key Enter
key Down 10
type Y
key Esc
screen back-15.txt
screen back-15.png
key Up
screen before-14.png
key Enter
screen back-14.txt
screen back-14.png
# Find Option Data for a week, then the check mode on the same week
key Down 2
screen before-16.png
key Enter
type ARVB
key Enter
type 060826
key Enter
screen options.txt
key Esc
type CHK
key Enter
type ARVB
key Enter
type 060826
key Enter
screen back-16.txt
screen back-16.png
# check of all option files
key Down
screen before-17.png
key Enter
screen back-17.txt
screen back-17.png
# communications settings: a new opening time, kept when the form is left
key Down
screen before-18.png
key Enter
type 09:45
key Esc
key Enter
key Esc
screen back-18.txt
screen back-18.png
key Esc
)";

struct Bar {
    double open, high, low, close;
};

// The newest bar of a price file, read straight from its blocks: from block 3 on, each 512-byte block holds whole
// records of four prices and a volume; a price is a 32-bit integer (storage I) or a 16-bit whole part and a byte
// of hundredths (storage D).
Bar newest_bar(const std::string& file) {
    const char storage = file.at(44);
    EXPECT_TRUE(storage == 'I' || storage == 'D') << storage;
    const size_t width = storage == 'I' ? 4 : 3, size = 4 * width + 4, per_block = 512 / size;
    auto u8 = [&](size_t at) { return static_cast<uint8_t>(file[at]); };
    auto price = [&](size_t at) {
        if (storage == 'I')
            return static_cast<double>(
                static_cast<int32_t>(u8(at) | u8(at + 1) << 8 | u8(at + 2) << 16 | uint32_t{u8(at + 3)} << 24));
        return (u8(at) | u8(at + 1) << 8) + u8(at + 2) * 0.01;
    };
    Bar bar{};
    for (size_t block = 2; (block + 1) * 512 <= file.size(); ++block)
        for (size_t r = 0; r < per_block; ++r) {
            const size_t at = block * 512 + r * size;
            if (std::all_of(file.begin() + at, file.begin() + at + size, [](char c) { return c == 0; })) continue;
            bar = {price(at), price(at + width), price(at + 2 * width), price(at + 3 * width)};
        }
    return bar;
}

// The value beside a label in the value column of a chart picture, read wherever its glyph cells lie (the values
// are not on the rows of the text grid).
std::string shown_value(const std::string& png, const std::string& label) {
    for (const std::string& row : picture_text_rows(png)) {
        const size_t at = row.find(label + " ");
        if (at == std::string::npos || at < 40) continue;
        std::istringstream words(row.substr(at + label.size()));
        std::string value;
        words >> value;
        return value;
    }
    return "";
}

std::string number_text(double value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The sample folder as ./run makes it: krn-sample's data with the programs and the message files linked in.
struct TourFolder {
    TempFolder folder;
    std::string data = folder.path() + "/sample";
    TourFolder() {
        const ProgramRun made = run_with_keys(folder.path(), built_program("krn-sample"),
                                              {"sample", "--date", "2026-06-12"}, "", {}, clock_time);
        EXPECT_EQ(made.status, 0) << made.errors;
        for (const char* p : programs) fs::create_symlink(built_program(p), data + "/" + p + ".EXE");
        for (const auto& entry : fs::directory_iterator(fs::path(built_program("KRN")).parent_path())) {
            const std::string name = entry.path().filename().string(), ext = entry.path().extension().string();
            if ((ext == ".MSG" || ext == ".VAZ") && name != "KRNDEMO.MSG")
                fs::create_symlink(entry.path(), data + "/" + name);
        }
    }
    std::string read(const std::string& name) const { return file_text(data + "/" + name); }
    std::vector<fs::path> printouts(const char* extension) const {
        auto files = kept_printouts(data, extension);
        std::sort(files.begin(), files.end());
        return files;
    }
};

// The text of a PDF as an independent reader sees it; empty when pdftotext is not installed.
std::string pdf_text(const fs::path& pdf) {
    std::string text;
    if (FILE* p = popen(("pdftotext -q '" + pdf.string() + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        while (size_t n = std::fread(buf, 1, sizeof buf, p)) text.append(buf, n);
        pclose(p);
    }
    return text;
}

}  // namespace

TEST(Tour, EveryFunctionOfTheMenuDoesItsJobOnTheSampleAndComesBack) {
    TourFolder f;
    // The option data files of the underlyings the sample's accounts hold options on, which have position lists,
    // and of one that has none.
    const char* const held[] = {"OPTION/DO_CLQ.DAT", "OPTION/DO_QVQ.DAT", "OPTION/DO_SPX.DAT"};
    std::vector<std::string> held_before;
    for (const char* name : held) held_before.push_back(f.read(name));
    const std::string other_before = f.read("OPTION/DO_GLQ.DAT");
    ASSERT_FALSE(fs::exists(f.data + "/OPTION/GLMROPT.DAT"));
    fs::remove(f.data + "/TICK/ACCESS.DAT");
    const ProgramRun run = run_with_keys(f.data, f.data + "/KRN.EXE", {}, tour_keys, {}, clock_time);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");  // no program of the chain complained, nor a sanitizer

    // Each way back ends on the menu exactly as it first stood: nothing of the function's screen is left over.
    const std::string menu = f.read("menu.txt");
    ASSERT_TRUE(contains(menu, "Ticker chart screen")) << menu;
    ASSERT_TRUE(contains(menu, "Communications settings")) << menu;
    for (int entry = 1; entry <= 18; ++entry) {
        char name[32];
        std::snprintf(name, sizeof name, "back-%02d.txt", entry);
        EXPECT_EQ(f.read(name), menu) << name;
        // The picture too, every pixel, against the menu as it stood when the function was chosen: the colours of
        // the text screen do not depend on what ran before.
        char before[32];
        std::snprintf(name, sizeof name, "back-%02d.png", entry);
        std::snprintf(before, sizeof before, "before-%02d.png", entry);
        EXPECT_FALSE(f.read(before).empty()) << before;
        EXPECT_TRUE(f.read(name) == f.read(before)) << name;
    }

    // The chart screens show the newest bar of the file in their value columns.
    const Bar arvb = newest_bar(f.read("TICK/ARVB.DTA"));
    EXPECT_EQ(shown_value(f.data + "/chart.png", "Close"), number_text(arvb.close, "%.0f"));
    EXPECT_EQ(shown_value(f.data + "/chart.png", "High"), number_text(arvb.high, "%.0f"));
    EXPECT_EQ(shown_value(f.data + "/chart.png", "Low"), number_text(arvb.low, "%.0f"));
    const Bar dow = newest_bar(f.read("TICK/INDU.DTA"));
    EXPECT_EQ(shown_value(f.data + "/market.png", "Close"), number_text(dow.close, "%.2f"));
    EXPECT_EQ(shown_value(f.data + "/market.png", "Open"), number_text(dow.open, "%.2f"));

    // The Zuzeza index chart draws the Dow beside its own rows, which stand at nothing until the update has made their
    // file: two years of days up to the market date (2026-06-12 is day 16965 counting 1980-01-01 as day 1, and two
    // years back is 16235).
    EXPECT_EQ(shown_value(f.data + "/zuzeza.png", "Close"), number_text(dow.close, "%.2f"));
    EXPECT_EQ(shown_value(f.data + "/zuzeza.png", "Index"), "0.00");
    const std::string index = shown_value(f.data + "/zuzeza-updated.png", "Index");
    EXPECT_TRUE(!index.empty() && index != "0.00") << index;
    const std::string access = f.read("TICK/ACCESS.DAT");
    ASSERT_GT(access.size(), 1024u);
    auto word = [&](size_t at) { return static_cast<uint8_t>(access[at]) | static_cast<uint8_t>(access[at + 1]) << 8; };
    EXPECT_EQ(word(0), 16235);
    EXPECT_EQ(word(2), 16965);

    // Ten printouts, in the order of the menu: five ticker charts, the market chart, three reports and the bundle.
    const auto prn = f.printouts(".prn");
    ASSERT_EQ(prn.size(), 10u) << run.errors;
    EXPECT_EQ(f.printouts(".pdf").size(), 10u);
    std::vector<std::string> printed;
    for (const auto& p : prn) printed.push_back(file_text(p));
    const struct {
        size_t printout;
        const char* text;
    } printed_texts[] = {
        {0, "ARVB"},
        {1, "ARVB"},
        {1, "FINL"},
        {3, "QVTR"},
        {3, "PYRN"},
        {4, "ARVB"},  // tagged on the chart screen
        {6, "Didedi Dovavor Portfolio"},
        {7, "Stop Loss Report"},
        {8, "Ownership Report"},
        {9, "Didedi Dovavor Portfolio"},
    };
    for (const auto& c : printed_texts)
        EXPECT_TRUE(contains(printed[c.printout], c.text)) << c.printout << " " << c.text;
    // The tag list chart prints every tagged symbol.
    std::istringstream tags(f.read("TICK/TAGLIST.LST"));
    for (std::string tag; std::getline(tags, tag);) {
        if (!tag.empty() && tag.back() == '\r') tag.pop_back();
        if (!tag.empty()) {
            EXPECT_TRUE(contains(printed[4], tag)) << tag;
        }
    }
    const std::string single = pdf_text(f.printouts(".pdf")[0]);
    if (!single.empty()) {
        EXPECT_TRUE(contains(single, "ZEQ TICKER CHART-Arvel Bancorp")) << single;
    }
    // The group chart prints each member that the group's file lists, eight bytes a name from offset 90.
    const std::string finl = f.read("GROUP/FINL.IDD");
    int members = 0;
    for (size_t at = 90; at + 8 <= 490 && finl[at]; at += 8, ++members) {
        const std::string member = finl.substr(at, finl.find('\0', at) - at);
        EXPECT_TRUE(contains(printed[2], member)) << member;
    }
    EXPECT_GT(members, 1);
    const std::string market = pdf_text(f.printouts(".pdf")[5]);
    if (!market.empty()) {
        EXPECT_TRUE(contains(market, "MARKET CHART-Dow Jones Industrials")) << market;
    }

    // The Portfolio Status report: 300 shares at 35.25 cost 10575.00.
    const char qvtr_line[] = "07/30/25  L  QVTR     300   35.25        10575.00";
    const std::string status = f.read("status.txt");
    EXPECT_TRUE(contains(status, std::string(" Didedi Dovavor Portfolio for ") + market_date + " ")) << status;
    EXPECT_TRUE(contains(status, qvtr_line)) << status;
    EXPECT_TRUE(contains(printed[6], qvtr_line));
    EXPECT_TRUE(contains(f.read("stop.txt"), std::string(" Stop Loss Report for ") + market_date + " "));
    const std::string owner = f.read("owner.txt");
    EXPECT_TRUE(contains(owner, "SYMBOL - QVTR")) << owner;
    EXPECT_TRUE(contains(owner, "QVTR           GROW       Growth Account")) << owner;
    // The bundle holds the Portfolio Status report only.
    EXPECT_EQ(f.read("REPORT/REPORT.CTR"), "NNNNNNNNNNYNNNNNNNNN\r\n");
    EXPECT_FALSE(contains(printed[9], "Stop Loss Report"));

    // Find Option Data lists the five trading days of the week; the check mode then keeps just that week, each
    // day's 30 options in two blocks behind the header.
    const std::string options = f.read("options.txt");
    for (const char* day : {"06/08/26", "06/09/26", "06/10/26", "06/11/26", "06/12/26"})
        EXPECT_TRUE(contains(options, std::string(day) + "    │ Data for 30 options exists")) << day << "\n" << options;
    EXPECT_EQ(f.read("OPTION/DO_ARQ.DAT").size(), 512u * (1 + 5 * 2));
    EXPECT_EQ(f.read("OPTION/VOLDATE.DAT"), "06/16/26");  // the clock's market day
    // The batch check rebuilt the files of the underlyings with a position list, and only those.
    for (size_t i = 0; i < std::size(held); ++i) {
        EXPECT_NE(f.read(held[i]), held_before[i]) << held[i];
        EXPECT_EQ(f.read(held[i]).size() % 512, 0u) << held[i];
    }
    EXPECT_EQ(f.read("OPTION/DO_GLQ.DAT"), other_before);

    // The communications settings keep the new opening time beside the closing time, readable by the owner only.
    const std::string comm = f.read("KRNCOMM.IDX");
    ASSERT_EQ(comm.size(), 512u);
    EXPECT_EQ(comm.substr(34, 10), "09:4516:00");
    struct stat st {};
    ASSERT_EQ(stat((f.data + "/KRNCOMM.IDX").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}
