// Disk space for a call: the working space that the received data will take on the current drive, the space on
// the ticker path's drive, and the market files that a retrieval updates.
#include <cstdint>
#include <string>

#include "common/dates/calendar.h"
#include "common/device/device.h"
#include "common/files/files.h"
#include "common/files/find.h"
#include "common/help/help.h"
#include "common/reports/reports.h"
#include "common/settings/settings.h"
#include "modules/commset/call/call.h"
#include "platform/dos/files.h"

namespace {

constexpr int low_space_page = 106, low_disk_page = 105;
constexpr int64_t start_minimum = 2000, disk_minimum = 1000000;
constexpr int64_t bytes_per_request = 5000;

// The drive of the call (1 = A:) and the working space still counted free.
struct WorkingSpace {
    int drive = 3;
    int64_t free = 0;
};
WorkingSpace working_space;

int current_drive() {
    IntRegs r{};
    r.ah = 0x19;
    sys_interrupt(0x21, r, r);
    return (r.al & 0xFF) + 1;
}

// The free bytes of the drive (1 = A:), or -1 when DOS does not know the drive. Counted in 64 bits: a large disk
// must not wrap round to a small figure.
int64_t free_bytes(int drive) {
    IntRegs r{};
    r.ah = 0x36;
    r.dl = static_cast<int16_t>(drive);
    sys_interrupt(0x21, r, r);
    const uint16_t sectors = regs_ax(r);
    if (sectors == 0xFFFF) return -1;
    return static_cast<int64_t>(sectors) * regs_bx(r) * regs_cx(r);
}

}  // namespace

int cset_check_working_space(int requests) {
    if (requests == 0) working_space.drive = current_drive();
    const int64_t free = free_bytes(working_space.drive);
    if (free < 0) return 0;
    if (requests == 0) {
        dos_delete("COMM.RX");
        dos_delete("ZEQDATA.DAT");
        dos_errno = 0;
        working_space.free = free;
        if (free > start_minimum) return 0;
        help_unattended = 0;
        help_show_page(low_space_page);
        return 28;
    }
    const int64_t need = 2 * (requests * bytes_per_request + 500);
    if (working_space.free > need) {
        working_space.free -= requests * bytes_per_request;
        return 1;
    }
    working_space.free = 0;
    const DayNumber day = settings.market_date;
    const std::string message = std::string("Communications interrupted - free working space = ") +
                                static_cast<char>('A' + working_space.drive - 1);
    if (log_append_entry(log_communications, 1, "WARNING", day, message.c_str()) == 0)
        log_append_entry(log_communications, 0, "", day, "Please free working space on \\KRN drive");
    return 0;
}

int cset_check_disk_space() {
    const char* path = settings.ticker_path;
    const int drive = path[0] && path[1] == ':' ? (path[0] & ~0x20) - 'A' + 1 : current_drive();
    const int64_t free = free_bytes(drive);
    if (free < 0) return 15;  // invalid drive
    if (free < disk_minimum) return help_show_page(low_disk_page);
    return 32767;
}

int cset_market_files_present() {
    const std::string tick = settings.ticker_path;
    const bool there = file_exists((std::string(settings.market_path) + "MKTDATA.DAT").c_str()) &&
                       file_exists((tick + "INDU.DTA").c_str()) && file_exists((tick + "NYA.DTA").c_str()) &&
                       file_exists((tick + "SPX.DTA").c_str());
    return there ? 1 : 0;
}
