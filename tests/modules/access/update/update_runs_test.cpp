/*
 * Runs the whole index update over a generated sample folder and compares the files that result.
 * The sample is built once per suite and copied afresh for each test, which then starts without an
 * access file. The tests drive acc_update directly or through the command, take the finished file
 * away so that the next run begins from nothing, and look up day records through acc_record_spot.
 * Together they check that stopping, continuing and direction do not change the counted days, and
 * that bad arguments or a missing ticker list leave no file behind.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/dates/calendar.h"
#include "common/settings/settings.h"
#include "data/lists/list_records.h"
#include "modules/access/update/access_file.h"
#include "modules/access/update/access_update.h"
#include "platform/dos/files.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/screen_dump.h"
#include "platform/pc/script.h"
#include "tests/support/harness.h"
#include "tests/support/programs.h"
#include "tests/support/screens_at_waits.h"

namespace {

// A sample folder of six tickers, made once for all the runs.
struct SampleRuns : ::testing::Test {
    static inline std::string data;
    TempFolder folder;
    TestMachine machine{"2026-06-16T18:00:00"};
    DayNumber market = 0, start = 0, end = 0;

    static void SetUpTestSuite() {
        // A function-local static keeps the folder in place until the program ends, since the
        // later tests copy from it.
        static TempFolder made;
        const auto run = run_with_keys(made.path(), built_program("krn-sample"), {"data", "--tickers", "6"}, "", {},
                                       "2026-06-16T18:00:00");
        ASSERT_EQ(run.status, 0) << run.errors;
        data = made.path() + "/data";
    }

    void SetUp() override {
        std::filesystem::copy(data, folder.path(), std::filesystem::copy_options::recursive);
        parm_set_defaults();
        ASSERT_EQ(parm_sync(0), 0);
        market = settings.market_date;
        // The sample comes with its index filled; these runs start from no file.
        dos_delete(access_path());
        // The last day a Saturday, so no pass ends on it; about 300 trading days, three passes either way.
        end = static_cast<DayNumber>(market - 40);
        while (cal_weekday(end) != 5) --end;
        start = static_cast<DayNumber>(end - 420);
        // The record caches outlive a test and would otherwise answer with days of the previous
        // test's file.
        acc_read_day(0, 0, 0, nullptr);
        acc_write_day(0, 0, 0, nullptr);
    }

    std::string access_path() const {
        char path[80];
        acc_file_path(path, sizeof path);
        return path;
    }
    // Gives an empty string for a missing or empty file, so callers check the size before reading
    // header words.
    std::string read_file() const {
        const std::string path = access_path();
        const int32_t size = dos_file_size(path);
        if (size <= 0) return {};
        std::string bytes(static_cast<size_t>(size), '\0');
        const int h = dos_open_file(path, dos_open::read_only | dos_open::binary);
        EXPECT_EQ(dos_read(h, bytes.data(), size), size);
        dos_close(h);
        return bytes;
    }
    void write_file(const std::string& bytes) const {
        const int h = dos_create_file(access_path());
        EXPECT_EQ(dos_write(h, bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
        dos_close(h);
    }
    // Removing the file matters: the next run would otherwise merge into the old header and
    // records, and the comparison would prove nothing.
    std::string take_file() {
        std::string bytes = read_file();
        dos_delete(access_path());
        return bytes;
    }
    // Counts the ticker list by walking it from the first record to the last; a result of 0 or
    // less ends the walk. The list is closed again so that the update can open it itself.
    int list_records() {
        char key[60];
        std::snprintf(key, sizeof key, "%sTICLIST", settings.ticker_path);
        ListFields fields(ticker_list);
        EXPECT_EQ(list_execute(0, ticker_list, 'O', key, fields, 16), 0);
        int n = 0;
        key[0] = 0;
        for (int r = list_execute(0, ticker_list, 'F', key, fields, 16); r > 0;
             r = list_execute(0, ticker_list, 'N', key, fields, 16))
            ++n;
        char none[60] = {};
        list_execute(0, ticker_list, 'C', none, fields, 16);
        return n;
    }
    // Direction 0 works forward from the first day and 1 backward from the last.
    int run(int direction, DayNumber from, DayNumber to) {
        return acc_update(direction, market, from, to, 0, 12, 46, 14, 46, 2);
    }
};

// Returns the 25 bytes of a day, zeros when the file ends before the record does, and an empty
// string for a day that has no place. Blocks count from 1, so block 2, offset 25 is byte 512 + 25
// = 537.
std::string record_of(const std::string& file, DayNumber day) {
    AccessSpot spot;
    if (!acc_record_spot(day, spot)) return {};
    const size_t at = (spot.block - 1) * 512 + spot.offset;
    return at + 25 <= file.size() ? file.substr(at, 25) : std::string(25, '\0');
}
// Needs a record of at least two bytes, that is, a day that acc_record_spot accepts.
int stocks_of(const std::string& record) {
    return static_cast<uint8_t>(record[0]) | static_cast<uint8_t>(record[1]) << 8;
}
int header_word(const std::string& file, int at) {
    return static_cast<int16_t>(static_cast<uint8_t>(file[at]) | static_cast<uint8_t>(file[at + 1]) << 8);
}

TEST_F(SampleRuns, UnbrokenStoppedAndBackwardRunsAgreeOnEveryTradingDay) {
    ASSERT_EQ(run(0, start, end), 0);
    const std::string unbroken = take_file();

    // Esc during the second pass, confirmed: the first pass stays, and a run from the day after continues.
    const int records = list_records();
    // The count follows the length of the list, so Esc arrives after the first walk through the
    // tickers, however many the sample holds.
    const std::string script = folder.path() + "/stop.keys";
    std::ofstream(script) << "busy " << records + 3 << " Esc\n";
    pc_script_start(script);
    // The answer to the question, given as the screen shows it.
    std::string asked;
    // The question is expected once: its screen is kept and Y is given. Another wait throws
    // instead of hanging, and since this source stays in place, the continued and backward runs
    // must finish without asking anything.
    pc_set_input_source([&](bool) {
        if (!asked.empty()) throw InputExhausted{};
        asked = pc_text_screen();
        pc_push_key(0x1559);  // Y
        return true;
    });
    // A confirmed stop is a normal end and returns 0; how far the run came is told by the header
    // alone.
    ASSERT_EQ(run(0, start, end), 0);
    for (const char* line : {"Updating the Zuzeza Index can be a very lengthy process.", "you may press ESCape.",
                             "You have pressed ESCape.", "Are you sure that you wish to stop processing?",
                             "You may begin updating again at a later time without losing information."})
        EXPECT_NE(asked.find(line), std::string::npos) << line << "\n" << asked;
    // The warning is cleared when the run ends.
    EXPECT_EQ(machine.row(4), "");
    const std::string stopped = take_file();
    ASSERT_GE(stopped.size(), 512u);
    // The last day must lie strictly inside the range: past start because the first pass was
    // saved, before end because the second was given up.
    const DayNumber stopped_last = static_cast<DayNumber>(header_word(stopped, 2));
    ASSERT_GT(stopped_last, start);
    ASSERT_LT(stopped_last, end);
    write_file(stopped);
    // The stopped file is put back first, so this run adds to its records and widens its header.
    ASSERT_EQ(run(0, static_cast<DayNumber>(stopped_last + 1), end), 0);
    const std::string continued = take_file();

    ASSERT_EQ(run(1, start, end), 0);
    const std::string backward = take_file();

    int trading_days = 0;
    for (DayNumber day = start; day <= end; ++day) {
        if (cal_weekday(day) > 4) continue;
        ++trading_days;
        const std::string a = record_of(unbroken, day), b = record_of(continued, day), c = record_of(backward, day);
        EXPECT_GT(stocks_of(a), 0) << "day " << day;
        EXPECT_EQ(stocks_of(a), stocks_of(b)) << "day " << day;
        EXPECT_EQ(stocks_of(a), stocks_of(c)) << "day " << day;
        for (int counter : {15, 16, 18, 19}) {
            // Counter c is byte 1 + c of the record, so 15 is compared at byte 16.
            EXPECT_EQ(a[1 + counter], b[1 + counter]) << "day " << day << ", counter " << counter;
            EXPECT_EQ(a[1 + counter], c[1 + counter]) << "day " << day << ", counter " << counter;
        }
    }
    EXPECT_GT(trading_days, 250);
    // Each file claims the trading days of the range it was given: both ends are Saturdays.
    for (const std::string* f : {&unbroken, &continued, &backward}) {
        // The first trading day after the Saturday start is the Monday, start + 2, and the last
        // before the Saturday end is the Friday, end - 1.
        EXPECT_EQ(header_word(*f, 0), start + 2);
        EXPECT_EQ(header_word(*f, 2), end - 1);
    }
}

TEST_F(SampleRuns, ABackwardRunEndsWhenAPassCountsNoStock) {
    // Far back before any of the sample's prices.
    const DayNumber long_ago = static_cast<DayNumber>(end - 6000);
    ASSERT_EQ(run(1, long_ago, end), 0);
    const std::string file = take_file();
    // A backward run takes the newest days first, so Friday's record is filled before the run
    // reaches days without prices, and ending early must not lose it.
    EXPECT_GT(stocks_of(record_of(file, static_cast<DayNumber>(end - 1))), 0);
}

TEST_F(SampleRuns, TheCommandRefusesABadDateAndRunsToTheMarketDate) {
    char a0[] = "KRNMOD8B", a1[] = "T", a2[] = "1569", bad[] = "20261340", good[] = "20260105";
    char late[] = "20260106", way[] = "F";
    // One array serves two refusals: with five arguments the last day is month 13, day 40; with
    // four the last day is absent.
    char* refused[] = {a0, a1, a2, good, bad};
    char* backwards[] = {a0, a1, a2, late, good};
    char* no_direction[] = {a0, a1, a2, good, late, way};
    // Each refusal says what is wrong with the arguments.
    const struct {
        ModuleArgs args;
        const char* told;
    } refusals[] = {
        {{5, refused}, "Zuzeza Index Update: 20261340 is not a date; type it as YYYYMMDD, 1980 to 2069\n"},
        {{4, refused}, "Zuzeza Index Update: type both days, the first and the last, or none\n"},
        {{5, backwards}, "Zuzeza Index Update: the first day 20260106 is after the last day 20260105\n"},
        {{6, no_direction}, "Zuzeza Index Update: F is not B; type B after the days to run backwards\n"},
    };
    for (const auto& r : refusals) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(acc_run_update_command(r.args), 1) << r.told;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), r.told);
    }
    // The arguments are checked before the update opens anything, so a refusal must not create the
    // file.
    EXPECT_FALSE(dos_file_exists(access_path()));

    DayNumber first = 0;
    ASSERT_TRUE(acc_parse_command_date(good, first));
    // The date is typed year first, while cal_dmy_to_day takes day, month, year: 20260105 is 5
    // January.
    EXPECT_EQ(first, cal_dmy_to_day(5, 1, 2026));
    char* plain[] = {a0, a1, a2, good, nullptr};
    char market_text[9];
    int d, m, y;
    cal_day_to_dmy(market, d, m, y);
    std::snprintf(market_text, sizeof market_text, "%04d%02d%02d", y, m, d);
    plain[4] = market_text;
    ASSERT_EQ(acc_run_update_command({5, plain}), 0);
    const std::string file = take_file();
    EXPECT_EQ(header_word(file, 2), market);
    EXPECT_GT(stocks_of(record_of(file, market)), 0);
    EXPECT_GT(stocks_of(record_of(file, first)), 0);

    // Without dates: from the day after the file's last day to the market date.
    DayNumber last = static_cast<DayNumber>(market - 14);
    while (cal_weekday(last) > 4) --last;
    // A header without records that claims a single day. If the run wrongly began on that day
    // instead of the one after, its stock count below would not be 0.
    std::string header(512, '\0');
    header[0] = header[2] = static_cast<char>(last & 0xff);
    header[1] = header[3] = static_cast<char>(last >> 8);
    write_file(header);
    char* bare[] = {a0, a1, a2};
    ASSERT_EQ(acc_run_update_command({3, bare}), 0);
    const std::string resumed = take_file();
    EXPECT_EQ(header_word(resumed, 0), last);
    EXPECT_EQ(header_word(resumed, 2), market);
    EXPECT_EQ(stocks_of(record_of(resumed, last)), 0);
    for (DayNumber day = static_cast<DayNumber>(last + 1); day <= market; ++day)
        if (cal_weekday(day) <= 4) {
            EXPECT_GT(stocks_of(record_of(resumed, day)), 0) << day;
        }
}

TEST_F(SampleRuns, AMissingTickerListIsShownAsAFileError) {
    // The list consists of an index and a data file, and the loss of either must be named on the
    // screen. Each is renamed away and put back, so that the second round misses just its own
    // part.
    for (const char* part : {".IDX", ".DAT"}) {
        const std::string missing = std::string(settings.ticker_path) + "TICLIST" + part;
        const std::string kept = std::string(settings.ticker_path) + "TICKEPT" + part;
        ASSERT_EQ(dos_replace_file(missing, kept), 0) << missing;
        ScreensAtWaits waits(machine, {{"Esc"}});
        EXPECT_NE(run(0, start, end), 0) << part;
        ASSERT_EQ(waits.screens.size(), 1u) << part;
        const std::string title = "FILE OPEN ERROR - " + missing;
        EXPECT_NE(waits.row(0, 8).find(title), std::string::npos) << waits.screens[0];
        EXPECT_NE(waits.row(0, 10).find("File or path name not found."), std::string::npos) << waits.screens[0];
        // The screen recorder belongs to this round, so its input source is removed before the
        // next round sets up another.
        pc_set_input_source(nullptr);
        ASSERT_EQ(dos_replace_file(kept, missing), 0);
    }
    EXPECT_FALSE(dos_file_exists(access_path()));
}

}  // namespace
