// Opening a symbol's price file: the ticker file first, then the group/sector file, with their headers decoded.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/files/files.h"
#include "common/memory/memory.h"
#include "data/prices/price_files.h"
#include "data/prices/price_format.h"
#include "platform/dos/path.h"

namespace {

// DOS device names cannot be files: such a ticker lives under its name with "XX" added.
bool device_name(const char* symbol) {
    // The comparison is exact and case-sensitive, so only these upper-case names count.
    for (const char* d : {"AUX", "CON", "PRN", "NUL"})
        if (std::strcmp(symbol, d) == 0) return true;
    return false;
}

// Opens a price file read/write in binary mode; a symbol that cannot name a file is simply not on file.
int open_price_file(const char* folder, const char* symbol, const char* extension, int& handle, int tolerate_missing) {
    char path[96];
    tick_file_name(path, sizeof path, folder, symbol, extension);
    if (*path) {
        handle = dos_open_file(path, dos_open::read_write | dos_open::binary);
    } else {
        // An unusable symbol is made to look like a failed open with "not found", so
        // file_check_open handles it on the same path as a missing file. The plain name is rebuilt
        // because tick_file_name left path empty.
        handle = -1;
        dos_errno = dos_error::not_found;
        std::snprintf(path, sizeof path, "%s%s%s", folder, symbol, extension);
    }
    const int r = file_check_open(handle, path, tolerate_missing);
    // Callers see handle 0 after a failure, not the -1 of the open call.
    if (r != 0) handle = 0;
    return r;
}

// Block 1 of an open price file; a file too short to hold one is reported and closed.
int read_header_block(int& handle, uint8_t* block) {
    // Failure returns 1 and not -1, because tick_open_symbol takes -1 as "no such file" and would
    // go on to the group file.
    if (blk_read(handle, price_blocks::header, block) == price_blocks::size) return 0;
    file_error_box(file_error::read, "FILE ACCESS ERROR");
    file_close(handle);
    handle = 0;
    return 1;
}

}  // namespace

void copy_symbol(char* out, int size, const char* symbol) {
    // Cuts the symbol to size - 1 characters and always ends it: "ABCDEF" into 4 bytes becomes
    // "ABC". The size must be at least 1.
    const size_t n = strnlen(symbol, size - 1);
    std::memcpy(out, symbol, n);
    out[n] = 0;
}

void tick_file_name(char* out, int size, const char* folder, const char* symbol, const char* extension) {
    *out = 0;
    // An empty result is the sign that the symbol cannot name a file; callers test the first
    // character.
    if (!*symbol || dos_name_unsafe(symbol)) return;
    // Folder and name are joined with nothing between them, so the folder has to end in its own
    // separator. CON with .DTA gives CONXX.DTA in that folder.
    std::snprintf(out, size, "%s%s%s%s", folder, symbol, device_name(symbol) ? "XX" : "", extension);
}

// Needs info.symbol set beforehand, since it names the file and is not read back from the header.
// On success the file stays open and the handle belongs to the caller; on failure the handle is 0
// and the other fields of info are untouched.
int tick_open_ticker_file(TickerInfo& info, int& handle, int tolerate_missing) {
    if (int r = open_price_file(settings.ticker_path, info.symbol, ".DTA", handle, tolerate_missing)) return r;
    uint8_t block[price_blocks::size];
    if (int r = read_header_block(handle, block)) return r;
    using namespace ticker_header;
    rec_get_text(block, name.offset, name.width, info.name);
    rec_get_text(block, security_type.offset, 1, info.security_type);
    rec_get_text(block, storage.offset, 1, info.storage);
    rec_get_text(block, display.offset, 1, info.display);
    rec_get_text(block, text46.offset, text46.width, info.text46);
    rec_get_text(block, text48.offset, text48.width, info.text48);
    rec_get_text(block, option_flag.offset, 1, info.option_flag);
    rec_get_text(block, status.offset, 1, info.status);
    rec_get_text(block, text56.offset, text56.width, info.text56);
    rec_get_text(block, option_code.offset, option_code.width, info.option_code);
    info.first_day = rec_get_int16(block, first_day);
    info.last_day = rec_get_int16(block, last_day);
    info.last_day_before_update = rec_get_int16(block, last_day_before_update);
    // Keeps the last day as found on disk, apart from last_day, which may move on while the file
    // is open.
    info.last_day_at_open = info.last_day;
    return 0;
}

