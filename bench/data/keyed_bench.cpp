// Looking up keys (G) and walking through them (F, N) in a keyed file of 30,000 keys of varied length, each beside
// the floor of the bare page and record reads the job needs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "common/files/files.h"
#include "data/keyed/isam.h"

namespace {

constexpr int key_count = 30000;
constexpr int record_length = 32;

struct Keyed {
    std::vector<std::string> keys;
    std::vector<std::vector<int>> paths;  // the pages a lookup of each key reads, root to leaf
    std::vector<int> records_by_key;      // the record numbers in the order of their keys, as a walk reads them
    int leaves = 0;
    char field[record_length + 1] = {};
    char* buffers[2] = {nullptr, field};
    int offsets[3] = {0, 0, record_length};
};

int word(const uint8_t* page, int at) {
    return page[at] | page[at + 1] << 8;
}

// The pages from the root to the leaf of a key, read straight from the index file.
std::vector<int> path_of(int handle, int root, const std::string& key) {
    std::vector<int> path;
    uint8_t page[512];
    for (int p = root; p != 0;) {
        path.push_back(p);
        blk_read(handle, p, page);
        if (page[0] == 0) break;
        int child = 0;
        for (int i = 1; i <= page[249]; ++i)
            if (key >= reinterpret_cast<const char*>(page + 255 + page[i])) child = i;
        p = word(page, 84 + 2 * child);
    }
    return path;
}

Keyed& keyed() {
    static Keyed k = [] {
        Keyed k;
        bench_folder();
        char name[60] = "BENCHKEY";
        isam_execute(0, 0, 'O', name, 0, nullptr, nullptr, nullptr, record_length);
        uint32_t state = 1992;
        for (int i = 0; i < key_count; ++i) {
            state = state * 1103515245u + 12345u;
            std::string key = std::to_string(state % 1000003);
            key += std::string(1 + state % 7 + (i % 11 == 0 ? 30 : 0), char('A' + i % 26));
            char text[60] = {};
            std::strncpy(text, key.c_str(), 59);
            std::snprintf(k.field, sizeof k.field, "%d", i);
            if (isam_execute(0, 0, 'S', text, 1, k.buffers, k.offsets, isam_identity_map, record_length) > 0)
                k.keys.push_back(key);
        }
        for (int r = 1; r <= static_cast<int>(k.keys.size()); ++r) k.records_by_key.push_back(r);
        std::sort(k.records_by_key.begin(), k.records_by_key.end(),
                  [&](int a, int b) { return k.keys[a - 1] < k.keys[b - 1]; });
        const int handle = isam_slots[0].index_handle;
        for (size_t i = 0; i < k.keys.size(); i += 97)
            k.paths.push_back(path_of(handle, isam_slots[0].roots[0], k.keys[i]));
        uint8_t page[512];
        for (int p = k.paths[0].back(); p != 0; p = word(page, 254)) {
            blk_read(handle, p, page);
            ++k.leaves;
        }
        return k;
    }();
    return k;
}

void BM_KeyedGet(benchmark::State& state) {
    Keyed& k = keyed();
    size_t i = 0;
    for (auto _ : state) {
        char text[60] = {};
        std::strncpy(text, k.keys[(i++ * 97) % k.keys.size()].c_str(), 59);
        benchmark::DoNotOptimize(
            isam_execute(0, 0, 'G', text, 1, k.buffers, k.offsets, isam_identity_map, record_length));
    }
}

void BM_Floor_KeyedGetPageReads(benchmark::State& state) {
    Keyed& k = keyed();
    const int handle = isam_slots[0].index_handle, data = isam_slots[0].data_handle;
    uint8_t page[512];
    size_t i = 0;
    for (auto _ : state) {
        const auto& path = k.paths[i++ % k.paths.size()];
        for (int p : path) blk_read(handle, p, page);
        blk_read_at(data, int(i % k.keys.size()) + 1, record_length, page);
        benchmark::DoNotOptimize(page[0]);
    }
}

void BM_KeyedWalkAllKeys(benchmark::State& state) {
    Keyed& k = keyed();
    for (auto _ : state) {
        char text[60] = {};
        int n = 0;
        for (int r = isam_execute(0, 0, 'F', text, 1, k.buffers, k.offsets, isam_identity_map, record_length); r > 0;
             r = isam_execute(0, 0, 'N', text, 1, k.buffers, k.offsets, isam_identity_map, record_length))
            ++n;
        benchmark::DoNotOptimize(n);
    }
    state.counters["keys"] = double(k.keys.size());
}

// Every leaf page and every record read once, the records in the order of their keys.
void BM_Floor_KeyedWalkReads(benchmark::State& state) {
    Keyed& k = keyed();
    const int handle = isam_slots[0].index_handle, data = isam_slots[0].data_handle;
    uint8_t page[512];
    for (auto _ : state) {
        for (int p = k.paths[0].back(); p != 0; p = word(page, 254)) blk_read(handle, p, page);
        for (int r : k.records_by_key) blk_read_at(data, r, record_length, page);
        benchmark::DoNotOptimize(page[0]);
    }
    state.counters["leaves"] = k.leaves;
}

}  // namespace

BENCHMARK(BM_KeyedGet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor_KeyedGetPageReads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyedWalkAllKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_KeyedWalkReads)->Unit(benchmark::kMillisecond);
