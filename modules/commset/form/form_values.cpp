// The form's texts: from the record into the fields and blocks, on the screen, and back into the record.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/bundle/bundle.h"
#include "common/device/device.h"
#include "common/screen/screen.h"
#include "common/settings/settings.h"
#include "modules/commset/call/call.h"
#include "modules/commset/form/form.h"

namespace {

namespace f = form_field;

// What part of its service's block a service field holds.
enum class Part { first, second, third, phone, network, fourth, intraday };

// Ties a form field to its place in a service block. The lookup is needed because first, second
// and third differ by service: the password is first for Dow Jones, second for DIAL/DATA and third
// for Warner.
struct ServiceField {
    int field, service;
    Part part;
    const char* label;
};

// Loading, drawing and storing all go by this table, so a service field without a row would get no
// text and no label. Each part must agree with the layouts in comm_record.cpp, which decide the
// bytes it is saved to.
constexpr ServiceField service_fields[] = {
    {f::dj_password, service_dow_jones, Part::first, "Password:"},
    {f::dj_phone, service_dow_jones, Part::phone, "Phone:"},
    {f::dj_network, service_dow_jones, Part::network, "Network:"},
    {f::dj_intraday, service_dow_jones, Part::intraday, "Intraday?"},
    {f::dd_user_id, service_dial_data, Part::first, "User id:"},
    {f::dd_password, service_dial_data, Part::second, "Password:"},
    {f::dd_charge, service_dial_data, Part::third, "Charge code:"},
    {f::dd_phone, service_dial_data, Part::phone, "Phone:"},
    {f::dd_network, service_dial_data, Part::network, "Network:"},
    {f::dd_limit, service_dial_data, Part::fourth, "Input limit:"},
    {f::dd_intraday, service_dial_data, Part::intraday, "Intraday?"},
    {f::warner_account, service_warner, Part::first, "Account:"},
    {f::warner_user, service_warner, Part::second, "User:"},
    {f::warner_password, service_warner, Part::third, "Password:"},
    {f::warner_phone, service_warner, Part::phone, "Phone:"},
    {f::warner_network, service_warner, Part::network, "Network:"},
    {f::warner_intraday, service_warner, Part::intraday, "Intraday?"},
    {f::id_account, service_interactive, Part::first, "Account:"},
    {f::id_password, service_interactive, Part::second, "Password:"},
    {f::id_phone, service_interactive, Part::phone, "Phone:"},
    {f::id_network, service_interactive, Part::network, "Network:"},
    {f::id_international, service_interactive, Part::fourth, "Internat'l?"},
    {f::id_intraday, service_interactive, Part::intraday, "Intraday?"},
};

const ServiceField* service_field(int field) {
    for (const auto& s : service_fields)
        if (s.field == field) return &s;
    return nullptr;
}

// The text of the block that a service field holds (networks and letters have none of their own).
char* part_text(ServiceSettings& b, Part part) {
    switch (part) {
        case Part::first:
            return b.first;
        case Part::second:
            return b.second;
        case Part::third:
            return b.third;
        case Part::phone:
            return b.phone;
        case Part::fourth:
            return b.fourth;
        default:
            // Network and intraday end here. load_service_fields handles both before asking, and
            // cset_store_service_field tests for null, so a network name given to it leaves the
            // block's network code unchanged.
            return nullptr;
    }
}

// The width includes the NUL: the baud field of width 5 takes "9600" whole and would lose a fifth
// character. The field's initial must already point at that many bytes.
void set_text(int field, const char* text) {
    FieldDesc& d = form_fields[field];
    std::snprintf(d.initial, static_cast<size_t>(d.width), "%s", text);
}

// The length is tested first, so that text[2] lies within the string. "9:30" fails there with its
// 4 characters; "09:30" passes both shape tests and goes on to cset_check_time.
bool is_time(const char* text) {
    FieldDesc probe{};
    probe.initial = probe.result = const_cast<char*>(text);
    return std::strlen(text) == 5 && text[2] == ':' && cset_check_time(probe);
}

const int* colour() {
    return settings.colour;
}

}  // namespace

int cset_field_service(int field) {
    const ServiceField* s = service_field(field);
    return s ? s->service : -1;
}

