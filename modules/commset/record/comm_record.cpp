// The blocks of the communications settings record: each get reads its fields from the record, each put writes
// them back, and the texts of the codes.
#include "modules/commset/record/comm_record.h"

#include <cctype>
#include <cstdio>
#include <cstring>

// Translates between the raw settings record and the typed blocks, in both directions. A get fills
// a block and replaces unusable network codes, service digits and yes/no flags with defaults; a
// put formats the block back into the same fields. The four services share one routine,
// service_block, which a table of layouts steers. The object below is state shared with the form:
// a get of the modem block sets it, and a put reads the response timeout from it, so a new timeout
// must be stored here before the put.
CommState comm_state;

namespace {

namespace r = comm_record;

// A text field, cut at its first character that is not printable, so that rubbish never reaches the screen.
void get_text(const uint8_t* record, TextField field, char* out) {
    // The loop below runs to the NUL, so out needs one byte more than the field's width, as
    // phone[35] has for the 34 bytes of a phone.
    rec_get_text(record, field.offset, field.width, out);
    for (char* p = out; *p; ++p)
        if (static_cast<unsigned char>(*p) < 32 || static_cast<unsigned char>(*p) > 126) {
            *p = 0;
            break;
        }
}

void put_text(uint8_t* record, TextField field, const char* text) {
    rec_put_text(record, field.offset, text, field.width);
}

void put_number(uint8_t* record, TextField field, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    put_text(record, field, text);
}

char get_letter(const uint8_t* record, TextField field) {
    return static_cast<char>(record[field.offset]);
}

void put_letter(uint8_t* record, TextField field, char letter) {
    record[field.offset] = static_cast<uint8_t>(letter);
}

int16_t get_network(const uint8_t* record, TextField field) {
    // A '6' gives 6. A '9' is beyond network_dunsnet and a blank gives 32 - 48 = -16, so both
    // become SprintNet.
    const int code = record[field.offset] - '0';
    return static_cast<int16_t>(code >= 0 && code <= network_dunsnet ? code : network_sprintnet);
}

// Intraday and international flags are Y, or else N.
char yes_or_no(char c) {
    return c == 'Y' ? 'Y' : 'N';
}

struct ServiceLayout {
    TextField network, phone, first, second, third, fourth, intraday;
};

// A width of 0: the service has no such field.
constexpr TextField none{.offset = 0, .width = 0};
// The rows are indexed by service code and must keep that order. The columns follow ServiceLayout,
// not the order of the bytes in the record.
constexpr ServiceLayout layouts[service_count] = {
    {r::dd_network, r::dd_phone, r::dd_user_id, r::dd_password, r::dd_charge_code, r::dd_input_limit, r::dd_intraday},
    {r::dj_network, r::dj_phone, r::dj_password, none, none, none, r::dj_intraday},
    {r::warner_network, r::warner_phone, r::warner_account, r::warner_user, r::warner_password, none,
     r::warner_intraday},
    {r::id_network, r::id_phone, r::id_account, r::id_password, none, r::id_international, r::id_intraday},
};

void service_block(const ServiceLayout& l, int direction, ServiceSettings& b, uint8_t* record) {
    const auto text = [&](TextField f, char* value) {
        // Without this test a field the service lacks would be taken at offset 0, where the
        // retrieve flags stand.
        if (f.width == 0) return;
        if (direction == block_put)
            put_text(record, f, value);
        else
            get_text(record, f, value);
    };
    if (direction == block_put) {
        // One character holds the code, so 4 becomes '4'; only 0 to 8 read back as themselves.
        put_letter(record, l.network, static_cast<char>('0' + b.network));
        put_letter(record, l.intraday, yes_or_no(b.intraday));
    } else {
        // Resets the block before anything is read, so that a text the service does not have, such
        // as third for Dow Jones, comes out empty and does not keep what the block held before.
        b = ServiceSettings{};
        b.network = get_network(record, l.network);
        b.intraday = yes_or_no(get_letter(record, l.intraday));
    }
    text(l.phone, b.phone);
    text(l.first, b.first);
    text(l.second, b.second);
    text(l.third, b.third);
    text(l.fourth, b.fourth);
}

}  // namespace

void cset_service_block(int service, int direction, ServiceSettings& block, uint8_t* record) {
    if (service < 0 || service >= service_count) return;
    service_block(layouts[service], direction, block, record);
    // For this service the fourth text is a flag, and an empty one becomes N. The NUL after it is
    // already there, since the field is one byte wide.
    if (service == service_interactive && direction == block_get) block.fourth[0] = yes_or_no(block.fourth[0]);
}

void cset_dd_block(int direction, ServiceSettings& block, uint8_t* record) {
    cset_service_block(service_dial_data, direction, block, record);
}
void cset_dj_block(int direction, ServiceSettings& block, uint8_t* record) {
    cset_service_block(service_dow_jones, direction, block, record);
}
void cset_warner_block(int direction, ServiceSettings& block, uint8_t* record) {
    cset_service_block(service_warner, direction, block, record);
}
void cset_id_block(int direction, ServiceSettings& block, uint8_t* record) {
    cset_service_block(service_interactive, direction, block, record);
}

