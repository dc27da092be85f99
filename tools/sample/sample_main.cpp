// The command of krn-sample: checks the arguments and the folder, then builds the made-up market and writes it.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/dates/calendar.h"
#include "platform/dos/path.h"
#include "tools/sample/sample.h"

namespace fs = std::filesystem;

namespace {

// The weekly report tables look back 240 * 5 = 1200 bars, nearly five years of trading. A shorter
// history would make them measure from the first bar.
constexpr int history_years = 9;
constexpr int default_tickers = 40;
constexpr int most_tickers = 5000;

struct SampleArgs {
    // Empty until a folder is given, which parse_args tests at its end.
    std::string folder;
    int tickers = default_tickers;
    int year = 0, month = 0, day = 0;  // no date: today's market date
};

void usage() {
    std::fprintf(stderr, "usage: krn-sample FOLDER [--tickers N] [--date YYYY-MM-DD]\n");
}

// Fills the date in args only when the whole text is valid; on failure args stays as it was.
bool parse_date(const char* text, SampleArgs& args) {
    int y, m, d;
    char end;
    // The extra %c catches trailing text: "2024-05-17x" converts four items instead of three and
    // is refused.
    if (std::sscanf(text, "%4d-%2d-%2d%c", &y, &m, &d, &end) != 3) return false;
    // Day numbers count from 1980 in sixteen bits.
    if (y < 1990 || y > 2060 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    // A day the month does not have (February 30) is a typing slip, not the next month's day.
    int dd, mm, yy;
    // Converts to a day number and back; a date that does not exist, such as 2023-02-30, passes
    // the range test above but comes back different.
    cal_day_to_dmy(cal_dmy_to_day(d, m, y), dd, mm, yy);
    if (dd != d || mm != m || yy != y) return false;
    args.year = y, args.month = m, args.day = d;
    return true;
}

bool parse_args(int argc, char** argv, SampleArgs& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last without its value fails this test, reaches the final else and is
        // refused.
        if (a == "--tickers" && i + 1 < argc) {
            char* end;
            const long n = std::strtol(argv[++i], &end, 10);
            // *end refuses "12x", and an empty value reads as 0 and fails the lower limit.
            if (*end || n < 1 || n > most_tickers) return false;
            args.tickers = static_cast<int>(n);
        } else if (a == "--date" && i + 1 < argc) {
            if (!parse_date(argv[++i], args)) return false;
        } else if (!a.empty() && a[0] != '-' && args.folder.empty()) {
            // Taken once: a second plain argument is refused because the folder is no longer
            // empty.
            args.folder = a;
        } else {
            return false;
        }
    }
    return !args.folder.empty();
}

// Names are compared in upper case, so a settings page in any letter case is found. A folder that
// does not exist yet yields no entries and counts as having none.
bool has_settings_page(const fs::path& folder) {
    std::error_code e;
    for (const auto& entry : fs::directory_iterator(folder, e)) {
        std::string name = entry.path().filename().string();
        // toupper is undefined for negative values, which a plain char may hold, hence the cast.
        for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (name == "ZEQPARMS.IDX") return true;
    }
    return false;
}

// Makes the folder with its data folders and the current folder, which the programs take as the root.
bool enter_folder(const fs::path& folder) {
    std::error_code e;
    // An existing folder is no error here, so an empty one made beforehand is accepted.
    fs::create_directories(folder, e);
    if (e) return false;
    for (const char* name : sample_folders) {
        fs::create_directories(folder / name, e);
        if (e) return false;
    }
    // The writers use relative names such as REPORT/KRNGRPT.DBF, which resolve inside the sample
    // folder only after this.
    fs::current_path(folder, e);
    return !e;
}

DayNumber market_date_of(const SampleArgs& args) {
    if (!args.year) return cal_market_date();
    // A weekend date moves back day by day until its weekday number is 4 or less, so a 6 takes two
    // steps.
    DayNumber day = cal_dmy_to_day(args.day, args.month, args.year);
    while (cal_weekday(day) > 4) --day;
    return day;
}

// Stops at the first writer that fails. sample_write_portfolio takes the world without const, so
// it may change what the writers after it see. The access index stays last because it reads the
// written files.
int write_world(SampleWorld& world) {
    if (sample_write_settings(world)) return 1;
    if (sample_write_price_files(world)) return 1;
    if (sample_write_lists(world)) return 1;
    if (sample_write_market_breadth(world)) return 1;
    if (sample_write_option_files(world)) return 1;
    if (sample_write_portfolio(world)) return 1;
    if (sample_write_option_positions(world)) return 1;
    if (sample_write_chart_parameters()) return 1;
    if (sample_write_market_parameters()) return 1;
    if (sample_write_report_tables(world)) return 1;
    if (sample_write_tag_list(world)) return 1;
    return sample_write_access_index(world);
}

}  // namespace

int sample_main(int argc, char** argv) {
    SampleArgs args;
    if (!parse_args(argc, argv, args)) {
        usage();
        return 1;
    }
    // Made absolute before enter_folder changes the current folder, after which a relative name
    // would mean another place.
    const fs::path folder = fs::absolute(args.folder);
    // Tested before anything is created, so a folder already in use is left as it was.
    if (has_settings_page(folder)) {
        std::fprintf(stderr, "krn-sample: %s already has a settings page (ZEQPARMS.IDX); nothing was written.\n",
                     args.folder.c_str());
        return 1;
    }
    if (!enter_folder(folder)) {
        std::fprintf(stderr, "krn-sample: cannot make the folder %s.\n", args.folder.c_str());
        return 1;
    }
    std::error_code e;
    // Needs the folder to exist and be current. If the root cannot be compared, equivalent returns
    // false and the run stops before any data file is written.
    if (!fs::equivalent(fs::path(dos_root()), fs::current_path(), e)) {
        std::fprintf(stderr, "krn-sample: KRN_ROOT names another folder than %s.\n", args.folder.c_str());
        return 1;
    }
    SampleWorld world;
    // The market date comes first, as the trading days end on it. The market's moves then drive
    // the tickers, and groups are built from the tickers as their members.
    world.market_date = market_date_of(args);
    sample_trading_days(world, history_years);
    std::vector<double> market_moves;
    sample_market(world, market_moves);
    sample_tickers(world, args.tickers, market_moves);
    sample_groups(world);
    sample_options(world);
    sample_accounts(world);
    // Files written before the failure stay in the folder; nothing here removes them.
    if (write_world(world)) {
        std::fprintf(stderr, "krn-sample: the folder %s could not be written whole.\n", args.folder.c_str());
        return 1;
    }
    std::printf("%s: %zu tickers, 3 indexes, %zu groups and sectors, %zu accounts, market date %s\n",
                args.folder.c_str(), world.tickers.size(), world.groups.size(), world.accounts.size(),
                date_to_text(world.market_date));
    return 0;
}
