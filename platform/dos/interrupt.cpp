// The DOS services of interrupt 21h that the programs raise: date and time, version, files by handle, delete,
// find-first and the transfer area, the current drive and its free space. Others fail with the carry set.
#include "platform/dos/interrupt.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "platform/dos/files.h"
#include "platform/pc/clock.h"
#include "platform/pc/memory_map.h"
#include "platform/pc/registers.h"

namespace {

constexpr uint16_t psp_segment = 0x0100;

// The transfer area that find-first fills: a far pointer as a segment and offset.
uint16_t g_dta_segment = 0, g_dta_offset = 0x80;

// Reads the zero-terminated string that a program passes by address. An address with no host
// pointer gives an empty string, and text without a terminator is cut at 260 characters. Unlike
// load_bytes it does not fall back to pc_peek.
std::string text_at(uint16_t segment, uint16_t offset) {
    std::string s;
    if (unsigned char* p = pc_far_pointer(segment, offset))
        for (; *p && s.size() < 260; ++p) s += static_cast<char>(*p);
    return s;
}

// Copies between a program's buffer (a registered far pointer) or video memory and a host buffer.
void store_bytes(uint16_t segment, uint16_t offset, const unsigned char* data, int count) {
    if (unsigned char* p = pc_far_pointer(segment, offset)) {
        // The lookup is not told the count, so the program's buffer must have room for all of it
        // from this offset on.
        std::memcpy(p, data, static_cast<size_t>(count));
        return;
    }
    // The cast wraps the offset within its segment: the byte after FFFFh goes to 0000h.
    for (int i = 0; i < count; ++i) pc_poke(segment, static_cast<uint16_t>(offset + i), data[i]);
}

void load_bytes(uint16_t segment, uint16_t offset, unsigned char* data, int count) {
    if (unsigned char* p = pc_far_pointer(segment, offset)) {
        std::memcpy(data, p, static_cast<size_t>(count));
        return;
    }
    for (int i = 0; i < count; ++i) data[i] = pc_peek(segment, static_cast<uint16_t>(offset + i));
}

// Puts the code in AX and sets the carry, so a handler can fail by returning this result directly.
IntResult error(IntRegs& r, int code) {
    regs_set_ax(r, static_cast<uint16_t>(code));
    return {.carry = true};
}

// Turns the run-time's error number into the code a program expects in AX: 13 becomes 5, 24
// becomes 4, 9 becomes 6. Anything not listed, such as a full disk (28), is reported as 5. Call it
// right after the failure, before another file call changes dos_errno.
int dos_code_of_errno() {
    switch (dos_errno) {
        case dos_error::not_found:
            return 2;
        case dos_error::too_many_files:
            return 4;
        case dos_error::permission:
            return 5;
        case dos_error::exists:
            return 80;
        case dos_error::bad_handle:
            return 6;
        default:
            return 5;
    }
}

// Looks up a single name and writes its entry to the transfer area. The attribute mask in CX is
// not read, and a folder counts as missing because dos_file_size accepts regular files only.
IntResult find_first(IntRegs& r) {
    const std::string name = text_at(static_cast<uint16_t>(r.ds), regs_dx(r));
    const int32_t size = dos_file_size(name);
    if (size < 0) return error(r, 18);  // no more files
    // Zeroed first, so the time and date fields (bytes 22 to 25) read as 0 and the name is always
    // terminated.
    unsigned char dta[43] = {};
    dta[21] = 0x20;  // archive
    // Low byte first: a size of 70000 (11170h) is stored as 70h, 11h, 01h, 00h.
    dta[26] = size & 0xFF, dta[27] = (size >> 8) & 0xFF, dta[28] = (size >> 16) & 0xFF, dta[29] = (size >> 24) & 0xFF;
    std::string base = name.substr(name.find_last_of("\\/:") == std::string::npos ? 0 : name.find_last_of("\\/:") + 1);
    for (auto& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // At most 12 characters, a full 8.3 name, go into the 13-byte field; the last byte stays 0.
    std::strncpy(reinterpret_cast<char*>(dta + 30), base.c_str(), 12);
    store_bytes(g_dta_segment, g_dta_offset, dta, sizeof dta);
    return {};
}

// Free disk space as DOS 3 reports it: clusters of 512-byte sectors, at most 65535 clusters of up to 64 sectors, so
// a disk larger than that shows 2 GB free. Every drive lies on the one disk of the drive roots.
IntResult free_space(IntRegs& r) {
    const int64_t free = dos_free_bytes();
    // Drives count from 1 here, with 0 for the current one, so 26 is Z:. This failure is told by
    // AX alone, not by the carry.
    if ((r.dl & 0xFF) > 26 || free < 0) {
        regs_set_ax(r, 0xFFFF);  // invalid drive
        return {};
    }
    // Doubles the cluster until the count fits 16 bits: 100,000,000 free bytes give 195312, 97656,
    // then 48828 clusters, so 4 sectors each.
    int sectors = 1;
    while (sectors < 64 && free / (512 * sectors) > 0xFFFF) sectors *= 2;
    regs_set_ax(r, static_cast<uint16_t>(sectors));
    // At 64 sectors the count may still be too large; without the cap the cast would wrap and show
    // a big disk as nearly full.
    regs_set_bx(r, static_cast<uint16_t>(std::min<int64_t>(free / (512 * sectors), 0xFFFF)));
    regs_set_cx(r, 512);
    regs_set_dx(r, 0xFFFF);
    return {};
}

}  // namespace

IntResult dos_interrupt(int number, IntRegs& r) {
    if (number != 0x21) return pc_bios_interrupt(number, r);
    const uint16_t ds = static_cast<uint16_t>(r.ds), dx = regs_dx(r);
    switch (r.ah & 0xFF) {
        case 0x1A:
            // Only the address is kept, and it is resolved when find_first writes, so the buffer
            // must still exist then.
            g_dta_segment = ds, g_dta_offset = dx;
            return {};
        case 0x19:
            // Counted from 0 for A:, unlike the drive number that service 36h takes.
            r.al = 2;  // C:
            return {};
        case 0x36:
            return free_space(r);
        case 0x2F:
            r.es = static_cast<int16_t>(g_dta_segment);
            regs_set_bx(r, g_dta_offset);
            return {};
        case 0x2A: {
            const PcDateTime t = pc_now();
            r.al = static_cast<int16_t>(t.weekday);
            regs_set_cx(r, static_cast<uint16_t>(t.year));
            r.dh = static_cast<int16_t>(t.month), r.dl = static_cast<int16_t>(t.day);
            return {};
        }
        case 0x2C: {
            const PcDateTime t = pc_now();
            r.ch = static_cast<int16_t>(t.hour), r.cl = static_cast<int16_t>(t.minute);
            r.dh = static_cast<int16_t>(t.second), r.dl = static_cast<int16_t>(t.hundredths);
            return {};
        }
        case 0x30:
            r.al = dos_major_version, r.ah = dos_minor_version;
            return {};
        case 0x62:
            regs_set_bx(r, psp_segment);
            return {};
        case 0x3C: {
            // An existing file is replaced only when the handle is closed, so its old contents
            // stay until service 3Eh.
            const int h = dos_create_file(text_at(ds, dx));
            if (h < 0) return error(r, dos_code_of_errno());
            regs_set_ax(r, static_cast<uint16_t>(h));
            return {};
        }
        case 0x3D: {
            // The low two bits choose the access and the sharing bits above them are ignored; 3 is
            // treated as read and write.
            const int access = r.al & 3;
            const int flags = access == 0   ? dos_open::read_only
                              : access == 1 ? dos_open::write_only
                                            : dos_open::read_write;
            const int h = dos_open_file(text_at(ds, dx), flags);
            if (h < 0) return error(r, dos_code_of_errno());
            regs_set_ax(r, static_cast<uint16_t>(h));
            return {};
        }
        case 0x3E:
            if (dos_close(static_cast<uint16_t>(regs_bx(r))) != 0) return error(r, 6);
            return {};
        case 0x3F: {
            const int count = regs_cx(r);
            // Read through a host buffer because the target may be video memory, which store_bytes
            // can reach only byte by byte.
            std::string buffer(static_cast<size_t>(count), '\0');
            const int n = dos_read(regs_bx(r), buffer.data(), count);
            if (n < 0) return error(r, dos_code_of_errno());
            // Stores just the bytes read, so after a short read the rest of the program's buffer
            // is unchanged.
            store_bytes(ds, dx, reinterpret_cast<unsigned char*>(buffer.data()), n);
            regs_set_ax(r, static_cast<uint16_t>(n));
            return {};
        }
        case 0x40: {
            const int count = regs_cx(r);
            std::string buffer(static_cast<size_t>(count), '\0');
            load_bytes(ds, dx, reinterpret_cast<unsigned char*>(buffer.data()), count);
            const int n = dos_write(regs_bx(r), buffer.data(), count);
            if (n < 0) return error(r, dos_code_of_errno());
            // On a full disk this may be less than CX with no carry, so the program has to compare
            // the two.
            regs_set_ax(r, static_cast<uint16_t>(n));
            return {};
        }
        case 0x41: {
            // Already a DOS code, so it skips dos_code_of_errno.
            const int rc = dos_delete(text_at(ds, dx));
            if (rc) return error(r, rc);
            return {};
        }
        case 0x42: {
            const int whence = r.al & 0xFF;
            // The values 0, 1 and 2 pass unchanged as SEEK_SET, SEEK_CUR and SEEK_END.
            if (whence > 2) return error(r, 1);
            // CX is the high half and the result is signed: CX=FFFFh with DX=FFF0h moves back 16
            // bytes.
            const int32_t offset = static_cast<int32_t>((static_cast<uint32_t>(regs_cx(r)) << 16) | dx);
            const int32_t pos = dos_seek(regs_bx(r), offset, whence);
            if (pos < 0) return error(r, dos_code_of_errno());
            // The new position returns in DX:AX: 70000 gives DX=1 and AX=4464.
            regs_set_dx(r, static_cast<uint16_t>(pos >> 16));
            regs_set_ax(r, static_cast<uint16_t>(pos & 0xFFFF));
            return {};
        }
        case 0x4E:
            return find_first(r);
        default:
            return error(r, 1);  // invalid function
    }
}
