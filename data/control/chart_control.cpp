// Choosing the chart control string: a weekly string that is in force wins, then the daily file, then the
// built-in defaults. Missing files never raise a window.
#include "data/control/chart_control.h"

#include <cstring>
#include <string>

#include "common/settings/settings.h"
#include "platform/dos/files.h"

namespace {

// Default 1 and 2 of the market (row 0) and ticker (row 1) strings: the first six panels, daily or weekly.
const char* const chart_control_defaults[2][2] = {
    {"1DYYYYYYNNNNNNNNDNNNNNNNNNNNNNNNN", "1DYYYYYYNNNNNNNNWNNNNNNNNNNNNNNNN"},
    {"1DYYYYYYNNNNNNNNNNNNNNNNNNNNNNNN", "1WYYYYYYNNNNNNNNNNNNNNNNNNNNNNNN"},
};

}  // namespace

int chart_control_length(int kind) {
    return kind == chart_kind::ticker ? 32 : 33;
}

void tick_default_chart_control(char* out, int kind, int which) {
    std::strcpy(out, chart_control_defaults[kind == chart_kind::ticker ? 1 : 0][which == 2 ? 1 : 0]);
}

int tick_read_control_file(int daily, int kind, char* out) {
    const bool ticker = kind == chart_kind::ticker;
    const std::string path = std::string(ticker ? settings.ticker_path : settings.market_path) + (daily ? "D" : "W") +
                             (ticker ? "TICKER.CTR" : "MARKET.CTR");
    DosStream* stream = dos_fopen(path, "rt");
    if (!stream) return 0;
    *out = 0;
    // One line of up to the string's length; a line end that comes earlier stays in the text.
    if (!dos_fgets(out, chart_control_length(kind) + 1, stream)) *out = 0;
    dos_fclose(stream);
    return 1;
}

void tick_read_chart_control(char* out, int kind) {
    char weekly[40] = {}, daily[40] = {};
    if (tick_read_control_file(0, kind, weekly)) {
        if (weekly[0] != '0') {
            std::strcpy(out, weekly);
        } else if (tick_read_control_file(1, kind, daily)) {
            std::strcpy(out, daily);
        } else {
            tick_default_chart_control(out, kind, 1);
        }
        return;
    }
    if (!tick_read_control_file(1, kind, daily))
        tick_default_chart_control(out, kind, 1);
    else if (daily[0] == '0')
        tick_default_chart_control(out, kind, 2);
    else
        std::strcpy(out, daily);
}
