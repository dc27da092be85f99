// The set-up of a call from the settings record: which dialer serves the service, its login text, phone number
// and network, and whether the login items are all there.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "common/files/find.h"
#include "common/help/help.h"
#include "modules/commset/call/call.h"
#include "platform/dos/files.h"

namespace {

constexpr const char* dialers[service_count] = {"LINK_DD.EXE", "LINK_DJ.EXE", "LINK_W.EXE", "LINK_ID.EXE"};
constexpr int no_dialer_page = 100;

// Warner's code from the environment when it has its form, else nullptr.
const char* warner_code() {
    const char* code = std::getenv(warner_code_variable);
    if (!code || std::strlen(code) != 5) return nullptr;
    const auto u = [&](int i) { return static_cast<unsigned char>(code[i]); };
    if (code[0] != ' ' || !std::ispunct(u(1)) || !std::isdigit(u(2)) || !std::isupper(u(3)) || !std::isupper(u(4)))
        return nullptr;
    return code;
}

bool all_there(std::initializer_list<const char*> texts) {
    for (const char* t : texts)
        if (!t[0]) return false;
    return true;
}

bool login_items_there(int service, const ServiceSettings& b) {
    switch (service) {
        case service_dial_data:
            return all_there({b.first, b.second, b.third, b.phone});
        case service_dow_jones:
            return all_there({b.first, b.phone});
        case service_warner:
            return all_there({b.first, b.second, b.third, b.phone});
        case service_interactive:
            return all_there({b.first, b.second, b.phone});
        default:
            return false;
    }
}

void append(char* out, int size, std::initializer_list<const char*> parts) {
    for (const char* p : parts) std::strncat(out, p, static_cast<size_t>(size) - 1 - std::strlen(out));
}

}  // namespace

bool cset_dialer_present(int service) {
    return service >= 0 && service < service_count && file_exists(dialers[service]) == 1;
}

int cset_dialer_program(int service, int, char* name_out) {
    if (service >= 0 && service < service_count) std::strcpy(name_out, dialers[service]);
    if (cset_dialer_present(service)) return service;
    help_show_page(no_dialer_page);
    return -1;
}

int cset_credentials_present(int service, const uint8_t* record) {
    if (service < 0 || service >= service_count) return 1;
    ServiceSettings b;
    cset_service_block(service, block_get, b, const_cast<uint8_t*>(record));
    return login_items_there(service, b) ? 0 : 1;
}

// The set-up common to both sources; with_extras adds the intraday letter, the input limit and the network of
// Interactive Data's international data.
static int build_setup(int service, ModemSettings& modem, CallSetup& setup, uint8_t* record, bool with_extras) {
    setup.retry_minutes = static_cast<int16_t>(cset_record_number(record, comm_record::retry_minutes));
    cset_modem_block(block_get, modem, record);
    setup.service = static_cast<int16_t>(service);
    cset_service_name(service, setup.name);
    if (service < 0 || service >= service_count) return 1;
    ServiceSettings b;
    cset_service_block(service, block_get, b, record);
    if (!login_items_there(service, b)) return 1;
    char* login = setup.login;
    const int size = sizeof setup.login;
    login[0] = 0;
    switch (service) {
        case service_dial_data:
            append(login, size, {b.first, " ", b.second, " ", b.third});
            break;
        case service_dow_jones:
            append(login, size, {b.first});
            break;
        case service_warner: {
            const char* code = warner_code();
            if (!code) return 1;
            append(login, size, {b.first, code, b.second, " ", b.third});
            break;
        }
        default:
            append(login, size, {b.first, b.second});
    }
    std::strcpy(setup.phone, b.phone);
    setup.network = b.network;
    if (!with_extras) return 0;
    setup.intraday = b.intraday;
    if (service == service_dial_data) {
        const int limit = cset_record_number(record, comm_record::dd_input_limit);
        comm_state.input_limit = static_cast<int16_t>(limit < 1 ? 5 : limit);
    }
    if (service == service_interactive && b.fourth[0] == 'Y' && b.network == network_dunsnet)
        setup.network = network_dunsnet_international;
    return 0;
}

int cset_call_setup(int service, ModemSettings& modem, CallSetup& setup, uint8_t* record) {
    return build_setup(service, modem, setup, record, true);
}

int cset_call_setup_from_file(int service, ModemSettings& modem, CallSetup& setup) {
    const int handle = dos_open_file(comm_file_name, dos_open::read_only | dos_open::binary);
    if (handle < 0) {
        dos_errno = 0;
        return 1;
    }
    uint8_t record[comm_record_size];
    const int got = dos_read(handle, record, comm_record_size);
    dos_close(handle);
    dos_errno = 0;
    if (got != comm_record_size) return 1;
    if (service == -1) service = cset_record_service(record);
    return build_setup(service, modem, setup, record, false);
}
