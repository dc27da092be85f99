// The first page and the last page (Ctrl-End) of reports over a table of 10,000 tickers, beside the floor of
// the bare reads they need: the page's records, and one walk through the order to its end.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/settings/settings.h"
#include "modules/chartscreen/reports/report_run.h"
#include "platform/dbase/dbase.h"

namespace {

constexpr int rows = 10000;

// Advances the caller's state, which wraps at 32 bits, and returns its upper 24 bits, 0 to
// 16777215. The lowest eight are dropped because they repeat after short cycles.
uint32_t next_random(uint32_t& state) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) & 0xFFFFFF;
}

DbFieldSpec spec(const char* name, char type, int width, int decimals = 0) {
    // The zeroed struct leaves no stray bytes behind the name, and snprintf cuts a name that is
    // too long instead of overrunning the field.
    DbFieldSpec f{};
    std::snprintf(f.name, sizeof f.name, "%s", name);
    f.type = type;
    f.width = static_cast<int16_t>(width);
    f.decimals = static_cast<int16_t>(decimals);
    return f;
}

// The report folder, made once: the daily tables with the fields of the Action List, the Weighted Action List,
// the Signal Review and the Crossover, and their indexes.
struct Folder {
    std::string path;
    Folder() {
        char name[] = "/tmp/krn-reports-bench-XXXXXX";
        // mkdtemp writes the chosen name into its argument, which is why name is a writable array
        // and not a literal. After the chdir the bare file names below, and those the benchmarks
        // open later, resolve inside this folder.
        path = mkdtemp(name);
        if (chdir(path.c_str()) != 0) std::abort();
        parm_set_defaults();
        // This has to follow parm_set_defaults, which sets up the settings as a whole.
        settings.report_path[0] = 0;
        dbf_start(DbRoom{}, DbHooks{});
        std::vector<DbFieldSpec> summary{spec("RPT_DATE", 'D', 8), spec("WAL_UP", 'N', 5), spec("WAL_DN", 'N', 5),
                                         spec("WAL_TOT", 'N', 5)};
        dbf_create("DCKRNRPT.DBF", summary);
        // A created table has no record yet, so a blank one is appended before its fields can be
        // replaced.
        dbf_append_blank();
        dbf_replace_text(dbf_field_ref("RPT_DATE"), "19921231");
        dbf_close_all();
        std::vector<DbFieldSpec> fields{
            spec("TICKER", 'C', 8), spec("NAME", 'C', 36),      spec("OPTION", 'C', 1),  spec("GROUP", 'C', 5),
            spec("PRICE", 'C', 9),  spec("AL_SIG", 'C', 4),     spec("AL_ER", 'C', 3),   spec("WAL_SIG", 'C', 4),
            spec("WAL_ER", 'C', 3), spec("WAL_WT", 'N', 11, 4), spec("WAL_PWT", 'C', 6), spec("WAL_RANK", 'C', 4),
            spec("STAR", 'C', 1),   spec("TS", 'N', 11, 5),     spec("DTS", 'N', 11, 5), spec("WT_RSR", 'C', 5),
            spec("WT_MAC", 'C', 5), spec("WT_DMI", 'C', 5),     spec("WT_PVI", 'C', 5),  spec("WT_VA", 'C', 5),
            spec("MV_ST", 'C', 1),  spec("MV_IT", 'C', 1),      spec("MV_LT", 'C', 1)};
        dbf_create("DKRNRPT.DBF", fields);
        uint32_t state = 7;
        for (int i = 0; i < rows; ++i) {
            char text[40];
            dbf_append_blank();
            // The zero padding makes text order equal number order: T00009 sorts before T00010.
            std::snprintf(text, sizeof text, "T%05d", i);
            dbf_replace_text(dbf_field_ref("TICKER"), text);
            dbf_replace_text(dbf_field_ref("NAME"), std::string("NAME OF ") + text);
            std::snprintf(text, sizeof text, "%8.2f", (next_random(state) % 100000) / 100.0);
            dbf_replace_text(dbf_field_ref("PRICE"), text);
            // One draw from 0 to 99 feeds both ratings, the weight and the rank, so they agree: 85
            // gives " 85", 8.5 and rank "1915".
            const int er = static_cast<int>(next_random(state) % 100);
            std::snprintf(text, sizeof text, "%3d", er);
            dbf_replace_text(dbf_field_ref("AL_ER"), text);
            dbf_replace_text(dbf_field_ref("WAL_ER"), text);
            dbf_replace_double(dbf_field_ref("WAL_WT"), er / 10.0);
            // Ranks run from 1901 to 2000, all four digits, so they sort correctly as text and the
            // highest rating comes first. With 10,000 rows on at most 100 ranks, many tickers
            // share a key.
            std::snprintf(text, sizeof text, "%04d", 2000 - er);
            dbf_replace_text(dbf_field_ref("WAL_RANK"), text);
            // The cast comes before the subtraction: an unsigned 30 minus 100 would wrap to a huge
            // number, while the double gives -70.
            dbf_replace_double(dbf_field_ref("TS"), static_cast<double>(next_random(state) % 200) - 100);
            for (const char* mv : {"MV_ST", "MV_IT", "MV_LT"})
                dbf_replace_text(dbf_field_ref(mv), next_random(state) % 3 == 0 ? "X" : " ");
        }
        // The indexes are created once the rows are in, so they are built over the full table. In
        // the last three the flag leads the key, which gathers the marked tickers together and
        // keeps them in ticker order.
        ndx_create("DKRNRPT6.NDX", "WAL_RANK", 0);
        ndx_create("DKRNRPTA.NDX", "MV_ST+TICKER", 0);
        ndx_create("DKRNRPTB.NDX", "MV_IT+TICKER", 0);
        ndx_create("DKRNRPTC.NDX", "MV_LT+TICKER", 0);
        dbf_close_all();
        // The engine is shut down here, so the benchmarks start from closed files.
        dbf_end();
    }
};

