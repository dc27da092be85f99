// Counted memory: every dynamic block of the programs comes from here. Running out never returns to the caller:
// it ends the program in the fatal memory box.
#pragma once

#include <cstddef>
#include <cstdint>

struct MemoryStats {
    int32_t allocations = 0;
    int32_t frees = 0;
    int32_t max_heap_size = 0;
    int32_t max_dynamic_memory = 0;
};

extern MemoryStats memory_stats;

// A non-zero check walks the heap after the call (and ends the program when it is damaged).
void* mem_calloc(int count, int size, int check);
void* mem_malloc(int size, int check);
int mem_free(void* block, int check);
void mem_check_heap();
[[noreturn]] void mem_fatal_exit();
int mem_write_report(const char* path);

// The bytes that the live counted blocks hold, their guards included.
int32_t mem_bytes_in_use();

// Runs when a standard container cannot get memory: the same fatal box.
void mem_install_new_handler();
// Gives back the memory held for the fatal box and takes the handler away again (the box's first step).
void mem_release_reserve();

// For tests: how often free memory has gone back to the system, and a way to make the next allocation fail.
int32_t mem_minimise_count();
void mem_fail_next_allocation();