ServiceColumn cset_service_column(int service) {
    // Indexed by service code, so DIAL/DATA comes first here, unlike in service_fields. Each pair
    // is the first and last field of a service's column.
    static constexpr ServiceColumn columns[service_count] = {{f::dd_user_id, f::dd_intraday},
                                                             {f::dj_password, f::dj_intraday},
                                                             {f::warner_account, f::warner_intraday},
                                                             {f::id_account, f::id_intraday}};
    return columns[service >= 0 && service < service_count ? service : 0];
}

// The service fields' texts from the blocks: texts as they are, networks by name, flags by letter.
static void load_service_fields(FormState& form) {
    for (const auto& s : service_fields) {
        ServiceSettings& b = form.services[s.service];
        char name[network_name_width + 1];
        // Network and intraday have to be taken out before the last branch: part_text gives null
        // for them, and set_text formats its argument with "%s", which needs a real string.
        if (s.part == Part::network)
            set_text(s.field, cset_network_name(b.network, name));
        else if (s.part == Part::intraday)
            set_text(s.field, std::string(1, b.intraday).c_str());
        else
            set_text(s.field, part_text(b, s.part));
    }
}

void cset_load_form(FormState& form) {
    uint8_t* record = form.record;
    form.service = cset_record_service(record);
    MarketTimes times;
    cset_market_times(block_get, times, record);
    // A time that does not read as one is shown as the market's usual hours.
    set_text(f::opening, is_time(times.opening) ? times.opening : "09:30");
    set_text(f::closing, is_time(times.closing) ? times.closing : "16:00");
    char name[service_name_width + 1];
    set_text(f::service, cset_service_name(form.service, name));
    set_text(f::retry, std::to_string(cset_record_number(record, comm_record::retry_minutes)).c_str());

    cset_modem_block(block_get, form.modem, record);
    set_text(f::dial, cset_dial_text(form.modem));
    set_text(f::port, cset_port_text(form.modem));
    set_text(f::baud, cset_baud_text(form.modem));
    set_text(f::irq, cset_irq_text(form.modem));
    set_text(f::data_bits, cset_data_bits_text(form.modem));
    set_text(f::parity, cset_parity_text(form.modem));
    set_text(f::stop_bits, cset_stop_bits_text(form.modem));
    set_text(f::carrier, std::to_string(form.modem.carrier_timeout).c_str());
    // This value is not in form.modem: the cset_modem_block call above has put it into comm_state,
    // so it must come first.
    set_text(f::response, std::to_string(comm_state.response_timeout).c_str());
    set_text(f::setup, form.modem.setup);

    // All four blocks are read, not just the active one, because cset_store_form writes all four
    // back; an unread block would replace its service's settings with whatever it held.
    for (int service = 0; service < service_count; ++service)
        cset_service_block(service, block_get, form.services[service], record);
    // The input limit is a number: whatever else stands there reads as its digits.
    ServiceSettings& dd = form.services[service_dial_data];
    // The record field has two digits, so the result is at most "99" and fits with its NUL. "05"
    // and "5x" both become "5", and a field without a leading digit becomes "0". It must be done
    // before load_service_fields copies the text into the form.
    std::snprintf(dd.fourth, sizeof dd.fourth, "%d", cset_record_number(record, comm_record::dd_input_limit));
    load_service_fields(form);
}

void cset_draw_frame() {
    const int fg = colour()[200], bg = colour()[201];
    scr_clear_colour(fg, bg);
    scr_draw_box(0, 23, 0, 79, frame_mixed, fg, bg, fg, "");
    scr_draw_box(1, 8, 1, 78, frame_single, fg, bg, fg, " Communications Parameters ");
    scr_draw_box(9, 21, 1, 53, frame_single, fg, bg, fg, " Data Service Parameters ");
    scr_draw_box(9, 21, 54, 78, frame_single, fg, bg, fg, " Modem Parameters ");
    static const struct {
        int row, col;
        const char* text;
    } labels[] = {{3, 4, "Market opens at:"}, {3, 30, "(local time)"},   {4, 4, "Market closes at:"},
                  {4, 30, "(local time)"},    {5, 4, "Active service:"}, {6, 4, "Retry call after:"},
                  {6, 30, "(minutes)"},       {11, 57, "Dial method:"},  {12, 57, "Port:"},
                  {13, 57, "Baud rate:"},     {14, 57, "IRQ channel:"},  {15, 57, "Data bits:"},
                  {16, 57, "Parity:"},        {17, 57, "Stop bits:"},    {18, 57, "Timeout CD:"},
                  {19, 57, "Timeout rsp:"},   {22, 4, "Modem setup:"}};
    for (const auto& l : labels) scr_print_at(l.row, l.col, fg, bg, l.text);
}

