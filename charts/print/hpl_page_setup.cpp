// The LaserJet page set-up: eleven PCL commands, each after its own ESC, with nothing in between.
#include "charts/print/hpl_page_setup.h"

#include "common/device/device.h"

namespace {

constexpr const char* setup_commands[] = {
    "&l0O",   // portrait
    "(8U",    // Roman-8 symbol set
    "(s0P",   // fixed spacing
    "(s10H",  // 10 characters per inch
    "(s12V",  // 12 points
    "(s0S",   // upright
    "(s0B",   // medium stroke
    "(s3T",   // typeface 3
    "&l8C",   // vertical motion 8/48 inch
    "&l6D",   // 6 lines per inch
    "&k12H",  // horizontal motion 12/120 inch
};

}  // namespace

void prn_hpl_page_setup() {
    for (const char* command : setup_commands) {
        prn_send_esc();
        for (const char* p = command; *p; ++p) prn_send_byte(0, *p);
    }
}