// The static is built on the first call and then kept, so the tables are written once for all
// benchmarks. Callers do this ahead of their timing loop.
Folder& folder() {
    static Folder f;
    return f;
}

// Starts from an empty run, since the same variable could hold an earlier report, and fills in the
// description, index and page size before the table is opened with them. A failed open aborts, so
// an error is not timed as a fast page.
void open_report(ReportRun& run, int index) {
    run = ReportRun{};
    run.desc = &rpt_report_desc(index);
    run.index = index;
    run.variant = 0;
    run.page_size = run.desc->page_large;
    if (rpt_table_open(run, nullptr) != 0) std::abort();
}

void first_page(benchmark::State& state) {
    folder();
    const int index = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The run is opened and closed within one pass, so both are part of the time and no table
        // stays open for the next.
        ReportRun run;
        open_report(run, index);
        benchmark::DoNotOptimize(run.lines.size());
        rpt_table_close(run);
    }
}
// 4 Action List (record order), 5 Weighted Action List (an index), 2 Crossover (sections).
BENCHMARK(first_page)->Arg(4)->Arg(5)->Arg(2)->Unit(benchmark::kMillisecond);

void ctrl_end(benchmark::State& state) {
    folder();
    const int index = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ReportRun run;
        open_report(run, index);
        // The jump starts from a freshly opened report, so this figure includes the opening that
        // first_page measures; the difference between the two is the cost of reaching the end.
        rpt_table_last(run);
        benchmark::DoNotOptimize(run.lines.size());
        rpt_table_close(run);
    }
}
BENCHMARK(ctrl_end)->Arg(4)->Arg(5)->Arg(2)->Unit(benchmark::kMillisecond);

// The floor: opening the table and its index and reading one page of records, then one walk to the end.
void floor_page(benchmark::State& state) {
    folder();
    for (auto _ : state) {
        dbf_start(DbRoom{}, DbHooks{});
        dbf_open("DKRNRPT.DBF");
        const DbFieldRef ticker = dbf_field_ref("TICKER");
        ndx_open("DKRNRPT6");
        // Going to the top after the index is open starts the reading at the first record in rank
        // order and not at record 1.
        dbf_top();
        for (int k = 0; k < 17; ++k, dbf_skip(1)) benchmark::DoNotOptimize(dbf_field_text(ticker));
        dbf_close_all();
        dbf_end();
    }
}
BENCHMARK(floor_page)->Unit(benchmark::kMillisecond);

void floor_walk(benchmark::State& state) {
    folder();
    for (auto _ : state) {
        dbf_start(DbRoom{}, DbHooks{});
        dbf_open("DKRNRPT.DBF");
        // The field is looked up by name once, before the walk, so the lookup is not repeated for
        // 10,000 records.
        const DbFieldRef er = dbf_field_ref("WAL_ER");
        ndx_open("DKRNRPT6");
        dbf_top();
        // The end is tested before a record is read, so the walk stops after the last one without
        // reading past it.
        while (!dbf_eof()) {
            benchmark::DoNotOptimize(dbf_field_text(er));
            dbf_skip(1);
        }
        dbf_close_all();
        dbf_end();
    }
}
BENCHMARK(floor_walk)->Unit(benchmark::kMillisecond);

}  // namespace
