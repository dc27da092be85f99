// Seeks in indexes of several sizes and key kinds, beside the floor of the bare reads a seek needs: one page a
// level of the tree and the record.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dbase/dbase.h"
#include "platform/dos/files.h"

namespace {

// A run builds its own table and index in a fresh folder, then times one lookup an iteration.
// build() fills a Fixture with the seek texts and the tree depth it works out. BM_Seek sends those
// texts through the dBase layer, while the floor needs just the depth and the record count to make
// its raw reads. Both end the library before the Fixture goes, since its destructor deletes the
// files.
struct Fixture {
    std::string folder;
    // rmdir takes only an empty folder, so the two files go first, by full path, and the process
    // then steps out of the folder it had entered.
    ~Fixture() {
        std::remove((folder + "/T.DBF").c_str());
        std::remove((folder + "/T.NDX").c_str());
        if (chdir("/") == 0) rmdir(folder.c_str());
    }
    std::vector<std::string> keys;  // the seek texts, in a scrambled order
    int levels = 0, key_length = 0;
};

// A linear congruential step: its low bits repeat after short cycles, so the lowest eight are
// dropped and results run from 0 to 16,777,215.
uint32_t next_random(uint32_t& state) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) & 0xFFFFFF;
}

// A table of n records with an index on two character fields (13 characters) or on a number.
void build(Fixture& f, int n, bool numeric) {
    char name[] = "/tmp/krn-dbase-bench-XXXXXX";
    f.folder = mkdtemp(name);
    if (chdir(f.folder.c_str()) != 0) std::abort();
    DbFieldSpec fields[3] = {};
    // Widths 5 and 8 fit the texts exactly, such as A0042 and T0001234, so the joined index key
    // has no blanks inside and equals the seek text.
    std::strcpy(fields[0].name, "ACCOUNT"), fields[0].type = 'C', fields[0].width = 5;
    std::strcpy(fields[1].name, "TICKER"), fields[1].type = 'C', fields[1].width = 8;
    std::strcpy(fields[2].name, "VALUE"), fields[2].type = 'N', fields[2].width = 12, fields[2].decimals = 2;
    // 32-byte header, three descriptors and 0Dh: records of 26 bytes from byte 129.
    dbf_start(DbRoom{}, DbHooks{});
    dbf_create("T.DBF", fields);
    const DbFieldRef account = dbf_field_ref("ACCOUNT"), ticker = dbf_field_ref("TICKER"),
                     value = dbf_field_ref("VALUE");
    uint32_t state = static_cast<uint32_t>(n);
    for (int i = 0; i < n; ++i) {
        char a[8], t[12];
        std::snprintf(a, sizeof a, "A%04u", next_random(state) % 10000);
        std::snprintf(t, sizeof t, "T%07u", next_random(state) % 10000000);
        const double v = (next_random(state) % 10000000) / 100.0;
        dbf_append_blank();
        dbf_replace_text(account, a);
        dbf_replace_text(ticker, t);
        dbf_replace_double(value, v);
        char key[32];
        if (numeric)
            std::snprintf(key, sizeof key, "%.2f", v);
        else
            std::snprintf(key, sizeof key, "%s%s", a, t);
        f.keys.push_back(key);
    }
    ndx_create("T.NDX", numeric ? "VALUE" : "ACCOUNT+TICKER", 0);
    dbf_close_all();
    f.key_length = numeric ? 8 : 13;
    // An entry is the key and eight bytes more, rounded up to a multiple of 4: a key of 13 gives
    // 24 bytes and 21 entries a page, a key of 8 gives 16 and 31.
    const int per_page = 508 / ((f.key_length + 8 + 3) / 4 * 4);
    // Counts levels from the leaves up, taking pages as full: 1000 text keys need 48 pages, then
    // 3, then 1, so 3 levels. It adds to f.levels, so a Fixture can be built just once.
    for (int pages = (n + per_page - 1) / per_page; ++f.levels, pages > 1;) pages = (pages + per_page - 1) / per_page;
    for (size_t i = 0; i < f.keys.size(); ++i) std::swap(f.keys[i], f.keys[next_random(state) % f.keys.size()]);
}

void BM_Seek(benchmark::State& state) {
    Fixture f;
    build(f, static_cast<int>(state.range(0)), state.range(1) != 0);
    dbf_open("T.DBF");
    ndx_open("T.NDX");
    size_t i = 0;
    const long calls = dos_file_calls();
    for (auto _ : state) {
        benchmark::DoNotOptimize(dbf_seek(f.keys[i]));
        if (++i == f.keys.size()) i = 0;
    }
    state.counters["file_calls"] =
        benchmark::Counter(double(dos_file_calls() - calls), benchmark::Counter::kAvgIterations);
    state.counters["levels"] = f.levels;
    dbf_end();
}

// The same number of pages read by handle at scattered places, and one record.
void BM_Floor_PagesAndRecord(benchmark::State& state) {
    Fixture f;
    build(f, static_cast<int>(state.range(0)), state.range(1) != 0);
    dbf_end();
    const int index = dos_open_file("T.NDX", dos_open::read_only | dos_open::binary);
    const int table = dos_open_file("T.DBF", dos_open::read_only | dos_open::binary);
    const int32_t pages = dos_file_length(index) / 512, records = static_cast<int32_t>(f.keys.size());
    uint8_t buffer[512];
    uint32_t random = 7;
    const long calls = dos_file_calls();
    for (auto _ : state) {
        for (int level = 0; level < f.levels; ++level) {
            // Page 0 is the index header, so the draw runs from 1 to pages - 1.
            dos_seek(index, static_cast<int32_t>(1 + next_random(random) % (pages - 1)) * 512, SEEK_SET);
            benchmark::DoNotOptimize(dos_read(index, buffer, 512));
        }
        // A record is 26 bytes: the deletion flag and fields of 5, 8 and 12.
        dos_seek(table, 129 + static_cast<int32_t>(next_random(random) % records) * 26, SEEK_SET);
        benchmark::DoNotOptimize(dos_read(table, buffer, 26));
    }
    state.counters["file_calls"] =
        benchmark::Counter(double(dos_file_calls() - calls), benchmark::Counter::kAvgIterations);
    state.counters["levels"] = f.levels;
    dos_close(index);
    dos_close(table);
}

void sizes(benchmark::internal::Benchmark* b) {
    for (const int n : {1000, 20000, 200000})
        for (const int numeric : {0, 1}) b->Args({n, numeric});
}

}  // namespace

BENCHMARK(BM_Seek)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor_PagesAndRecord)->Apply(sizes)->Unit(benchmark::kMicrosecond);
