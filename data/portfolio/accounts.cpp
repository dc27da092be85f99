// Opening an account and reading and writing its positions in the account's keyed file PFT<account>.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/keyed/isam.h"
#include "data/lists/list_records.h"
#include "data/portfolio/portfolio.h"
#include "platform/dos/path.h"

namespace {

// The one field buffer of a position record, set by every wrapper.
char* position_buffers[2] = {nullptr, nullptr};

// The record travels through position_buffers and not through a parameter, so a wrapper that reads
// or stores one must set the buffer before it calls this. The result of isam_execute is passed
// back unchanged.
int position_command(int slot, char command, char* key) {
    return isam_execute(slot, 0, command, key, 1, position_buffers, portfolio_list.offsets, isam_identity_map,
                        portfolio_list.record_length);
}

// The id becomes part of a DOS file name. The empty id is refused first, before dos_name_unsafe
// looks at the text.
bool name_ok(const char* id) {
    return *id && !dos_name_unsafe(id);
}

void copy_field(char* out, int size, const char* text) {
    // The precision cuts the text and leaves room for the NUL: with size 6, "ABCDEFG" becomes
    // "ABCDE".
    std::snprintf(out, size, "%.*s", size - 1, text);
}

// The key of another tranche of the same position number.
void tranche_key(char* out, const char* key, char tranche) {
    // Keeps the four digits and replaces the fifth character: "0012*" with tranche 'B' gives
    // "0012B". The caller's buffer must hold 60 bytes.
    std::snprintf(out, 60, "%.4s%c", key, tranche);
}

}  // namespace

double position_double(const char* record, int offset) {
    double v;
    // Record offsets such as 21 or 45 are not aligned for a double, so the bytes are copied rather
    // than read through a double pointer.
    std::memcpy(&v, record + offset, sizeof v);
    return v;
}

void set_position_double(char* record, int offset, double value) {
    std::memcpy(record + offset, &value, sizeof value);
}

void pft_set_record_buffer(char* record) {
    // Only the pointer is kept, so the buffer must outlive the commands that use it. It stays set
    // until another wrapper replaces it.
    position_buffers[1] = record;
}

// Returns 1 with the account's position file open in the slot, to be closed by pft_close_account,
// and 0 on failure. The same slot first serves the account list. A failure after the lookup leaves
// info already filled.
int pft_open_account(int slot, const char* account_id, AccountInfo& info) {
    if (!name_ok(account_id)) return 0;
    char name[60];
    std::snprintf(name, sizeof name, "%sACCLIST", settings.pftmgr_path);
    if (isam_execute(slot, 0, 'O', name, 0, nullptr, nullptr, nullptr, account_list.record_length) != 0) return 0;
    ListFields fields(account_list);
    char key[60];
    copy_field(key, 6, account_id);
    const int found = list_execute(slot, account_list, 'G', key, fields, 10);
    // Closed before the result is tested, so that the slot is free again whether or not the
    // account was found.
    isam_execute(slot, 0, 'C', name, 0, nullptr, nullptr, nullptr, account_list.record_length);
    if (found <= 0) return 0;
    info = AccountInfo{};
    copy_field(info.account_id, sizeof info.account_id, fields[1]);
    copy_field(info.name, sizeof info.name, fields[2]);
    copy_field(info.second_name, sizeof info.second_name, fields[3]);
    // The list holds these factors as whole hundredths in text: "85" becomes 0.85. Text without a
    // leading number gives 0. field9 below is taken unscaled.
    info.volatility_factor = std::atol(fields[4]) / 100.0;
    info.gain_share = std::atol(fields[5]) / 100.0;
    info.gain_threshold = std::atol(fields[6]) / 100.0;
    copy_field(info.text7, sizeof info.text7, fields[7]);
    info.field8 = std::atol(fields[8]) / 100.0;
    info.field9 = std::atol(fields[9]);
    info.field10 = std::atol(fields[10]) / 100.0;
    // The id as the list holds it names the portfolio file: it must be one name too.
    if (!name_ok(info.account_id)) return 0;
    std::snprintf(name, sizeof name, "%sPFT%s", settings.pftmgr_path, info.account_id);
    return isam_execute(slot, 0, 'O', name, 0, nullptr, nullptr, nullptr, portfolio_list.record_length) == 0;
}

int pft_first_position(int slot, char* key, char* record) {
    pft_set_record_buffer(record);
    return position_command(slot, 'F', key);
}

int pft_next_position(int slot, char* key, char* record) {
    pft_set_record_buffer(record);
    return position_command(slot, 'N', key);
}

int pft_last_position(int slot, char* key, char* record) {
    pft_set_record_buffer(record);
    return position_command(slot, 'L', key);
}

int pft_get_position(int slot, char* key, char* record) {
    pft_set_record_buffer(record);
    return position_command(slot, 'G', key);
}

int pft_store_position(int slot, char* key, char* record) {
    pft_set_record_buffer(record);
    return position_command(slot, 'S', key);
}

// Deleting a combined position takes its parts along: "0012*" also removes 0012A to 0012D and
// 0012U. The result is that of the given key alone, since some parts may not exist.
int pft_delete_position(int slot, char* key) {
    const int result = position_command(slot, 'D', key);
    // The length test keeps key[4] from being read past the end of a shorter key.
    if (std::strlen(key) >= position_key::length && key[4] == position_key::combined) {
        for (char tranche : {'A', 'B', 'C', 'D', position_key::summary}) {
            char other[60];
            tranche_key(other, key, tranche);
            position_command(slot, 'D', other);
        }
    }
    return result;
}

int pft_close_account(int slot) {
    char none[60] = {};
    return isam_execute(slot, 0, 'C', none, 0, nullptr, nullptr, nullptr, portfolio_list.record_length);
}

void pft_read_position_tranches(int slot, const char* key, char tranches[4][position_record::buffer_size],
                                char* summary) {
    // The fifth pass, i = 4, reads the summary into its own buffer.
    for (int i = 0; i <= 4; ++i) {
        char* record = i < 4 ? tranches[i] : summary;
        char k[60];
        tranche_key(k, key, i < 4 ? char('A' + i) : position_key::summary);
        // A record that is not found is zeroed, so its empty ticker marks it as absent and its
        // zero quantity adds nothing to the combined value.
        if (pft_get_position(slot, k, record) <= 0) std::memset(record, 0, position_record::buffer_size);
    }
}

int pft_store_position_tranches(int slot, const char* key, char tranches[4][position_record::buffer_size],
                                char* summary) {
    for (int i = 0; i < 4; ++i) {
        // An empty ticker means no tranche, as pft_read_position_tranches leaves it. Skipping does
        // not delete a record already stored under that key.
        if (!tranches[i][position_record::ticker]) continue;
        char k[60];
        tranche_key(k, key, char('A' + i));
        pft_store_position(slot, k, tranches[i]);
    }
    // The return value speaks for the summary alone: 0 without one, otherwise the result of its
    // store.
    if (!summary[position_record::ticker]) return 0;
    char k[60];
    tranche_key(k, key, position_key::summary);
    return pft_store_position(slot, k, summary);
}
