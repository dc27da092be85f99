// Building the portfolio report database with its five indexes from 100 accounts, beside the floor of the bare
// reads and writes the job needs: every position read through its account's keyed file, and the rows' bytes
// written to one file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "common/records/records.h"
#include "common/reports/reports.h"
#include "common/settings/settings.h"
#include "data/keyed/isam.h"
#include "data/lists/list_records.h"
#include "data/portfolio/portfolio.h"
#include "modules/pftreports/pftreports.h"
#include "platform/dbase/dbase.h"
#include "platform/dos/files.h"
#include "platform/pc/machine.h"

namespace pr = position_record;

namespace {

// Times report generation against the plain file work beneath it, on data made by
// portfolio_folder(). prepare() sets the shared settings once, with paths relative to the current
// folder; portfolio_folder() enters the folder of the wanted size, which points those same paths
// at its files. Both calls come before the timed loop. Slot 0 holds the account list while slot 1
// holds one account at a time.
constexpr int accounts = 100;
constexpr int row_bytes = 120;  // a transaction row with its deletion flag

// A folder of its own for each size: 100 accounts with n positions spread over them.
std::string portfolio_folder(int n) {
    // Built on the full path from bench_folder(), so it does not matter that an earlier size left
    // its own folder current.
    std::string folder = bench_folder() + "/P" + std::to_string(n);
    std::filesystem::create_directories(folder + "/PFT");
    std::filesystem::create_directories(folder + "/RPT");
    if (chdir(folder.c_str()) != 0) std::abort();
    char list[60] = "PFT\\ACCLIST";
    isam_execute(0, 0, 'O', list, 0, nullptr, nullptr, nullptr, 128);
    // Seeded with n, so building a size again gives the same tickers and costs.
    uint32_t state = static_cast<uint32_t>(n);
    for (int a = 0; a < accounts; ++a) {
        ListFields f(account_list);
        std::snprintf(f[1], 6, "A%04d", a);
        std::strcpy(f[2], "OWNER");
        std::strcpy(f[3], "BROKER");
        char key[60];
        std::strcpy(key, f[1]);
        list_execute(0, account_list, 'S', key, f);
        char name[60];
        // Joins PFT and the code stored in the list above: A0007 goes with PFTA0007. The two
        // formats have to change together.
        std::snprintf(name, sizeof name, "PFT\\PFTA%04d", a);
        isam_execute(1, 0, 'O', name, 0, nullptr, nullptr, nullptr, 108);
        // n counts the positions of all accounts together: 2500 gives 25 to each. A remainder
        // would be dropped, so sizes should be multiples of 100.
        for (int p = 0; p < n / accounts; ++p) {
            char record[pr::buffer_size] = {};
            state = state * 1103515245u + 12345u;
            record[pr::kind] = 'B';
            record[pr::issue] = 'S';
            record[pr::stop_type] = 'F';
            std::snprintf(record + pr::ticker, 9, "T%05u", (state >> 8) % 50000);
            rec_put_int16(record, pr::opened, 4389);
            rec_put_int16(record, pr::valued, 4392);
            rec_put_int16(record, pr::quantity, 100);
            set_position_double(record, pr::cost, (state >> 12) % 100000 / 10.0);
            std::strcpy(record + pr::action, p % 3 ? "H " : "S ");
            char position_key[60];
            // Zero padding keeps text order equal to number order, up to 9999 positions an
            // account.
            std::snprintf(position_key, sizeof position_key, "%04d ", p + 1);
            pft_store_position(1, position_key, record);
        }
        pft_close_account(1);
    }
    isam_execute(0, 0, 'C', list, 0, nullptr, nullptr, nullptr, 128);
    return folder;
}

void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    pc_use_private_machine();
    // Defaults come first, or they would replace the paths and the date set below.
    parm_set_defaults();
    std::strcpy(settings.pftmgr_path, "PFT\\");
    std::strcpy(settings.report_path, "RPT\\");
    settings.market_date = 4393;
    dbf_start(DbRoom{}, DbHooks{db_error_hook, db_alloc, db_free});
}

void BM_GenerateReports(benchmark::State& state) {
    prepare();
    const std::string folder = portfolio_folder(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (pft_generate_reports(849) != 0) state.SkipWithError("generation failed");
    // The fit to n log n uses the total of positions, over the four sizes registered below.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GenerateReports)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// The floor: the positions read and the rows' bytes written, nothing more.
void BM_BareReadsAndWrites(benchmark::State& state) {
    prepare();
    const std::string folder = portfolio_folder(static_cast<int>(state.range(0)));
    // One row a position: 10,000 positions make 1,200,000 bytes, written in a single call.
    std::vector<char> rows(static_cast<size_t>(state.range(0)) * row_bytes, ' ');
    for (auto _ : state) {
        for (int a = 0; a < accounts; ++a) {
            char name[60];
            std::snprintf(name, sizeof name, "PFT\\PFTA%04d", a);
            isam_execute(1, 0, 'O', name, 0, nullptr, nullptr, nullptr, 108);
            char key[60] = {}, record[pr::buffer_size];
            // The key buffer filled by one call is handed to the next, and the walk ends at the
            // first result that is not positive.
            for (int found = pft_first_position(1, key, record); found > 0; found = pft_next_position(1, key, record))
                benchmark::DoNotOptimize(record[0]);
            pft_close_account(1);
        }
        const int handle = dos_create_file("RPT\\FLOOR.DAT");
        dos_write(handle, rows.data(), static_cast<int>(rows.size()));
        dos_close(handle);
    }
}
BENCHMARK(BM_BareReadsAndWrites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
