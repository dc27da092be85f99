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

void* mem_calloc(int count, int size, int check);
void* mem_malloc(int size, int check);
int mem_free(void* block, int check);
void mem_check_heap();
[[noreturn]] void mem_fatal_exit();
int mem_write_report(const char* path);

// Runs when a standard container cannot get memory: the same fatal box.
void mem_install_new_handler();
