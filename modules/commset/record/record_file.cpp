// KRNCOMM.IDX on disk: created with the defaults when missing, and read whole. It holds the services' passwords
// in the clear for the dialers, so it is made readable by its owner only.
#include <cstring>

#include "common/files/files.h"
#include "modules/commset/record/comm_record.h"

void cset_default_record(uint8_t* record) {
    std::memset(record, 0, comm_record_size);
    rec_put_text(record, comm_record::retrieve_flags.offset, "YYYNN", comm_record::retrieve_flags.width);
    rec_put_text(record, comm_record::service.offset, "0", 1);
    rec_put_text(record, comm_record::retry_minutes.offset, "30", comm_record::retry_minutes.width);
    ModemSettings modem;  // tone, COM1, IRQ 4, 1200 baud, 7 data bits, even parity, 1 stop bit, 30 s carrier
    comm_state.response_timeout = 60;
    cset_modem_block(block_put, modem, record);
    FlagSets flags = {"YYYNN", "00000", "NN"};
    cset_flag_sets(block_put, flags, record);
    MarketTimes times = {"09:30", "16:00"};
    cset_market_times(block_put, times, record);
    ServiceSettings block;  // SprintNet, no intraday data, no phone and no credentials
    for (int service = 0; service < service_count; ++service) {
        std::strcpy(block.fourth, service == service_dial_data ? "5" : "");
        cset_service_block(service, block_put, block, record);
    }
}

int cset_create_default_record(uint8_t* record_out) {
    // Only a missing file is created: one that is there but cannot be written keeps what it holds.
    if (dos_file_exists(comm_file_name)) return 0;
    uint8_t record[comm_record_size];
    cset_default_record(record);
    if (record_out) std::memcpy(record_out, record, comm_record_size);
    const int handle = dos_open_file(comm_file_name, dos_open::read_write | dos_open::create | dos_open::truncate |
                                                         dos_open::binary | dos_open::private_file);
    if (const int rc = file_check_open(handle, comm_file_name, 0)) return rc;
    const int written = blk_write(handle, 1, record);
    const int closed = file_close(handle);
    if (written) return written;
    if (closed) return closed;
    return 1;
}

int cset_read_record(int* handle_out, uint8_t* record) {
    *handle_out = -1;
    const int handle = dos_open_file(comm_file_name, dos_open::read_write | dos_open::binary);
    if (handle < 0) {
        dos_errno = 0;
        return 3;
    }
    const int got = dos_read(handle, record, comm_record_size);
    if (got == comm_record_size) {
        *handle_out = handle;
        return 0;
    }
    dos_close(handle);
    // A short file is of no use to anyone and goes; a read that failed says nothing about the file, which stays.
    if (got >= 0) dos_delete(comm_file_name);
    dos_errno = 0;
    return 3;
}
