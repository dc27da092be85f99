// The evaluation of a position: its current value, its stop by the stop type, the sell or hold action, the
// profit and the two returns.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/dates/calendar.h"
#include "common/files/files.h"
#include "common/records/records.h"
#include "data/portfolio/portfolio.h"
#include "data/prices/price_files.h"
#include "data/prices/trend_lines.h"

namespace pr = position_record;

namespace {

// The two action texts for one kind of position. Each is two characters, padded with a blank where
// needed, to fit the record's action field.
struct Actions {
    const char* sell;
    const char* hold;
};

int word(const char* record, int offset) {
    return rec_get_word(record, offset);
}

// Returns can be negative: they are stored as plain two's-complement words.
void put_word(char* record, int offset, int16_t value) {
    // The low byte goes first. Converting to unsigned makes the shift well defined for negatives:
    // -5 becomes FFFB and is stored as FB FF.
    const auto v = static_cast<uint16_t>(value);
    record[offset] = static_cast<char>(v & 0xFF);
    record[offset + 1] = static_cast<char>(v >> 8);
}

// A return in percent as a 16-bit count: rounded half away from zero and kept within the field.
int16_t clamp16(double v) {
    // Only a NaN differs from itself. It is caught here because it would pass both range tests and
    // converting it to an integer is undefined.
    if (!(v == v)) return 0;
    if (v >= 32767) return 32767;
    if (v <= -32768) return -32768;
    // The cast drops any fraction, so rounding is up to the caller; pft_evaluate_position passes
    // whole values.
    return static_cast<int16_t>(v);
}

// The current value of a combined position from its tranches; short tranches count against it.
double combined_value(char tranches[4][pr::buffer_size]) {
    double value = 0;
    for (int i = 0; i < 4; ++i) {
        const char* t = tranches[i];
        // A long tranche of 2 with multiplier 100 at 3.00 gives 600 and a short one of 1 at 2.50
        // gives -250, together 350. Zeroed tranches add 0.
        const double v = word(t, pr::quantity) * word(t, pr::multiplier) * position_double(t, pr::current);
        value += t[pr::kind] == 'S' ? -v : v;
    }
    return value;
}

// True when the current price and the previous close lie on different sides of the line at `stop`, or one of
// them on it.
bool crosses(double cur, double prev, double stop) {
    // With the line at 50, prices 52 and 49 give 2 * -1 = -2, a crossing; 52 and 51 give 2, none.
    return (cur - stop) * (prev - stop) <= 0;
}

}  // namespace

// Takes the ticker, valued day and current price from the record and writes both stops back into
// it. If the trend lines cannot be read, both stops become 0.
void pft_trend_line_stops(char* record) {
    TrendLines lines{};
    char ticker[10] = {};
    rec_get_text(record, pr::ticker, 9, ticker);
    if (tick_read_trend_lines(lines, ticker) != 0) {
        set_position_double(record, pr::stop, 0);
        set_position_double(record, pr::second_stop, 0);
        return;
    }
    float v1 = 0, v2 = 0;
    tick_trend_line_value(lines, word(record, pr::valued), v1, v2);
    // A zero second value means there is one line only. Using it for both stops keeps 0 from
    // becoming the lower stop.
    if (v2 == 0) v2 = v1;
    const double hi = std::max(v1, v2), lo = std::min(v1, v2);
    // The first stop is the line nearer the current price, the lower one on a tie. With lines at
    // 40 and 50 the middle is 45: a price of 43 gives stop 40 and second stop 50, a price of 47
    // the reverse.
    const bool below = (hi - lo) * 0.5 + lo >= position_double(record, pr::current);
    set_position_double(record, pr::stop, below ? lo : hi);
    set_position_double(record, pr::second_stop, below ? hi : lo);
}

