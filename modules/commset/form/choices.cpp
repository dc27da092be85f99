// The choice fields of the form: a value out of a fixed set that every plain key moves on, and the texts of the
// modem values.
#include <cstdio>
#include <cstring>

#include "common/device/device.h"
#include "common/help/help.h"
#include "common/settings/settings.h"
#include "modules/commset/call/call.h"
#include "modules/commset/form/form.h"

namespace {

void show_prompt(const char* prompt) {
    const int* c = settings.colour;
    scr_set_cursor(24, 0);
    scr_put_cells(80, ' ', c[211], c[212]);
    scr_print_at(24, (80 - static_cast<int>(std::strlen(prompt))) / 2, c[211], c[212], prompt);
}

void set_text(int field, const char* text) {
    FieldDesc& d = form_fields[field];
    std::snprintf(d.initial, static_cast<size_t>(d.width), "%s", text);
}

// Shows the field's value while it is chosen, and steps it on each plain key but Esc and Enter.
template <typename Step>
int choose(int field, int& key_code, Step step) {
    const FieldDesc& d = form_fields[field];
    const int* c = settings.colour;
    show_prompt(d.prompt);
    int extended = 0;
    for (;;) {
        scr_show_field(d.row, d.col, c[211], c[212], d.width, nullptr, d.initial);
        scr_set_cursor(d.row, d.col);
        scr_cursor_shape(0, 12, 13);
        extended = kbd_read_key(key_code);
        scr_cursor_shape(1, 0, 0);
        if (extended || key_code == key::esc || key_code == key::enter) break;
        step();
    }
    scr_show_field(d.row, d.col, c[209], c[210], d.width, nullptr, d.initial);
    scr_set_cursor(24, 0);
    scr_put_cells(80, ' ', c[200], c[201]);
    return extended;
}

// The order in which each service's networks are offered.
struct NetworkOrder {
    int count;
    int codes[5];
};
constexpr NetworkOrder network_orders[service_count] = {
    {5, {network_autonet, network_datapac_autonet, network_datapac_sprintnet, network_sprintnet, network_user_defined}},
    {5, {network_datapac_sprintnet, network_datapac_tymnet, network_sprintnet, network_tymnet, network_user_defined}},
    {3, {network_datapac_sprintnet, network_sprintnet, network_user_defined}},
    {3, {network_sprintnet, network_user_defined, network_dunsnet}},
};

}  // namespace

const char* cset_dial_text(ModemSettings& m) {
    if (m.dial != 'P') m.dial = 'T';
    return m.dial == 'P' ? "Pulse" : "Tone ";
}

const char* cset_port_text(ModemSettings& m) {
    static char text[16];
    if (m.port < 1 || m.port > 4) m.port = 1;
    std::snprintf(text, sizeof text, "COM%d", m.port);
    return text;
}

const char* cset_baud_text(ModemSettings& m) {
    switch (m.baud) {
        case 300:
            return "300 ";
        case 1200:
            return "1200";
        case 4800:
            return "4800";
        case 9600:
            return "9600";
        default:
            m.baud = 2400;
            return "2400";
    }
}

const char* cset_irq_text(ModemSettings& m) {
    static char text[2];
    // An IRQ outside 0 to 7 is the usual one of the port.
    if (m.irq < 0 || m.irq > 7) m.irq = m.port == 1 || m.port == 3 ? 4 : 3;
    text[0] = static_cast<char>('0' + m.irq);
    return text;
}

const char* cset_data_bits_text(ModemSettings& m) {
    if (m.data_bits != 8) m.data_bits = 7;
    return m.data_bits == 8 ? "8" : "7";
}

const char* cset_parity_text(ModemSettings& m) {
    if (m.parity == 1) return "Odd ";
    if (m.parity == 2) return "Even";
    m.parity = 0;
    return "None";
}

const char* cset_stop_bits_text(ModemSettings& m) {
    if (m.stop_bits != 2) m.stop_bits = 1;
    return m.stop_bits == 2 ? "2" : "1";
}

int cset_choose_dial(FormState& form, int& key) {
    return choose(form_field::dial, key, [&] {
        form.modem.dial = form.modem.dial == 'T' ? 'P' : 'T';
        set_text(form_field::dial, cset_dial_text(form.modem));
    });
}

int cset_choose_port(FormState& form, int& key) {
    return choose(form_field::port, key, [&] {
        ModemSettings& m = form.modem;
        m.port = static_cast<int16_t>(m.port % 4 + 1);
        set_text(form_field::port, cset_port_text(m));
        const int16_t irq = m.port == 1 || m.port == 3 ? 4 : 3;
        if (irq != m.irq) {
            m.irq = irq;
            set_text(form_field::irq, cset_irq_text(m));
            cset_show_field_value(form_field::irq);
        }
    });
}

int cset_choose_baud(FormState& form, int& key) {
    return choose(form_field::baud, key, [&] {
        static constexpr int16_t rates[] = {300, 1200, 2400, 4800, 9600};
        int i = 0;
        while (i < 5 && rates[i] != form.modem.baud) ++i;
        form.modem.baud = rates[i < 5 ? (i + 1) % 5 : 2];
        set_text(form_field::baud, cset_baud_text(form.modem));
    });
}

int cset_choose_irq(FormState& form, int& key) {
    return choose(form_field::irq, key, [&] {
        form.modem.irq = static_cast<int16_t>(form.modem.irq + 1 > 7 ? 0 : form.modem.irq + 1);
        set_text(form_field::irq, cset_irq_text(form.modem));
    });
}

int cset_choose_data_bits(FormState& form, int& key) {
    return choose(form_field::data_bits, key, [&] {
        ++form.modem.data_bits;
        set_text(form_field::data_bits, cset_data_bits_text(form.modem));
    });
}

int cset_choose_parity(FormState& form, int& key) {
    return choose(form_field::parity, key, [&] {
        ++form.modem.parity;
        set_text(form_field::parity, cset_parity_text(form.modem));
    });
}

int cset_choose_stop_bits(FormState& form, int& key) {
    return choose(form_field::stop_bits, key, [&] {
        ++form.modem.stop_bits;
        set_text(form_field::stop_bits, cset_stop_bits_text(form.modem));
    });
}

int cset_next_network(int service, int network) {
    const NetworkOrder& order = network_orders[service >= 0 && service < service_count ? service : 0];
    for (int i = 0; i < order.count; ++i)
        if (order.codes[i] == network) return order.codes[(i + 1) % order.count];
    // A code outside the order climbs towards it; one past every code of the order starts it again.
    if (network >= 0 && network < order.codes[order.count - 1]) return network + 1;
    return order.codes[0];
}

int cset_choose_network(FormState& form, int field, int& key) {
    const int service = cset_field_service(field);
    return choose(field, key, [&] {
        ServiceSettings& b = form.services[service];
        b.network = static_cast<int16_t>(cset_next_network(service, b.network));
        char name[network_name_width + 1];
        set_text(field, cset_network_name(b.network, name));
    });
}

int cset_choose_service(FormState& form, int& key) {
    return choose(form_field::service, key, [&] {
        // The services after the active one, round to itself, that have their dialer here.
        char program[16];
        bool any = false;
        for (int i = 0; i < service_count; ++i) any = any || cset_dialer_present(i);
        if (!any) {
            help_show_page(form_help::no_dialer);
            return;
        }
        int service = form.service;
        do {
            service = (service + 1) % service_count;
        } while (cset_dialer_program(service, 0, program) < 0);
        form.service = service;
        char name[service_name_width + 1];
        set_text(form_field::service, cset_service_name(service, name));
        cset_show_service_block(service, form);
    });
}
