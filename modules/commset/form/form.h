// The communications settings form: the communications, data service and modem parameters of KRNCOMM.IDX on one
// screen of 37 fields, edited with the line editor and the choice editors, checked when the user leaves.
#pragma once

#include <cstdint>

#include "common/fields/fields.h"
#include "modules/commset/record/comm_record.h"

constexpr int form_field_count = 37;
extern FieldDesc form_fields[form_field_count];

// The fields by what they hold.
namespace form_field {
constexpr int opening = 0, closing = 1, service = 2, retry = 3, dial = 4, port = 5, baud = 6, irq = 7, data_bits = 8,
              parity = 9, stop_bits = 10, carrier = 11, response = 12;
constexpr int dj_password = 13, dj_phone = 14, dj_network = 15, dj_intraday = 16;
constexpr int dd_user_id = 17, dd_password = 18, dd_charge = 19, dd_phone = 20, dd_network = 21, dd_limit = 22,
              dd_intraday = 23;
constexpr int warner_account = 24, warner_user = 25, warner_password = 26, warner_phone = 27, warner_network = 28,
              warner_intraday = 29;
constexpr int id_account = 30, id_password = 31, id_phone = 32, id_network = 33, id_international = 34,
              id_intraday = 35;
constexpr int setup = 36;
}  // namespace form_field

constexpr char password_mask = '*';

// Help pages of the module's message file that are not a field's own.
namespace form_help {
constexpr int times = 1, missing = 28, no_intraday = 88, no_dialer = 100;
}

// What the form edits: the record, the modem block, the four services and where the edit stands.
struct FormState {
    uint8_t* record = nullptr;
    ModemSettings modem;
    ServiceSettings services[service_count];
    int service = service_dial_data;
    int current = 0;
    int warned = 0;
};

// The module's main routine: arguments T or X and 304.
[[noreturn]] void cset_main(int argc, char** argv);
// Opens KRNCOMM.IDX, edits block 1 on the form and closes: 0, 1 for a short file (neither edited nor written), or
// the failure after the file-error window.
int cset_edit_record_file();
// Runs the form on the record and writes it back as block 1: the write's result.
int cset_edit_form(int handle, uint8_t* record);

void cset_load_form(FormState& form);
void cset_draw_frame();
void cset_show_values(FormState& form);
void cset_show_service_block(int service, FormState& form);
// One field's value where it stands: Yes/No flags as words, passwords masked.
void cset_show_field_value(int field);
void cset_store_form(FormState& form);
// The text of a service field into its block: network fields are not typed, so only texts and letters go here.
void cset_store_service_field(int field, const char* text, FormState& form);
// Where the key that ended the field leads: the next field's index, the current one, or -1 to leave.
int cset_next_field(int accepted, int service, const FieldDesc& field, int current, int extended, int key);
// 1 when a required field of the active service is empty, with its index; the times count for every service.
int cset_missing_field(int* index, const FormState& form);
// 1 when the time field's hours are 00 to 23 and its minutes 00 to 59.
int cset_check_time(const FieldDesc& field);

// The service of each service field, -1 for the others.
int cset_field_service(int field);
// The columns of a service on the form, first field to last.
struct ServiceColumn {
    int first, last;
};
ServiceColumn cset_service_column(int service);

// Choice editors: show the prompt, change the value on every plain key but Esc and Enter, and return the extended
// flag of the key that ended the choice (Esc, Enter or an extended key) with its code.
int cset_choose_service(FormState& form, int& key);
int cset_choose_dial(FormState& form, int& key);
int cset_choose_port(FormState& form, int& key);
int cset_choose_baud(FormState& form, int& key);
int cset_choose_irq(FormState& form, int& key);
int cset_choose_data_bits(FormState& form, int& key);
int cset_choose_parity(FormState& form, int& key);
int cset_choose_stop_bits(FormState& form, int& key);
int cset_choose_network(FormState& form, int field, int& key);
// The network code that follows a code in a service's order.
int cset_next_network(int service, int network);

// The texts of the modem values; a value outside its set takes the set's fallback.
const char* cset_dial_text(ModemSettings& modem);
const char* cset_port_text(ModemSettings& modem);
const char* cset_baud_text(ModemSettings& modem);
const char* cset_irq_text(ModemSettings& modem);
const char* cset_data_bits_text(ModemSettings& modem);
const char* cset_parity_text(ModemSettings& modem);
const char* cset_stop_bits_text(ModemSettings& modem);