double pft_close_before(const char* ticker, DayNumber day) {
    DayNumber before = static_cast<DayNumber>(day - 1);
    // Steps back over days whose weekday number is above 4, giving up after 14 steps so that the
    // loop ends.
    for (int i = 0; i < 14 && cal_weekday(before) > 4; ++i) --before;
    TickerInfo info{};
    copy_symbol(info.symbol, sizeof info.symbol, ticker);
    int handle = 0;
    if (tick_open_ticker_file(info, handle, 1) != 0) return -1;
    double prices[4] = {};
    int32_t volume = 0, extra = 0;
    // The first-day test is made here because tick_read_price_day reports success with zero prices
    // for such a day. Reload is 1 because its cache remembers a block number but not the file.
    const int r = before < info.first_day ? 1
                                          : tick_read_price_day(1, handle, info.security_type, info.storage,
                                                                info.first_day, before, prices, volume, extra);
    file_close(handle);
    // prices[3] is the close. A close of 0 counts as no data, so callers see either a positive
    // price or -1.
    return r == 0 && prices[3] > 0 ? prices[3] : -1;
}

// Copies the ticker's display letters into the record and returns the storage letter of its price
// file. If the file does not open, the letters are blanked and 'S' is returned. The multiplier is
// set to 1 either way.
char pft_ticker_letters(char* record) {
    TickerInfo info{};
    rec_get_text(record, pr::ticker, 8, info.symbol);
    int handle = 0;
    char storage = 'S';
    if (tick_open_ticker_file(info, handle, 1) == 0) {
        rec_put_text(record, pr::display, info.display, 2);
        rec_put_text(record, pr::text46, info.text46, 2);
        storage = info.storage[0];
        file_close(handle);
    } else {
        rec_put_text(record, pr::display, "", 2);
        rec_put_text(record, pr::text46, "", 2);
    }
    rec_put_int16(record, pr::multiplier, 1);
    return storage;
}