// Follows the same contract as tick_open_ticker_file, with the group folder, the .IDD extension
// and the group header's own offsets.
int tick_open_group_file(GroupInfo& info, int& handle, int tolerate_missing) {
    if (int r = open_price_file(settings.group_path, info.symbol, ".IDD", handle, tolerate_missing)) return r;
    uint8_t block[price_blocks::size];
    if (int r = read_header_block(handle, block)) return r;
    using namespace group_header;
    rec_get_text(block, name.offset, name.width, info.name);
    rec_get_text(block, type.offset, 1, info.type);
    rec_get_text(block, letter41.offset, 1, info.letter41);
    info.first_day = rec_get_int16(block, first_day);
    info.last_day = rec_get_int16(block, last_day);
    info.last_day_before_update = rec_get_int16(block, last_day_before_update);
    info.last_day_at_open = info.last_day;
    // The member list is taken over as raw bytes, 90 to 489 of the 512-byte block.
    std::memcpy(info.members, block + members, member_bytes);
    return 0;
}

// Needs file.symbol set. On success the file owns the allocated ticker or group record until
// tick_close_symbol frees it; on failure the record is freed here.
int tick_open_symbol(SymbolFile& file, int& handle, int tolerate_missing) {
    auto* ticker = static_cast<TickerInfo*>(mem_calloc(1, sizeof(TickerInfo), 0));
    copy_symbol(ticker->symbol, sizeof ticker->symbol, file.symbol);
    // A missing ticker file is tolerated whatever the caller asked, because the symbol may still
    // be a group.
    const int r = tick_open_ticker_file(*ticker, handle, 1);
    if (r == 0) {
        file.kind = symbol_kind::ticker;
        file.ticker = ticker;
        file.first_day = ticker->first_day;
        file.last_day = ticker->last_day;
        std::snprintf(file.name, sizeof file.name, "%s", ticker->name);
        std::strcpy(file.security_type, ticker->security_type);
        std::strcpy(file.storage, ticker->storage);
        std::strcpy(file.display, ticker->display);
        return 0;
    }
    mem_free(ticker, 0);
    // Only -1 leads on to the group file; any other failure means the ticker file was there but
    // could not be used.
    if (r != -1) return r;
    auto* group = static_cast<GroupInfo*>(mem_calloc(1, sizeof(GroupInfo), 0));
    copy_symbol(group->symbol, sizeof group->symbol, file.symbol);
    const int g = tick_open_group_file(*group, handle, 1);
    if (g == 0) {
        file.kind = symbol_kind::group;
        file.group = group;
        file.first_day = group->first_day;
        file.last_day = group->last_day;
        std::snprintf(file.name, sizeof file.name, "%s", group->name);
        std::strcpy(file.security_type, group->type);
        // The group header holds no storage or display letter, so groups are fixed to two
        // decimals.
        std::strcpy(file.storage, "D");
        std::strcpy(file.display, "D");
        return 0;
    }
    mem_free(group, 0);
    if (g != -1) return g;
    // Both opens above were tolerant, so a symbol found in neither place is reported once, here.
    if (!tolerate_missing)
        file_error_box(file_error::not_found, (std::string("FILE OPEN ERROR - ") + file.symbol).c_str());
    return -1;
}

// Frees the records whatever the write or close returned, so the file's data must not be used
// afterwards.
int tick_close_symbol(SymbolFile& file, int handle, DayNumber market_date, int write_header) {
    int r = 0;
    if (write_header)
        r = file.kind == symbol_kind::ticker && file.ticker
                ? tick_write_ticker_header(*file.ticker, handle, market_date, 1)
            : file.group ? tick_write_group_header(*file.group, handle, market_date, 1)
                         : file_close(handle);
    else
        r = file_close(handle);
    // The records go only after the header writers have read them. tick_open_symbol sets just one
    // of the two pointers, so the other has to be null before the open.
    if (file.ticker) mem_free(file.ticker, 0);
    if (file.group) mem_free(file.group, 0);
    file.ticker = nullptr;
    file.group = nullptr;
    return r;
}
