// The daily, weekly and group report tables with their indexes, as the outside report generator leaves them in
// the report folder. Prices come from the sample's own bars and the ratings and scores from their moves, so that
// a report line agrees with the chart it opens.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/dates/calendar.h"
#include "platform/dbase/dbase.h"
#include "tools/sample/sample.h"

namespace {

// One symbol's figures over its bars, every `step` bars (1 daily, 5 weekly).
struct Figures {
    // Changes, volatility and average gaps are in percent. The ma_gap slots follow the periods
    // listed in figures_of, and nearest_third picks one by its index.
    double close = 0, change_st = 0, change_lt = 0, accumulation = 0, volatility = 0, ma_gap[4] = {};
    int rsi = 50;
    int signal_bars_ago = 0;
    bool breakout = false;
};

// Counts back from the newest bar, 0 being the last close. A reach past the start gives the oldest
// close, and no bars give 0, which callers test before dividing.
double close_back(const std::vector<SampleBar>& bars, int back) {
    const int i = std::max(0, static_cast<int>(bars.size()) - 1 - back);
    return bars.empty() ? 0 : bars[static_cast<size_t>(i)].close;
}

// Averages the sampled closes, newest first. With a short history the oldest close is counted
// again for the periods that are lacking, so the divisor stays count, which must be above 0.
double average_back(const std::vector<SampleBar>& bars, int step, int count) {
    double sum = 0;
    for (int k = 0; k < count; ++k) sum += close_back(bars, k * step);
    return sum / count;
}

// Samples the daily bars at intervals of step rather than building weekly bars. Periods are
// counted back from the last bar, so a week here is five bars ending there, not a calendar week.
Figures figures_of(const std::vector<SampleBar>& bars, int step) {
    Figures f;
    f.close = close_back(bars, 0);
    // With step 5 these reach back 105 and 1200 bars. A shorter history measures the change from
    // its first bar.
    const double st = close_back(bars, 21 * step), lt = close_back(bars, 240 * step);
    f.change_st = st > 0 ? (f.close / st - 1) * 100 : 0;
    f.change_lt = lt > 0 ? (f.close / lt - 1) * 100 : 0;
    int ups = 0;
    double signed_volume = 0, volume = 0, moves = 0, high = 0, low = 1e30;
    // Twenty periods are compared, each with the one before it. The volume is that of the sampled
    // bar alone, not the sum over the step.
    for (int k = 0; k < 20; ++k) {
        const double now = close_back(bars, k * step), before = close_back(bars, (k + 1) * step);
        // The inner min stops at the first bar, as close_back does. With no bars the subtraction
        // wraps and i is no valid index, which is why the next line tests for empty before
        // reading.
        const size_t i = bars.size() - 1 - std::min<size_t>(bars.size() - 1, static_cast<size_t>(k * step));
        const double v = bars.empty() ? 0 : bars[i].volume;
        if (k < 14 && now > before) ++ups;
        // An unchanged close counts its volume as positive here, though it is not counted among
        // the ups above.
        signed_volume += now >= before ? v : -v;
        volume += v;
        moves += before > 0 ? std::fabs(now / before - 1) * 100 : 0;
        // The latest close is left out of the range, since a close could not lie outside a range
        // that includes it. The breakout test below thus compares it with the 19 sampled closes
        // before it.
        if (k > 0) high = std::max(high, now), low = std::min(low, now);
    }
    // The share of rising periods among the last 14, in whole percent: 7 give 50, and 10 give 71
    // because the division truncates.
    f.rsi = ups * 100 / 14;
    // Signed volume over total volume stays between -100 and 100. Indexes with no volume would
    // divide by zero, so they get 0.
    f.accumulation = volume > 0 ? signed_volume / volume * 100 : 0;
    f.volatility = moves / 20;
    f.breakout = f.close > high || f.close < low;
    // The slots feed MV_ST, MV_IT, MV_LT and MV_STAT in this order. The last two share a period of
    // 200.
    const int periods[4] = {15, 100, 200, 200};
    for (int p = 0; p < 4; ++p) {
        const double ma = average_back(bars, step, periods[p]);
        f.ma_gap[p] = ma > 0 ? (f.close / ma - 1) * 100 : 0;
    }
    // Derives an age of 0 to 9 periods from the short-term change, with no random draw: a change
    // of 5% gives 35, whose remainder by 10 is 5.
    f.signal_bars_ago = static_cast<int>(std::fmod(std::fabs(f.change_st) * 7, 10));
    return f;
}

// The top of 99.9 keeps ratings to two digits before the point, which the fixed-width rank texts
// rely on.
double clamp_rating(double v) {
    return std::clamp(v, 0.0, 99.9);
}

// The format must take exactly one double. Its width is a minimum, so the caller clamps values
// that have to fit a field; text beyond 31 characters is cut.
std::string fixed(const char* format, double v) {
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// The same for a format that takes one int.
std::string whole(const char* format, int v) {
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// Year, month and day in fixed widths make text order equal date order, which the index on
// S_DATE+TICKER needs.
std::string ymd(DayNumber day) {
    int d, m, y;
    cal_day_to_dmy(day, d, m, y);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", y, m, d);
    return text;
}

// The descriptor is zeroed first, and snprintf ends the name within its array, cutting one that is
// too long.
DbFieldSpec field(const char* name, char type, int width, int decimals = 0) {
    DbFieldSpec f{};
    std::snprintf(f.name, sizeof f.name, "%s", name);
    f.type = type;
    f.width = static_cast<int16_t>(width);
    f.decimals = static_cast<int16_t>(decimals);
    return f;
}

// The report table's fields, and the rank fields that its indexes sort by (highest figure first).
std::vector<DbFieldSpec> report_fields() {
    // The names here are the ones that put() and the index expressions use, so a rename has to be
    // made in all three places. Character widths match the formats used below: S_GAIN, for
    // example, holds three digits and a percent sign.
    return {
        field("TICKER", 'C', 8),      field("NAME", 'C', 36),        field("OPTION", 'C', 1),
        field("GROUP", 'C', 5),       field("PRICE", 'C', 9),        field("EX_UP", 'C', 6),
        field("EX_DN", 'C', 6),       field("EX_RSI", 'C', 3),       field("EX_DST_C", 'N', 11, 5),
        field("EX_STWT", 'C', 6),     field("EX_DLT_C", 'N', 11, 5), field("EX_LTWT", 'C', 3),
        field("EX_VA_C", 'N', 11, 5), field("EX_VAWT", 'C', 6),      field("EX_OBV_C", 'N', 11, 5),
        field("EX_OBVWT", 'C', 3),    field("AL_SIG", 'C', 4),       field("AL_ER", 'C', 3),
        field("WAL_SIG", 'C', 4),     field("WAL_ER", 'C', 3),       field("WAL_WT", 'N', 11, 4),
        field("WAL_PWT", 'C', 6),     field("S_SIG", 'C', 4),        field("S_ER", 'C', 6),
        field("S_DATE", 'C', 8),      field("S_PRICE", 'C', 9),      field("S_CDATE", 'C', 8),
        field("S_CPRICE", 'C', 9),    field("S_GAIN", 'C', 4),       field("S_CDGN", 'C', 4),
        field("RSR", 'N', 11, 5),     field("WT_RSR", 'C', 5),       field("MAC", 'N', 11, 5),
        field("WT_MAC", 'C', 5),      field("DMI", 'N', 11, 5),      field("WT_DMI", 'C', 5),
        field("PVI", 'N', 11, 5),     field("WT_PVI", 'C', 5),       field("VA", 'N', 11, 5),
        field("WT_VA", 'C', 5),       field("TS", 'N', 11, 5),       field("DTS", 'N', 11, 5),
        field("STAR", 'C', 1),        field("MV_ST", 'C', 1),        field("MV_IT", 'C', 1),
        field("MV_LT", 'C', 1),       field("MV_STAT", 'C', 1),      field("VOLTY", 'N', 11, 5),
        field("VOL_C", 'N', 11, 5),   field("WT_VOL", 'C', 3),       field("BKOUT", 'C', 1),
        field("UP_RANK", 'C', 6),     field("DN_RANK", 'C', 6),      field("ST_RANK", 'C', 7),
        field("WAL_RANK", 'C', 4),    field("VOL_RANK", 'C', 7),
    };
}

// Writes to the current record, so a table must be open and dbf_append_blank called first. A
// string literal picks this overload, while an int goes to the double one.
void put(const char* name, const std::string& text) {
    dbf_replace_text(dbf_field_ref(name), text);
}
void put(const char* name, double v) {
    dbf_replace_double(dbf_field_ref(name), v);
}

// The symbols nearest their average (a third of them) count as crossing it.
std::vector<bool> nearest_third(const std::vector<Figures>& all, int p) {
    // The gaps stay in symbol order so that the marks line up with the tickers, and a sorted copy
    // supplies the limit.
    std::vector<double> gaps;
    for (const Figures& f : all) gaps.push_back(std::fabs(f.ma_gap[p]));
    std::vector<double> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    // The limit is the gap at position size / 3. For 40 symbols that is index 13, which marks 14
    // of them, or more when gaps tie with the limit. An empty list gives no marks.
    const double limit = sorted.empty() ? 0 : sorted[sorted.size() / 3];
    std::vector<bool> marked;
    for (double g : gaps) marked.push_back(g <= limit);
    return marked;
}

std::string score_weight(double v) {
    // Four places and a trailing blank fill the five characters of the WT_ fields: -37.6 is
    // rounded to -38 and stored as " -38 ".
    return whole("%4d ", static_cast<int>(std::lround(std::clamp(v, -99.0, 99.0))));
}

struct TotalScores {
    double ts, dts;
};

// The five scores with their weights, the total and daily total scores and the star, into the current record:
// the ticker and the group tables have the same fields for them.
TotalScores put_scores(const Figures& f) {
    // Short-term changes of 20% and long-term changes of 50% give ts 60 and dts 20 - 5 = 15. Both
    // are held within 99 either way, which also bounds the group rank built from ts.
    const double ts = std::clamp(f.change_st * 3, -99.0, 99.0),
                 dts = std::clamp(f.change_st - f.change_lt / 10, -99.0, 99.0);
    put("RSR", f.change_lt);
    put("WT_RSR", score_weight(f.change_lt / 5));
    put("MAC", f.ma_gap[0]);
    put("WT_MAC", score_weight(f.ma_gap[0] * 5));
    // Centred on zero, so a symbol with as many rising periods as not scores 0.
    put("DMI", f.rsi - 50.0);
    put("WT_DMI", score_weight(f.rsi - 50.0));
    put("PVI", f.accumulation);
    put("WT_PVI", score_weight(f.accumulation));
    put("VA", f.accumulation / 2);
    put("WT_VA", score_weight(f.accumulation / 2));
    put("TS", ts);
    put("DTS", dts);
    // A ts above 50 needs a short-term change of more than about 16.7%.
    put("STAR", std::string(1, ts > 50 ? '*' : ' '));
    // The group tables count and rank by these totals; the ticker tables ignore them.
    return {ts, dts};
}

// Writes one set of tables, its names prefixed with the variant: 'D' gives REPORT/DKRNRPT.DBF and
// REPORT/DCKRNRPT.DBF. Returns 0, or 1 at the first table or index that cannot be created.
int write_ticker_tables(const SampleWorld& world, char variant, int step) {
    const std::string folder = std::string("REPORT/") + variant;
    std::vector<DbFieldSpec> fields = report_fields();
    if (dbf_create(folder + "KRNRPT.DBF", fields) < 0) return 1;
    // All figures are worked out before the first record, because nearest_third compares each
    // symbol with the whole list. The vectors keep the order of world.tickers, so one index i
    // serves them all.
    std::vector<Figures> all;
    for (const SampleTicker& t : world.tickers) all.push_back(figures_of(t.bars, step));
    const std::vector<bool> crossings[3] = {nearest_third(all, 0), nearest_third(all, 1), nearest_third(all, 2)};
    const std::vector<bool> status = nearest_third(all, 3);
    const char* codes[] = {"SP", "DJ", "NQ"};
    int up = 0, down = 0;
    for (size_t i = 0; i < world.tickers.size(); ++i) {
        const SampleTicker& t = world.tickers[i];
        const Figures& f = all[i];
        // The two ratings mirror each other around 50: a rise of 10% gives 65 up and 35 down. A
        // rise of 40% would give 110 and -10, which are clamped to 99.9 and 0.
        const double up_rating = clamp_rating(50 + f.change_st * 1.5),
                     down_rating = clamp_rating(50 - f.change_st * 1.5);
        const bool rising = f.change_st >= 0;
        // The rating of the side the symbol is moving to, so it is never below 50.
        const double rating = rising ? up_rating : down_rating;
        dbf_append_blank();
        put("TICKER", t.symbol);
        put("NAME", t.name);
        put("OPTION", std::string(1, t.option_flag == 'Y' ? 'O' : ' '));
        put("GROUP", codes[i % 3]);
        put("PRICE", fixed("%8.2f", f.close));
        put("EX_UP", fixed("%6.2f", up_rating));
        put("EX_DN", fixed("%6.2f", down_rating));
        put("EX_RSI", whole("%3d", f.rsi));
        put("EX_DST_C", f.change_st);
        put("EX_STWT", fixed("%6.1f", f.change_st));
        put("EX_DLT_C", f.change_lt);
        // Clamped from -99 to 999 so that the text fits three characters; the cast drops the
        // fraction.
        put("EX_LTWT", whole("%3d", static_cast<int>(std::clamp(f.change_lt, -99.0, 999.0))));
        put("EX_VA_C", f.accumulation);
        put("EX_VAWT", fixed("%6.1f", f.accumulation));
        put("EX_OBV_C", f.accumulation / 2);
        put("EX_OBVWT", whole("%3d", static_cast<int>(f.accumulation / 2)));
        // Every tenth symbol has no action signal: its ratings are blank.
        const bool signal = i % 10 != 9;
        const char* side = rising ? "BUY " : "SELL";
        if (signal) {
            put("AL_SIG", side);
            put("AL_ER", whole("%3d", static_cast<int>(rating)));
            put("WAL_SIG", side);
            // The weighted list ranks the strong signals above the threshold of 90.
            const int weighted = 80 + static_cast<int>(i * 7 % 20);
            // The figure runs from 80 to 99 by position, not by price moves: symbol 3 has 21 % 20
            // = 1 and gets 81.
            put("WAL_ER", whole("%3d", weighted));
            put("WAL_WT", rating / 10);
            put("WAL_PWT", fixed("%6.1f", rating));
            // Subtracting from 2000 makes the higher rating the lower text, so 95 becomes 1905 and
            // comes before 81 at 1919 in an ascending index.
            put("WAL_RANK", whole("%04d", 2000 - weighted));
            (rising ? up : down)++;
        } else {
            // Sorts ahead of all the signal ranks, which run from 1901 to 1920.
            put("WAL_RANK", "0000");
        }
        // A third of the symbols gave a signal in the window of the review, with a rating near the top.
        if (i % 3 == 0) {
            // Periods become bars, at most 9 for the daily tables and 45 for the weekly ones. The
            // day and the close are both counted back from the end, so they agree when the
            // symbol's bars end on the market date; world.days must hold more days than this.
            const int ago = f.signal_bars_ago * step;
            const DayNumber day = world.days[world.days.size() - 1 - static_cast<size_t>(ago)];
            const double then = close_back(t.bars, ago);
            put("S_SIG", side);
            put("S_ER", fixed("%6.2f", 97.5 + static_cast<double>(i % 5) * 0.5));
            put("S_DATE", ymd(day));
            put("S_PRICE", fixed("%8.2f", then));
            put("S_CDATE", ymd(world.market_date));
            put("S_CPRICE", fixed("%8.2f", f.close));
            // The gain is cut to whole percent toward zero, and a symbol without bars gets 0.
            put("S_GAIN", whole("%3d%%", then > 0 ? static_cast<int>((f.close / then - 1) * 100) : 0));
        }
        put_scores(f);
        put("MV_ST", std::string(1, crossings[0][i] ? 'X' : ' '));
        put("MV_IT", std::string(1, crossings[1][i] ? 'X' : ' '));
        put("MV_LT", std::string(1, crossings[2][i] ? 'X' : ' '));
        put("MV_STAT", std::string(1, status[i] ? 'X' : ' '));
        put("VOLTY", f.volatility);
        // Measured from a volatility of 1.5%: 2% gives 20, and a calmer symbol goes negative.
        const double change = (f.volatility - 1.5) * 40;
        put("VOL_C", change);
        put("WT_VOL", whole("%3d", static_cast<int>(std::clamp(f.volatility * 20, 0.0, 999.0))));
        // Every fourth symbol is marked whatever its bars did, so the breakout list has entries
        // even in a quiet market.
        put("BKOUT", std::string(1, f.breakout || i % 4 == 0 ? 'X' : ' '));
        // Ranks are text, so the figure is subtracted from a constant to put the highest first,
        // and zero padding keeps text order equal to number order. A rating of 65 gives 934.99 and
        // one of 50 gives 949.99.
        put("UP_RANK", fixed("%06.2f", 999.99 - up_rating));
        put("DN_RANK", fixed("%06.2f", 999.99 - down_rating));
        // The base of 5000 keeps the rank positive for falling symbols too: +10% gives 4990.00 and
        // -10% gives 5010.00.
        put("ST_RANK", fixed("%07.2f", 5000 - f.change_st));
        put("VOL_RANK", fixed("%07.2f", 5000 - change));
    }
    const char* const indexes[][2] = {
        {"KRNRPT0", "GROUP+UP_RANK"}, {"KRNRPT1", "GROUP+DN_RANK"}, {"KRNRPT2", "UP_RANK"},
        {"KRNRPT3", "DN_RANK"},       {"KRNRPT4", "ST_RANK"},       {"KRNRPT5", "EX_VA_C"},
        {"KRNRPT6", "WAL_RANK"},      {"KRNRPT7", "S_DATE+TICKER"}, {"KRNRPTA", "MV_ST+TICKER"},
        {"KRNRPTB", "MV_IT+TICKER"},  {"KRNRPTC", "MV_LT+TICKER"},  {"KRNRPTD", "MV_STAT+TICKER"},
        {"KRNRPTE", "VOL_RANK"},      {"KRNRPTF", "BKOUT+TICKER"},
    };
    // The indexes are made after the last record and before the table is closed, since ndx_create
    // is given no table and works on the open one.
    for (const auto& index : indexes)
        if (ndx_create(folder + index[0] + ".NDX", index[1], 0) < 0) return 1;
    dbf_close_all();

    std::vector<DbFieldSpec> summary{field("RPT_DATE", 'D', 8), field("INTRADAY", 'L', 1)};
    for (const char* name :
         {"WAL_UP", "WAL_DN", "WAL_TOT", "DB_SIZE", "TOT_SIG", "C_UP", "C_UPGAIN", "C_UPLOSS", "C_DN", "C_DNGAIN",
          "C_DNLOSS", "U_UP", "U_UPGAIN", "U_UPLOSS", "U_DN", "U_DNGAIN", "U_DNLOSS"})
        summary.push_back(field(name, 'N', 5));
    // A second table with a single record of totals. The ticker table is closed first, so the
    // put() calls that follow address this one.
    if (dbf_create(folder + "CKRNRPT.DBF", summary) < 0) return 1;
    dbf_append_blank();
    put("RPT_DATE", ymd(world.market_date));
    put("INTRADAY", "F");
    // Up and down count the symbols with an action signal, while WAL_TOT counts them all: 40
    // tickers give 36 signals.
    put("WAL_UP", up);
    put("WAL_DN", down);
    put("WAL_TOT", static_cast<double>(world.tickers.size()));
    put("DB_SIZE", static_cast<double>(world.tickers.size()));
    put("TOT_SIG", static_cast<double>(up + down));
    dbf_close_all();
    return 0;
}

// The groups have daily figures alone and no variant letter in the file names. The score fields
// carry the same names as in the ticker table because put_scores fills both.
int write_group_tables(const SampleWorld& world) {
    std::vector<DbFieldSpec> fields{field("TICKER", 'C', 8), field("NAME", 'C', 36), field("TYPE", 'C', 1)};
    for (const char* name : {"RSR", "MAC", "DMI", "PVI", "VA"}) fields.push_back(field(name, 'N', 11, 5));
    for (const char* name : {"WT_RSR", "WT_MAC", "WT_DMI", "WT_PVI", "WT_VA"}) fields.push_back(field(name, 'C', 5));
    for (const DbFieldSpec& f : {field("TS", 'N', 11, 5), field("DTS", 'N', 11, 5), field("STAR", 'C', 1),
                                 field("BKOUT", 'C', 1), field("TS_RANK", 'C', 7)})
        fields.push_back(f);
    if (dbf_create("REPORT/KRNGRPT.DBF", fields) < 0) return 1;
    int ts_up = 0, ts_down = 0, dts_up = 0, dts_down = 0;
    double dts_up_sum = 0, dts_down_sum = 0;
    for (size_t i = 0; i < world.groups.size(); ++i) {
        const SampleGroup& g = world.groups[i];
        const Figures f = figures_of(g.bars, 1);
        dbf_append_blank();
        put("TICKER", g.symbol);
        put("NAME", g.name);
        put("TYPE", std::string(1, g.type));
        const auto [ts, dts] = put_scores(f);
        put("BKOUT", std::string(1, f.breakout || i % 3 == 0 ? 'X' : ' '));
        // A ts of 60 gives 4940.00, so the strongest group comes first in the TS_RANK index.
        put("TS_RANK", fixed("%07.2f", 5000 - ts));
        (ts >= 0 ? ts_up : ts_down)++;
        // The falling side adds up magnitudes: scores of -10 and -20 make a sum of 30, and ADTS_DN
        // is then a positive 15.
        if (dts >= 0)
            ++dts_up, dts_up_sum += dts;
        else
            ++dts_down, dts_down_sum -= dts;
    }
    if (ndx_create("REPORT/KRNGRPT.NDX", "TS_RANK", 0) < 0) return 1;
    if (ndx_create("REPORT/KRNGTRB.NDX", "BKOUT+TICKER", 0) < 0) return 1;
    dbf_close_all();
    std::vector<DbFieldSpec> summary{field("RPT_DATE", 'D', 8), field("INTRADAY", 'L', 1)};
    for (const char* name : {"TS_UP", "TS_DN", "DTS_UP", "DTS_DN", "ADTS_UP", "ADTS_DN", "TOTAL"})
        summary.push_back(field(name, 'N', 5));
    if (dbf_create("REPORT/CGRPT.DBF", summary) < 0) return 1;
    dbf_append_blank();
    put("RPT_DATE", ymd(world.market_date));
    put("INTRADAY", "F");
    put("TS_UP", ts_up);
    put("TS_DN", ts_down);
    put("DTS_UP", dts_up);
    put("DTS_DN", dts_down);
    // With no group on a side the average is 0 instead of a division by zero.
    put("ADTS_UP", dts_up ? dts_up_sum / dts_up : 0);
    put("ADTS_DN", dts_down ? dts_down_sum / dts_down : 0);
    put("TOTAL", static_cast<double>(world.groups.size()));
    dbf_close_all();
    return 0;
}

}  // namespace

// Starts the dBase layer that the table writers rely on, and ends it whether or not they succeed.
int sample_write_report_tables(const SampleWorld& world) {
    if (dbf_start(DbRoom{}, DbHooks{}) != 0) return 1;
    // The || stops at the first writer that fails, so later tables are not attempted, and turns
    // the outcome into 0 or 1.
    const int failed =
        write_ticker_tables(world, 'D', 1) || write_ticker_tables(world, 'W', 5) || write_group_tables(world);
    dbf_end();
    if (failed) std::fprintf(stderr, "krn-sample: the report tables could not be written\n");
    return failed;
}
