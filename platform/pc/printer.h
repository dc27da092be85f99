// The parallel printer ports. LPT1 collects the bytes a program prints; at the end of the program they are kept as
// printouts/NNNN.prn in the data folder and turned into a PDF, or appended to KRN_LPT1 when that is set (a
// megabyte at a time while the program runs).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// The BIOS status of a port after an output or a status request (bit 3 I/O error, 4 selected, 5 out of paper,
// 7 not busy). Ports 1 and 2 have no printer.
uint8_t pc_printer_status(int port);
uint8_t pc_printer_send_slow(int port, uint8_t byte);

// The room left in LPT1's batch of bytes; none until the printer was found ready. A chart sends megabytes one byte
// at a time, so a byte that fits is stored here without a call.
struct PrinterBatch {
    uint8_t* next = nullptr;
    uint8_t* end = nullptr;
};
extern PrinterBatch pc_printer_batch;

inline uint8_t pc_printer_send(int port, uint8_t byte) {
    if (port == 0 && pc_printer_batch.next != pc_printer_batch.end) [[likely]] {
        *pc_printer_batch.next++ = byte;
        return 0x90;  // not busy, selected
    }
    return pc_printer_send_slow(port, byte);
}
// A run of bytes, sent as pc_printer_send sends them one after another: the part that fits in the batch is copied
// there at once. Returns the status after the last byte.
inline uint8_t pc_printer_send_run(int port, const uint8_t* bytes, size_t count) {
    uint8_t status = 0x90;
    while (count > 0) {
        const size_t room = port == 0 ? static_cast<size_t>(pc_printer_batch.end - pc_printer_batch.next) : 0;
        if (room == 0) {
            status = pc_printer_send_slow(port, *bytes++);
            --count;
            continue;
        }
        const size_t n = count < room ? count : room;
        std::memcpy(pc_printer_batch.next, bytes, n);
        pc_printer_batch.next += n;
        bytes += n;
        count -= n;
        status = 0x90;
    }
    return status;
}
uint8_t pc_printer_init(int port);

// The bytes sent to LPT1 by this program and not yet delivered (tests read them; with KRN_LPT1 set, at most the
// last megabyte).
const std::vector<uint8_t>& pc_printer_bytes();
void pc_printer_clear();

// Delivers the pending bytes: a new printouts/NNNN.prn (and .pdf) or the KRN_LPT1 file. Returns the path written,
// or an empty text when nothing was pending. A failure is reported on stderr.
std::string pc_printer_deliver();

// Makes the printer look not ready (out of paper) or ready again; tests and KRN_LPT1 that cannot be opened.
void pc_printer_set_ready(bool ready);