int cset_record_number(const uint8_t* record, TextField field) {
    int value = 0;
    // The width must end the scan as well as the first non-digit, because fields can stand without
    // a gap: the baud rate "1200" at 21 to 24 is followed by the data bits at 25, and with a '7'
    // there an unbounded scan would give 12007. A "60" followed by a NUL gives 60.
    for (int i = 0; i < field.width && std::isdigit(record[field.offset + i]); ++i)
        value = value * 10 + (record[field.offset + i] - '0');
    return value;
}

int cset_record_service(const uint8_t* record) {
    const int code = record[comm_record::service.offset] - '0';
    return code >= 0 && code < service_count ? code : service_dial_data;
}

void cset_modem_block(int direction, ModemSettings& m, uint8_t* record) {
    if (direction == block_put) {
        put_letter(record, r::dial, m.dial);
        put_number(record, r::port, m.port);
        put_number(record, r::irq, m.irq);
        put_number(record, r::baud, m.baud);
        put_number(record, r::data_bits, m.data_bits);
        put_number(record, r::parity, m.parity);
        put_number(record, r::stop_bits, m.stop_bits);
        put_number(record, r::carrier_timeout, m.carrier_timeout);
        put_number(record, r::response_timeout, comm_state.response_timeout);
        put_text(record, r::modem_setup, m.setup);
        return;
    }
    m.dial = get_letter(record, r::dial);
    m.port = static_cast<int16_t>(cset_record_number(record, r::port));
    // An IRQ that is no digit at all takes the port's usual one when the form shows it.
    m.irq = static_cast<int16_t>(std::isdigit(record[r::irq.offset]) ? cset_record_number(record, r::irq) : -1);
    m.baud = static_cast<int16_t>(cset_record_number(record, r::baud));
    m.data_bits = static_cast<int16_t>(cset_record_number(record, r::data_bits));
    m.parity = static_cast<int16_t>(cset_record_number(record, r::parity));
    m.stop_bits = static_cast<int16_t>(cset_record_number(record, r::stop_bits));
    m.carrier_timeout = static_cast<int16_t>(cset_record_number(record, r::carrier_timeout));
    comm_state.response_timeout = static_cast<int16_t>(cset_record_number(record, r::response_timeout));
    get_text(record, r::modem_setup, m.setup);
    // The limit saved in the record is not read here; it travels as the fourth text of the
    // DIAL/DATA block.
    comm_state.input_limit = 5;
}

void cset_flag_sets(int direction, FlagSets& flags, uint8_t* record) {
    if (direction == block_put) {
        put_text(record, r::flag_set_1, flags.first);
        put_text(record, r::flag_set_2, flags.second);
        put_text(record, r::flag_set_3, flags.third);
    } else {
        // The flags are read without get_text, so its cut at the first unprintable character does
        // not apply to them.
        rec_get_text(record, r::flag_set_1.offset, r::flag_set_1.width, flags.first);
        rec_get_text(record, r::flag_set_2.offset, r::flag_set_2.width, flags.second);
        rec_get_text(record, r::flag_set_3.offset, r::flag_set_3.width, flags.third);
    }
}

void cset_market_times(int direction, MarketTimes& times, uint8_t* record) {
    if (direction == block_put) {
        put_text(record, r::opening, times.opening);
        put_text(record, r::closing, times.closing);
    } else {
        get_text(record, r::opening, times.opening);
        get_text(record, r::closing, times.closing);
    }
}

// The service pointer matters only to a get, where it may be null; a put writes the flags and
// leaves the service digit alone.
void cset_retrieve_flags(int direction, char* flags, int* service, uint8_t* record) {
    if (direction == block_put) {
        put_text(record, r::retrieve_flags, flags);
        return;
    }
    rec_get_text(record, r::retrieve_flags.offset, r::retrieve_flags.width, flags);
    if (service) *service = cset_record_service(record);
}

// The caller's array needs room for ten words. Word 3 comes from offset 421 + 6 = 427, and the
// last one from 439.
void cset_request_days(const uint8_t* record, uint16_t* words) {
    for (int i = 0; i < comm_record::request_day_count; ++i)
        words[i] = static_cast<uint16_t>(rec_get_word(record, comm_record::request_days + 2 * i));
}

const char* cset_service_name(int service, char* out) {
    static const char* const names[service_count] = {"DIAL/DATA       ", "Dow Jones News  ", "Warner          ",
                                                     "Interactive Data"};
    // The copy is 16 characters and a NUL, so out needs 17 bytes.
    std::strcpy(out, names[service >= 0 && service < service_count ? service : service_dial_data]);
    return out;
}

const char* cset_network_name(int network, char* out) {
    static const char* const names[] = {"Autonet          ", "Datapac/Autonet  ", "Datapac/SprintNet",
                                        "Datapac/Tymnet   ", "SprintNet        ", "Tymnet           ",
                                        "SprintNet/Autonet", "User Defined     ", "DunsNet          "};
    // Code 9, the international network, has no entry in the list and comes out as SprintNet. Here
    // out needs 18 bytes.
    std::strcpy(out, names[network >= 0 && network <= network_dunsnet ? network : network_sprintnet]);
    return out;
}