void cset_show_field_value(int field) {
    const FieldDesc& d = form_fields[field];
    const int fg = colour()[209], bg = colour()[210];
    if (d.valid) {
        scr_show_yes_no(d.row, d.col, d.initial[0]);
        return;
    }
    char shown[64];
    const char* text = d.secret ? fld_secret_text(shown, sizeof shown, d.initial, d.secret) : d.initial;
    scr_show_field(d.row, d.col, fg, bg, d.width, nullptr, text);
}

void cset_show_values(FormState&) {
    // Covers the fields that do not depend on the service. The modem setup comes after the service
    // fields in the table and so needs its own call; the service fields are left to
    // cset_show_service_block.
    for (int field = f::opening; field <= f::response; ++field) cset_show_field_value(field);
    cset_show_field_value(f::setup);
}

void cset_show_service_block(int service, FormState&) {
    const int fg = colour()[200], bg = colour()[201];
    // Wipes columns 2 to 51, inside the box sides at 1 and 53. Without this, a change from
    // DIAL/DATA, which reaches row 17, to Dow Jones, which ends at row 14, would leave three rows
    // of the old service standing.
    for (int row = 10; row <= 17; ++row) {
        scr_set_cursor(row, 2);
        scr_put_cells(50, ' ', fg, bg);
    }
    for (const auto& s : service_fields) {
        if (s.service != service) continue;
        scr_print_at(form_fields[s.field].row, 4, fg, bg, s.label);
        cset_show_field_value(s.field);
    }
}

void cset_store_service_field(int field, const char* text, FormState& form) {
    const ServiceField* s = service_field(field);
    if (!s) return;
    ServiceSettings& b = form.services[s->service];
    if (s->part == Part::intraday) {
        b.intraday = text[0] == 'Y' ? 'Y' : 'N';
    } else if (s->part == Part::fourth && s->service == service_interactive) {
        // For Interactive Data the fourth text is a flag and is forced to Y or N. For DIAL/DATA it
        // is the input limit, which goes on to the plain copy below.
        b.fourth[0] = text[0] == 'Y' ? 'Y' : 'N', b.fourth[1] = 0;
    } else if (char* out = part_text(b, s->part)) {
        // The form width serves as the size of the block's array, so it must never be the larger
        // of the two. They match now: 35 for a phone, 11 for the Dow Jones password, 3 for the
        // input limit.
        const int width = form_fields[field].width;
        std::snprintf(out, static_cast<size_t>(width), "%s", text);
    }
}

// Gathers from two sources. The modem setup, timeouts, market times and retry minutes come from
// the field texts; the active service, the other modem settings and the service blocks must
// already be up to date in form, because their field texts are not read here. Service edits get
// there through cset_store_service_field.
void cset_store_form(FormState& form) {
    uint8_t* record = form.record;
    // Service 2 is stored as the character '2'. A code outside 0 to 3 would be read back as
    // DIAL/DATA.
    record[comm_record::service.offset] = static_cast<uint8_t>('0' + form.service);
    std::snprintf(form.modem.setup, sizeof form.modem.setup, "%s", form_fields[f::setup].initial);
    form.modem.carrier_timeout = static_cast<int16_t>(std::atoi(form_fields[f::carrier].initial));
    // Has to be set before the modem block is put, which takes the response timeout from
    // comm_state. An empty field gives 0.
    comm_state.response_timeout = static_cast<int16_t>(std::atoi(form_fields[f::response].initial));
    cset_modem_block(block_put, form.modem, record);
    for (int service = 0; service < service_count; ++service)
        cset_service_block(service, block_put, form.services[service], record);
    MarketTimes times;
    std::snprintf(times.opening, sizeof times.opening, "%s", form_fields[f::opening].initial);
    std::snprintf(times.closing, sizeof times.closing, "%s", form_fields[f::closing].initial);
    cset_market_times(block_put, times, record);
    rec_put_text(record, comm_record::retry_minutes.offset, form_fields[f::retry].initial,
                 comm_record::retry_minutes.width);
}
