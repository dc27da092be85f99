// The counted allocation routines and the heap check. Each block carries a guard header and trailer, and every
// live block is registered, so the check can tell a damaged block from a sound one.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>

#include "common/device/device.h"
#include "common/memory/memory.h"
#include "platform/pc/program.h"

MemoryStats memory_stats;

namespace {

constexpr uint32_t header_guard = 0x4B524E48;  // before the block
constexpr uint32_t header_guard_2 = 0x5A455148;
constexpr unsigned char trailer_byte = 0xFD;
constexpr size_t trailer_size = 8;

// Sixteen bytes, so the caller's block keeps the alignment of the system allocator.
struct BlockHeader {
    uint32_t guard;
    uint32_t size;
    uint32_t size_check;  // ~size: both must agree with the size the block was given
    uint32_t guard_2;
};
static_assert(sizeof(BlockHeader) == 16);

constexpr size_t overhead = sizeof(BlockHeader) + trailer_size;

// Held back while the program runs, so that the fatal box can still be shown when memory is gone.
void* g_reserve = nullptr;
constexpr size_t reserve_size = 64 * 1024;

int32_t g_minimised = 0;
bool g_fail_next = false;
size_t g_bytes_in_use = 0;

// Every live block and the size it was given. Never destroyed: blocks may still be given back while the
// program's statics are torn down.
std::unordered_map<const void*, uint32_t>& live_blocks() {
    static auto* blocks = new std::unordered_map<const void*, uint32_t>;
    return *blocks;
}

BlockHeader* header_of(const void* block) {
    return static_cast<BlockHeader*>(const_cast<void*>(block)) - 1;
}

unsigned char* trailer_of(const void* block, uint32_t size) {
    return static_cast<unsigned char*>(const_cast<void*>(block)) + size;
}

void minimise_heap() {
    ++g_minimised;
    pc_release_free_memory();
}

void* allocate(size_t size, bool zero) {
    if (g_fail_next || size > UINT32_MAX - overhead) {
        g_fail_next = false;
        mem_fatal_exit();
    }
    auto* raw = static_cast<unsigned char*>(zero ? std::calloc(1, size + overhead) : std::malloc(size + overhead));
    if (!raw) mem_fatal_exit();
    auto* header = reinterpret_cast<BlockHeader*>(raw);
    const auto size32 = static_cast<uint32_t>(size);
    *header = {header_guard, size32, ~size32, header_guard_2};
    void* block = header + 1;
    std::memset(trailer_of(block, size32), trailer_byte, trailer_size);
    live_blocks().emplace(block, size32);
    g_bytes_in_use += size + overhead;
    return block;
}

// The three ways a heap walk can end badly.
enum class HeapFault { none, bad_pointer, bad_header, damaged };

// The trailer is found by the size the block was given, so a damaged header never leads the check astray.
HeapFault check_block(const void* block, uint32_t size) {
    const BlockHeader* h = header_of(block);
    if (h->guard != header_guard || h->guard_2 != header_guard_2) return HeapFault::bad_header;
    if (h->size != size || h->size_check != ~size) return HeapFault::bad_pointer;
    const unsigned char* t = trailer_of(block, size);
    for (size_t i = 0; i < trailer_size; ++i)
        if (t[i] != trailer_byte) return HeapFault::damaged;
    return HeapFault::none;
}

[[noreturn]] void heap_fault_exit(HeapFault fault) {
    const char* line = fault == HeapFault::bad_pointer  ? "BAD POINTER FOUND IN HEAP"
                       : fault == HeapFault::bad_header ? "HEAP HEADER WAS FOUND TO BE INVALID"
                                                        : "HEAP WAS FOUND TO BE DAMAGED";
    pc_report(line);
    pc_exit(-1);
}

// What the heap could still grow by: conventional memory less what the counted blocks hold.
int32_t memory_available() {
    int printers, game, serial, floppies, colour, memory_kb;
    sys_equipment(printers, game, serial, floppies, colour, memory_kb);
    const long total = static_cast<long>(memory_kb) * 1024;
    const long left = total - static_cast<long>(g_bytes_in_use);
    return static_cast<int32_t>(left > 0 ? left : 0);
}

void note_allocation(size_t requested_for_threshold) {
    ++memory_stats.allocations;
    if (requested_for_threshold > 1024 || memory_stats.allocations % 50 == 0) minimise_heap();
}

}  // namespace

void* mem_calloc(int count, int size, int check) {
    note_allocation(static_cast<uint16_t>(static_cast<unsigned>(count) * static_cast<unsigned>(size)));
    if (count < 0 || size < 0) mem_fatal_exit();
    void* block = allocate(static_cast<size_t>(count) * static_cast<size_t>(size), true);
    if (check) mem_check_heap();
    return block;
}

void* mem_malloc(int size, int check) {
    note_allocation(static_cast<size_t>(size < 0 ? 0 : size));
    if (size < 0) mem_fatal_exit();
    void* block = allocate(static_cast<size_t>(size), false);
    if (check) mem_check_heap();
    return block;
}

int mem_free(void* block, int check) {
    ++memory_stats.frees;
    auto& blocks = live_blocks();
    if (auto it = blocks.find(block); it != blocks.end()) {
        g_bytes_in_use -= it->second + overhead;
        blocks.erase(it);
        std::free(header_of(block));
    } else {
        std::free(block);  // a block from outside these routines
    }
    if (check) mem_check_heap();
    return 0;
}

void mem_check_heap() {
    const int32_t available = memory_available();
    if (available > memory_stats.max_dynamic_memory) memory_stats.max_dynamic_memory = available;
    int64_t sum = 0;
    HeapFault fault = HeapFault::none;
    for (const auto& [block, size] : live_blocks()) {
        fault = check_block(block, size);
        if (fault != HeapFault::none) break;
        sum += size + static_cast<int64_t>(overhead);
    }
    if (sum > INT32_MAX) sum = INT32_MAX;
    if (sum > memory_stats.max_heap_size) memory_stats.max_heap_size = static_cast<int32_t>(sum);
    if (fault != HeapFault::none) heap_fault_exit(fault);
}

void mem_install_new_handler() {
    if (!g_reserve) g_reserve = std::malloc(reserve_size);
    std::set_new_handler([] { mem_fatal_exit(); });
}

void mem_release_reserve() {
    std::set_new_handler(nullptr);  // a failure while the box is shown must not come back here
    std::free(g_reserve);
    g_reserve = nullptr;
}

int32_t mem_bytes_in_use() {
    return static_cast<int32_t>(g_bytes_in_use > INT32_MAX ? INT32_MAX : g_bytes_in_use);
}

int32_t mem_minimise_count() {
    return g_minimised;
}

void mem_fail_next_allocation() {
    g_fail_next = true;
}
