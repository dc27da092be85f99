// The memory report: the allocation counters and a map of the memory blocks, written to a text file.
#include <cstdint>
#include <string>

#include "common/device/device.h"
#include "common/memory/memory.h"
#include "platform/dos/files.h"
#include "platform/pc/program.h"

namespace {

constexpr const char* rule = "==================================================================\n";  // 66

// One block of the map, as a memory control block describes it.
struct MapBlock {
    uint16_t segment;
    int32_t bytes;
    uint16_t owner;
    bool environment;  // the block is its owner's environment
    uint16_t parent;
    std::string name;  // what the owner's name column shows, with its line end
};

void write_block(DosStream* out, const MapBlock& b) {
    dos_fprintf(out, "%04X\t%6ld\t %04X\t %s\t", b.segment, static_cast<long>(b.bytes), b.owner,
                b.environment ? "Yes" : "No");
    dos_fprintf(out, " %04X\t", b.parent);
    dos_fputs(b.name.c_str(), out);
}

// The owner's name column by the owner's kind: free, the system, a shell or a program.
std::string owner_name(uint16_t owner, uint16_t parent, const std::string& program) {
    if (owner == 0) return "FREE MEMORY \n";
    if (owner == 8) return "IO.SYS/MSDOS.SYS\n";
    if (owner == parent) return "COMMAND.COM\n";
    return program.empty() ? "UNKNOWN \n" : program + "\n";
}

// The running program is the one block of this machine: its block lies just before its program segment and
// holds what the counted blocks hold, in whole paragraphs.
MapBlock program_block() {
    IntRegs r{};
    r.ah = 0x62;
    sys_interrupt(0x21, r, r);
    const uint16_t psp = regs_bx(r);
    const int32_t paragraphs = (mem_bytes_in_use() + 15) / 16;
    const uint16_t parent = 0;
    return {static_cast<uint16_t>(psp - 1),
            paragraphs * 16,
            psp,
            false,
            parent,
            owner_name(psp, parent, pc_program_path())};
}

}  // namespace

int mem_write_report(const char* path) {
    DosStream* out = dos_fopen(path, "w");
    if (!out) return 0;
    dos_fprintf(out, "file: %s\n", path);
    dos_fprintf(out, "total allocations: %ld\n", static_cast<long>(memory_stats.allocations));
    dos_fprintf(out, "total frees:       %ld\n", static_cast<long>(memory_stats.frees));
    dos_fprintf(out, "max heap size:     %ld bytes\n", static_cast<long>(memory_stats.max_heap_size));
    dos_fprintf(out, "max dynamic memory available: %ld bytes\n", static_cast<long>(memory_stats.max_dynamic_memory));
    dos_fputs("MEMORY MAP\n", out);
    dos_fputs(rule, out);
    dos_fputs(" MCB\t SIZE\tPROCESS\t ENV\tPARENT\tPROG\n", out);
    dos_fputs(" SEG\t(BYTES)\t  ID\tBLOCK\t  ID\tNAME\n", out);
    dos_fputs(rule, out);
    write_block(out, program_block());
    dos_fputs(rule, out);
    return dos_fclose(out);
}
