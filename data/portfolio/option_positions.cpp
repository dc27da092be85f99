// Option positions: the underlying of an option symbol, the roots of index options, and an option position
// filled in from its underlying's option position list.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "common/records/records.h"
#include "data/keyed/isam.h"
#include "data/lists/list_records.h"
#include "data/portfolio/portfolio.h"
#include "data/prices/price_text.h"
#include "platform/dos/path.h"

namespace {

// Index symbols and the roots of their options. XOZ stands for XOC and XOI; looked up from the root it gives XOC.
struct IndexOptionRoot {
    const char* index;
    const char* root;
};
constexpr IndexOptionRoot index_option_roots[] = {
    {"XMI", "XMZ"}, {"ADR", "ADZ"}, {"JPN", "JPZ"}, {"XOC", "XOZ"}, {"NYA", "NYI"},
    {"FNC", "FNZ"}, {"OEX", "OEZ"}, {"SPX", "SPZ"}, {"NSX", "NSZ"}, {"VLE", "VLX"},
    {"XCI", "XCZ"}, {"XII", "XIZ"}, {"XOI", "XOZ"}, {"UTY", "UTZ"}, {"XAU", "XAZ"},
};

// Where the fields of an option position list record go in an option position.
namespace option_record {
constexpr int underlying = 0;
constexpr int symbol = 12;
constexpr int field1 = 18, field3 = 22, price = 27, multiplier = 35, field6 = 37, field7 = 39, date8 = 47, date9 = 49;
}  // namespace option_record

constexpr int underlying_place = 492;  // in the header of DO_<root>.DAT
constexpr int underlying_width = 6;

void put_text(char* record, int offset, const char* text) {
    std::memcpy(record + offset, text, std::strlen(text) + 1);
}

}  // namespace

int opt_map_index_root(int to_root, char* text) {
    if (std::strlen(text) < 3) return 0;
    for (const auto& pair : index_option_roots) {
        const char* from = to_root ? pair.index : pair.root;
        if (std::strncmp(text, from, 3) == 0) {
            std::strcpy(text, to_root ? pair.root : pair.index);
            return 1;
        }
    }
    return 0;
}

int opt_read_underlying(const char* option_symbol, char* out) {
    *out = 0;
    char root[16] = {};
    const size_t length = strnlen(option_symbol, 12);
    if (length > 2) std::memcpy(root, option_symbol, length - 2);
    opt_map_index_root(0, root);
    if (!*root || dos_name_unsafe(root)) return 0;
    char path[64];
    std::snprintf(path, sizeof path, "%sDO_%s.DAT", settings.option_path, root);
    const int handle = dos_open_file(path, dos_open::read_only | dos_open::binary);
    if (file_check_open(handle, path, 1) != 0) return 0;
    char text[underlying_width + 1] = {};
    const int got = blk_read_at(handle, underlying_place / underlying_width + 1, underlying_width, text);
    file_close(handle);
    if (got < 0) return 0;
    text[got > 0 ? got : 0] = 0;
    std::strcpy(out, text);
    return 1;
}

int opt_read_option_position(int slot, char* record) {
    using namespace option_record;
    char symbol[8] = {};
    rec_get_text(record, option_record::symbol, 6, symbol);
    char underlying_name[8] = {};
    const int found = opt_read_underlying(symbol, underlying_name);
    put_text(record, underlying, underlying_name);
    // The ticker letters of the underlying, in the places they have in a position record.
    char position[position_record::buffer_size] = {};
    std::memcpy(position + position_record::ticker, underlying_name, std::strlen(underlying_name));
    pft_ticker_letters(position);
    std::memcpy(record + position_record::multiplier, position + position_record::multiplier, 2);
    std::memcpy(record + position_record::display, position + position_record::display, 4);
    rec_put_int16(record, multiplier, 100);
    record[field6] = 0;
    if (!found || !*underlying_name || dos_name_unsafe(underlying_name)) return 0;

    char name[64];
    std::snprintf(name, sizeof name, "%s%sOPT", settings.option_path, underlying_name);
    if (isam_execute(slot, 1, 'O', name, 0, nullptr, nullptr, nullptr, option_position_list.record_length) != 0)
        return 0;
    ListFields fields(option_position_list);
    char key[60];
    std::snprintf(key, sizeof key, "%s", symbol);
    const int record_number = list_execute(slot, option_position_list, 'G', key, fields, 9);
    if (record_number > 0) {
        put_text(record, field1, fields[1]);
        put_text(record, field3, fields[3]);
        double price = 0;
        int error = 0;
        tick_parse_price(price, fields[4], error);
        set_position_double(record, option_record::price, price);
        rec_put_int16(record, multiplier, std::atoi(fields[5]));
        put_text(record, field6, fields[6]);
        put_text(record, field7, fields[7]);
        // The dates are two-digit-year texts: read them with the same century window as a typed date, so that a
        // list kept after 1999 does not come back in the 1900s.
        rec_put_int16(record, date8, static_cast<int16_t>(date_from_field_text(fields[8])));
        rec_put_int16(record, date9, static_cast<int16_t>(date_from_field_text(fields[9])));
    }
    char none[60] = {};
    isam_execute(slot, 0, 'C', none, 0, nullptr, nullptr, nullptr, option_position_list.record_length);
    return record_number > 0;
}
