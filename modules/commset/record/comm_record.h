// The communications settings KRNCOMM.IDX: one 512-byte block of NUL-padded texts at fixed offsets, split in
// memory into the modem block, one block per data service and a few small groups.
#pragma once

#include <cstdint>

#include "common/records/records.h"

constexpr const char* comm_file_name = "KRNCOMM.IDX";
constexpr int comm_record_size = 512;

// Block 1 of KRNCOMM.IDX. Numbers are decimal texts, flags single letters; bytes not named here are carried as
// they are.
namespace comm_record {
constexpr TextField retrieve_flags{.offset = 0, .width = 5};
constexpr TextField service{.offset = 5, .width = 1};
constexpr TextField flag_set_1{.offset = 6, .width = 5};
constexpr TextField flag_set_2{.offset = 11, .width = 5};
constexpr TextField flag_set_3{.offset = 16, .width = 2};
constexpr TextField dial{.offset = 18, .width = 1};
constexpr TextField port{.offset = 19, .width = 1};
constexpr TextField irq{.offset = 20, .width = 1};
constexpr TextField baud{.offset = 21, .width = 4};
constexpr TextField data_bits{.offset = 25, .width = 1};
constexpr TextField parity{.offset = 26, .width = 1};
constexpr TextField stop_bits{.offset = 27, .width = 1};
constexpr TextField carrier_timeout{.offset = 28, .width = 3};
constexpr TextField response_timeout{.offset = 31, .width = 3};
constexpr TextField opening{.offset = 34, .width = 5};
constexpr TextField closing{.offset = 39, .width = 5};
constexpr TextField dd_network{.offset = 44, .width = 1};
constexpr TextField dj_network{.offset = 45, .width = 1};
constexpr TextField warner_network{.offset = 46, .width = 1};
constexpr TextField id_network{.offset = 47, .width = 1};
constexpr TextField modem_setup{.offset = 50, .width = 40};
constexpr TextField retry_minutes{.offset = 98, .width = 2};
constexpr TextField dd_phone{.offset = 100, .width = 34};
constexpr TextField dj_phone{.offset = 134, .width = 34};
constexpr TextField warner_phone{.offset = 168, .width = 34};
constexpr TextField id_phone{.offset = 202, .width = 34};
constexpr TextField dd_intraday{.offset = 236, .width = 1};
constexpr TextField dj_intraday{.offset = 237, .width = 1};
constexpr TextField warner_intraday{.offset = 238, .width = 1};
constexpr TextField id_intraday{.offset = 239, .width = 1};
constexpr TextField id_international{.offset = 240, .width = 1};
constexpr TextField dj_password{.offset = 304, .width = 10};
constexpr TextField dd_user_id{.offset = 314, .width = 6};
constexpr TextField dd_password{.offset = 320, .width = 6};
constexpr TextField dd_charge_code{.offset = 326, .width = 2};
constexpr TextField warner_account{.offset = 328, .width = 5};
constexpr TextField warner_user{.offset = 333, .width = 4};
// Eight characters, as many as the form takes: bytes 337 to 344, up to the Interactive Data account.
constexpr TextField warner_password{.offset = 337, .width = 8};
constexpr TextField id_account{.offset = 345, .width = 6};
constexpr TextField id_password{.offset = 351, .width = 6};
constexpr TextField dd_input_limit{.offset = 357, .width = 2};
constexpr int request_days = 421;  // ten little-endian words kept by the dialers
constexpr int request_day_count = 10;
}  // namespace comm_record

enum ServiceCode : int { service_dial_data = 0, service_dow_jones = 1, service_warner = 2, service_interactive = 3 };
constexpr int service_count = 4;

enum NetworkCode : int {
    network_autonet = 0,
    network_datapac_autonet = 1,
    network_datapac_sprintnet = 2,
    network_datapac_tymnet = 3,
    network_sprintnet = 4,
    network_tymnet = 5,
    network_sprintnet_autonet = 6,
    network_user_defined = 7,
    network_dunsnet = 8,
    network_dunsnet_international = 9,  // Interactive Data's international data over DunsNet, never stored
};

constexpr int service_name_width = 16;
constexpr int network_name_width = 17;

struct ModemSettings {
    char dial = 'T';  // T tone, P pulse
    int16_t port = 1, irq = 4, baud = 1200, parity = 2, data_bits = 7, stop_bits = 1, carrier_timeout = 30;
    char setup[41] = {};
};

// One data service's fields; which credentials it has, and what the fourth text means, depends on the service.
struct ServiceSettings {
    int16_t network = network_sprintnet;
    char phone[35] = {};
    char first[11] = {};   // password (Dow Jones News), user id, account
    char second[11] = {};  // password, user number
    char third[11] = {};   // charge code, Warner password
    char fourth[3] = {};   // the DIAL/DATA input limit, the Interactive Data international flag
    char intraday = 'N';
};

// The values that stand beside the blocks for the whole run.
struct CommState {
    int16_t response_timeout = 60;
    int16_t input_limit = 5;  // DIAL/DATA, minutes
};
extern CommState comm_state;

// Block routines: direction 1 puts the block into the record, 0 gets it from the record.
constexpr int block_put = 1, block_get = 0;
void cset_dj_block(int direction, ServiceSettings& block, uint8_t* record);
void cset_dd_block(int direction, ServiceSettings& block, uint8_t* record);
void cset_warner_block(int direction, ServiceSettings& block, uint8_t* record);
void cset_id_block(int direction, ServiceSettings& block, uint8_t* record);
// The block of a service code 0 to 3; nothing for another code.
void cset_service_block(int service, int direction, ServiceSettings& block, uint8_t* record);
// Getting the modem block sets the input limit to 5 and the response timeout from the record.
void cset_modem_block(int direction, ModemSettings& modem, uint8_t* record);

struct FlagSets {
    char first[6], second[6], third[3];
};
void cset_flag_sets(int direction, FlagSets& flags, uint8_t* record);
struct MarketTimes {
    char opening[6], closing[6];
};
void cset_market_times(int direction, MarketTimes& times, uint8_t* record);
// The five retrieve flags; a get also gives the service digit's code (any but 0 to 3 becomes 0).
void cset_retrieve_flags(int direction, char* flags, int* service, uint8_t* record);
void cset_request_days(const uint8_t* record, uint16_t* words);

// The service code of the record: its digit, 0 for anything but 0 to 3.
int cset_record_service(const uint8_t* record);
// A decimal number field of the record: its leading digits, 0 when there are none.
int cset_record_number(const uint8_t* record, TextField field);

// The 16-character names of the services (any other code is DIAL/DATA) and the 17-character network names (any
// code without a name is SprintNet).
const char* cset_service_name(int service, char* out);
const char* cset_network_name(int network, char* out);

// Creates KRNCOMM.IDX with the defaults when it is not there: 1 created, 0 already there (never touched, even
// when it cannot be written), or the failure after the file-error window.
int cset_create_default_record(uint8_t* record_out = nullptr);
// The default record, without writing it.
void cset_default_record(uint8_t* record);
// Opens KRNCOMM.IDX for reading and writing and reads block 1: 0 with the handle open, or 3 when it cannot be
// opened, cannot be read, or is short (a short file is then deleted; one that could not be read is kept).
int cset_read_record(int* handle, uint8_t* record);