// Works on local copies of the record's fields and writes the results back at the end. For a
// combined position the account's file must be open in the slot, since its tranches and summary
// are read there and the summary may be stored.
void pft_evaluate_position(char* record, const AccountInfo& info, int slot) {
    const char kind = record[pr::kind];
    const char stop_type = record[pr::stop_type];
    const bool combined = kind == 'P', is_short = kind == 'S';
    const double entry = position_double(record, pr::entry_price);
    double cur = position_double(record, pr::current);
    double high = position_double(record, pr::highest);
    double low = position_double(record, pr::lowest);
    double stop = position_double(record, pr::stop);
    double second = position_double(record, pr::second_stop);
    const Actions actions = combined ? Actions{"CP", "HP"} : is_short ? Actions{"CS", "HS"} : Actions{"S ", "H "};

    char tranches[4][pr::buffer_size] = {};
    char summary[pr::buffer_size] = {};
    char key[60];
    // Position number 12 gives the key "0012*"; the remainder keeps the number to four digits.
    std::snprintf(key, sizeof key, "%04d%c", word(record, pr::number) % 10000, position_key::combined);
    if (combined) {
        pft_read_position_tranches(slot, key, tranches, summary);
        cur = combined_value(tranches);
        // Only a combined position has its extremes updated here, as its value is computed here.
        // Other kinds keep the highest and lowest already in the record.
        if (cur > high) high = cur;
        if (cur < low) low = cur;
        if (stop_type == 'O' || stop_type == 'B') {
            const double s = position_double(summary, pr::stop), s2 = position_double(summary, pr::second_stop);
            // Shows the band nearer the summary's current price: for bands 40 and 50, a price of
            // 43 gives 40 and 47 gives 50.
            stop = s + (s2 - s) * 0.5 > position_double(summary, pr::current) ? s : s2;
        }
    }

    bool sell = false;
    switch (stop_type) {
        case 'V':
        case 'F':
            // Type F skips this calculation and is tested against the stop already in the record.
            if (stop_type == 'V') {
                // Take entry 100, volatility factor 0.90, threshold 0.10 and share 0.50. A long
                // position with high 105 has not passed 110, so its stop is 90; with high 120 it
                // is 100 + 20 * 0.50 = 110. A short one mirrors this: low 95 gives 110, and low 80
                // gives 100 - 20 * 0.50 = 90.
                if (!is_short)
                    stop = high > (1 + info.gain_threshold) * entry ? entry + (high - entry) * info.gain_share
                                                                    : entry * info.volatility_factor;
                else
                    stop = low >= (1 - info.gain_threshold) * entry ? (2 - info.volatility_factor) * entry
                                                                    : entry - (entry - low) * info.gain_share;
            }
            // A price exactly at the stop still holds, long or short.
            sell = is_short ? cur > stop : !(cur >= stop);
            break;
        case 'T': {
            char* source = combined ? summary : record;
            pft_trend_line_stops(source);
            stop = position_double(source, pr::stop);
            second = position_double(source, pr::second_stop);
            // The new stops were written into the local summary, so it is stored to keep them. An
            // empty ticker means no summary was found, and none is created.
            if (combined && summary[pr::ticker]) {
                std::snprintf(key, sizeof key, "%04d%c", word(record, pr::number) % 10000, position_key::summary);
                pft_store_position(slot, key, summary);
            }
            char ticker[10] = {};
            rec_get_text(source, pr::ticker, 9, ticker);
            double prev = pft_close_before(ticker, word(record, pr::valued));
            // Without a previous close the product in crosses becomes a square, so only a price
            // exactly on a line sells.
            if (prev == -1) prev = cur;
            sell = crosses(cur, prev, stop) || crosses(cur, prev, second);
            break;
        }
        case 'O':
        case 'B': {
            // Bands are those of a combined position's summary; on any other position they hold.
            if (!combined) break;
            const double s = position_double(summary, pr::stop), s2 = position_double(summary, pr::second_stop);
            // With bands 40 and 50, a value of 45 holds for O and sells for B, while 55 sells for
            // O and holds for B. On a band itself both types sell.
            const bool inside_open = s < cur && cur < s2, inside_closed = s <= cur && cur <= s2;
            sell = stop_type == 'O' ? !inside_open : inside_closed;
            break;
        }
        default:
            break;
    }

    // The conversion comes before the multiplication, so the product is not limited to the range
    // of int.
    const double units = static_cast<double>(word(record, pr::quantity)) * word(record, pr::multiplier);
    const double commission = position_double(record, pr::commission);
    const double cost = position_double(record, pr::cost);
    // With 100 units, cost 5000, commission 50 and price 55, a long position earns 5500 - 50 -
    // 5000 = 450, or 9 percent; a short one loses 550, or 11 percent.
    const double profit = is_short ? cost - units * cur - commission : units * cur - commission - cost;
    // The absolute cost keeps the sign of the return equal to that of the profit even when the
    // cost is negative. A zero cost gives 0 instead of a division by zero.
    const double percent = cost == 0 ? 0 : profit / std::fabs(cost) * 100;
    const int16_t returned = clamp16(percent < 0 ? std::ceil(percent - 0.5) : std::floor(percent + 0.5));
    // Both end days count, so a position opened on the market date has been held for 1 day.
    const int days = settings.market_date - word(record, pr::opened) + 1;
    // Scales the already rounded return to a 360-day year and drops the fraction: 5 percent in 70
    // days gives 25.7, stored as 25. An opening date after the market date gives 0.
    const int16_t annual = days > 0 ? clamp16(std::trunc(360.0 / days * returned)) : 0;

    set_position_double(record, pr::current, cur);
    set_position_double(record, pr::highest, high);
    set_position_double(record, pr::lowest, low);
    set_position_double(record, pr::stop, stop);
    set_position_double(record, pr::second_stop, second);
    set_position_double(record, pr::profit, profit);
    put_word(record, pr::return_percent, returned);
    put_word(record, pr::annual_return, annual);
    rec_put_text(record, pr::action, sell ? actions.sell : actions.hold, 3);
}
