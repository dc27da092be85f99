// The form's loop: each field edited by its kind, the keys that lead from field to field, and the checks that run
// when the user leaves.
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/device/device.h"
#include "common/files/files.h"
#include "common/help/help.h"
#include "modules/commset/call/call.h"
#include "modules/commset/form/form.h"

namespace {

namespace f = form_field;

bool is_yes_no_field(int field) {
    return field == f::dj_intraday || field == f::dd_intraday || field == f::warner_intraday ||
           field == f::id_international || field == f::id_intraday;
}

bool is_network_field(int field) {
    return field == f::dj_network || field == f::dd_network || field == f::warner_network || field == f::id_network;
}

// The line editor on the field, starting from its current text, which the result then replaces.
int edit_line(int field, int& key) {
    FieldDesc& d = form_fields[field];
    const int extended = scr_edit_field(d, key);
    std::strcpy(d.initial, d.result);
    return extended;
}

// Edits the current field by its kind; accepted is cleared when the field's value is refused.
int edit_current(FormState& form, int& key, int& accepted) {
    const int field = form.current;
    accepted = 1;
    switch (field) {
        case f::service:
            return cset_choose_service(form, key);
        case f::dial:
            return cset_choose_dial(form, key);
        case f::port:
            return cset_choose_port(form, key);
        case f::baud:
            return cset_choose_baud(form, key);
        case f::irq:
            return cset_choose_irq(form, key);
        case f::data_bits:
            return cset_choose_data_bits(form, key);
        case f::parity:
            return cset_choose_parity(form, key);
        case f::stop_bits:
            return cset_choose_stop_bits(form, key);
        default:
            break;
    }
    if (is_network_field(field)) return cset_choose_network(form, field, key);
    const int extended = edit_line(field, key);
    FieldDesc& d = form_fields[field];
    if (field == f::opening || field == f::closing) {
        if (!cset_check_time(d)) {
            help_show_page(d.help_page);
            accepted = 0;
        }
    } else if (is_yes_no_field(field)) {
        d.initial[0] = d.initial[0] == 'Y' ? 'Y' : 'N', d.initial[1] = 0;
        cset_store_service_field(field, d.initial, form);
        cset_show_field_value(field);
        // No intraday data comes from Warner.
        if (field == f::warner_intraday && d.initial[0] == 'Y') {
            help_show_page(form_help::no_intraday);
            accepted = 0;
        }
    } else if (cset_field_service(field) >= 0) {
        cset_store_service_field(field, d.initial, form);
    }
    return extended;
}

// The field that leaving must go back to, or -1 when the form may be left.
int leaving_check(FormState& form, int extended, int key) {
    if (std::strcmp(form_fields[f::opening].initial, form_fields[f::closing].initial) >= 0) {
        help_show_page(form_help::times);
        return f::opening;
    }
    const bool esc = !extended && key == key::esc;
    if (esc && form.warned) return -1;
    int missing = -1;
    if (!cset_missing_field(&missing, form)) return -1;
    if (esc) {
        help_show_page(form_help::missing);
        form.warned = 1;
    }
    return missing;
}

// The first field of the service's column at the row of a modem field, -1 where the column has none.
int column_field_at(int service, int modem_field) {
    const ServiceColumn column = cset_service_column(service);
    const int field = column.first + (modem_field - f::dial);
    return field <= column.last ? field : -1;
}

}  // namespace

int cset_check_time(const FieldDesc& field) {
    const std::string text = field.result ? field.result : "";
    const std::string hours = text.substr(0, 2), minutes = text.size() > 3 ? text.substr(3, 2) : "";
    return hours > "23" || minutes > "59" ? 0 : 1;
}

int cset_next_field(int accepted, int service, const FieldDesc& field, int current, int extended, int key) {
    if (!extended && key == key::esc) return -1;
    // Left from the modem column goes into the active service's column on the same row, where it has one.
    if (extended && key == key::left && current >= f::dial && current <= f::stop_bits) {
        const int target = column_field_at(service, current);
        return target >= 0 ? target : current;
    }
    if (current == f::retry && (!extended || key == key::down)) return cset_service_column(service).first;
    if (extended && key == key::down &&
        (current == f::dj_intraday || current == f::dd_intraday || current == f::warner_intraday ||
         current == f::id_intraday))
        return f::setup;
    // F1 also shows the field's value; otherwise the keys lead as on every form, Home to opening and End to setup.
    if (accepted && extended && key == key::f1) cset_show_field_value(current);
    return cset_next_form_field(accepted, field, current, extended, key, f::setup);
}

int cset_missing_field(int* index, const FormState& form) {
    const auto empty = [](int field) { return form_fields[field].initial[0] == 0; };
    static constexpr int required[service_count][5] = {
        {f::dd_user_id, f::dd_password, f::dd_charge, f::dd_phone, -1},
        {f::dj_password, f::dj_phone, -1, -1, -1},
        {f::warner_account, f::warner_user, f::warner_password, f::warner_phone, -1},
        {f::id_account, f::id_password, f::id_phone, -1, -1},
    };
    const auto found = [&](int field) {
        *index = field;
        return 1;
    };
    if (empty(f::opening)) return found(f::opening);
    if (empty(f::closing)) return found(f::closing);
    for (int field : required[form.service])
        if (field >= 0 && empty(field)) return found(field);
    if (form.service == service_dial_data && std::atoi(form_fields[f::dd_limit].initial) <= 0)
        return found(f::dd_limit);
    return 0;
}

int cset_edit_form(int handle, uint8_t* record) {
    scr_fields_alloc(form_fields, form_field_count);
    FormState form;
    form.record = record;
    cset_load_form(form);
    cset_draw_frame();
    cset_show_values(form);
    cset_show_service_block(form.service, form);
    form.current = 0;
    while (form.current != -1) {
        int key = 0, accepted = 1;
        const int extended = edit_current(form, key, accepted);
        const int next =
            cset_next_field(accepted, form.service, form_fields[form.current], form.current, extended, key);
        if (next != -1) {
            form.warned = 0;
            form.current = next;
            continue;
        }
        form.current = leaving_check(form, extended, key);
    }
    cset_store_form(form);
    const int written = blk_write(handle, 1, record);
    scr_fields_free(form_fields, form_field_count);
    return written;
}
