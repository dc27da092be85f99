// The made-up companies: invented names and symbols, each in an industry group, with one young listing, one that
// no longer trades and a warrant among them.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "tools/sample/price_walk.h"
#include "tools/sample/sample.h"

namespace {

// Builds the list of sample tickers one position at a time: the fixed table supplies the first
// entries and generated companies supply the rest. Each row becomes a ticker whose storage form
// and comparison index follow from its position, then a few symbols get special treatment, and
// only then are its price bars walked and, for some, trend lines drawn from those bars. The
// position also seeds the random generator, so the order of the table is part of the result.
struct Company {
    // These pointers own nothing: table rows point at literals, generated rows at strings the
    // caller must keep alive.
    const char* symbol;
    const char* name;
    const char* group;
    double price, volatility, beta;
    int32_t volume;
};

// Append new rows at the end. Inserting one shifts every later position, and with it the storage
// form, the index, the seed and the choice of trend lines.
constexpr Company companies[] = {
    {"QVTR", "Quorvane Systems", "TECH", 34, 0.024, 1.3, 1800000},
    {"LUMX", "Lumexa Devices", "TECH", 18, 0.028, 1.4, 900000},
    {"BRNK", "Brinkvale Software", "TECH", 61, 0.022, 1.2, 1200000},
    {"TALV", "Talvik Micro Circuits", "TECH", 12.5, 0.031, 1.5, 2400000},
    {"DATQ", "Datquist Networks", "TECH", 47, 0.021, 1.1, 700000},
    {"ZYNE", "Zynetra Computing", "TECH", 128, 0.019, 1.0, 500000},
    {"SPRQ", "Sparquill Semiconductor", "TECH", 22, 0.033, 1.6, 1500000},
    {"GLMR", "Galmere Petroleum", "ENRG", 52, 0.017, 0.8, 1600000},
    {"OKRA", "Okarra Drilling", "ENRG", 9.75, 0.029, 1.1, 800000},
    {"PYRN", "Pyranth Energy", "ENRG", 38, 0.018, 0.9, 600000},
    {"SLTX", "Saltrex Pipeline", "ENRG", 27, 0.013, 0.6, 400000},
    {"HVGP", "Havensfold Gas & Power", "ENRG", 31, 0.011, 0.5, 350000},
    {"TRMD", "Thermonde Utilities", "ENRG", 44, 0.010, 0.4, 300000},
    {"NOVX", "Novexa Therapeutics", "HLTH", 16, 0.035, 1.2, 1100000},
    {"MEDU", "Medura Health Plans", "HLTH", 73, 0.015, 0.8, 650000},
    {"CURV", "Curavel Pharmaceutical", "HLTH", 58, 0.016, 0.7, 900000},
    {"PLSB", "Plasmara Biologics", "HLTH", 24, 0.030, 1.3, 750000},
    {"VTLI", "Vitalith Instruments", "HLTH", 41, 0.018, 0.9, 300000},
    {"OSTN", "Osteon Surgical", "HLTH", 29, 0.020, 1.0, 250000},
    {"ARVB", "Arvel Bancorp", "FINL", 36, 0.014, 1.0, 1000000},
    {"KSTN", "Kestonbury Trust", "FINL", 48, 0.013, 0.9, 550000},
    {"FNWK", "Fenwark Savings", "FINL", 14, 0.019, 1.1, 450000},
    {"LDGL", "Ledgerline Financial", "FINL", 66, 0.017, 1.2, 700000},
    {"MRTX", "Meritax Insurance", "FINL", 83, 0.012, 0.7, 320000},
    {"BLWK", "Bellwick Capital", "FINL", 21, 0.022, 1.3, 600000},
    {"CLDW", "Calderway Stores", "CONS", 43, 0.016, 0.9, 1300000},
    {"TWNB", "Twinbrook Foods", "CONS", 32, 0.011, 0.5, 500000},
    {"PBLF", "Pebbleford Apparel", "CONS", 19, 0.021, 1.1, 400000},
    {"HRTM", "Hearthmoor Home Goods", "CONS", 27, 0.018, 1.0, 350000},
    {"SDLB", "Sundell Beverage", "CONS", 55, 0.012, 0.6, 800000},
    {"MPLC", "Maplecroft Restaurants", "CONS", 17, 0.020, 1.0, 450000},
    {"ORBT", "Orbitel Toys", "CONS", 11, 0.027, 1.1, 300000},
    {"DUNM", "Dunmore Machine Works", "INDL", 39, 0.017, 1.2, 600000},
    {"ELBS", "Elbridge Steel", "INDL", 26, 0.023, 1.4, 1400000},
    {"FRXT", "Ferrox Tool & Die", "INDL", 15, 0.021, 1.2, 300000},
    {"RVTN", "Rivetton Aerospace", "INDL", 94, 0.016, 1.1, 700000},
    {"GRDL", "Girdley Rail Car", "INDL", 33, 0.018, 1.0, 250000},
    {"KLNX", "Kilnex Cement", "INDL", 23, 0.017, 1.0, 280000},
    {"HYDP", "Hydrant Pump & Valve", "INDL", 46, 0.015, 0.9, 200000},
    {"QVTRW", "Quorvane Systems Wts", "TECH", 6, 0.045, 2.0, 150000},
};
constexpr int company_count = sizeof companies / sizeof companies[0];

// Beyond the table, names are made of two invented parts.
constexpr const char* name_starts[] = {"Ashgrove", "Bramwell", "Corvale", "Dellmont", "Everlin",  "Fallow", "Grennick",
                                       "Holloway", "Istrand",  "Jorvik",  "Kellam",   "Larkspur", "Morrow", "Nethery",
                                       "Oakhurst", "Pellam",   "Quillon", "Rushmere", "Stanwick", "Thornby"};
// The literal 20 and 10 in extra_company are the lengths of these two tables and must change with
// them.
constexpr const char* name_ends[] = {"Industries", "Holdings", "Labs",     "Mills", "Foods",
                                     "Electric",   "Freight",  "Chemical", "Bank",  "Mining"};
// Runs parallel to name_ends, so a name ending in "Labs" falls in HLTH and one ending in "Bank" in
// FINL.
constexpr const char* groups_by_end[] = {"INDL", "FINL", "HLTH", "INDL", "CONS",
                                         "ENRG", "INDL", "INDL", "FINL", "ENRG"};

// Storage forms go round all four; the integer form gets prices where whole units read well.
constexpr char storage_forms[] = {'D', 'F', '4', 'I'};

SampleTicker ticker_from(const Company& c, int n) {
    SampleTicker t;
    t.symbol = c.symbol;
    t.name = c.name;
    t.group = c.group;
    t.storage = t.display = storage_forms[n % 4];
    // Every fifth measures its strength against the industrial average, every seventh against the composite.
    if (n % 5 == 1) t.index_symbol = "INDU";
    // Tested last, so it wins where both rules match: 31 leaves 1 by five and 3 by seven, and gets
    // NYA.
    if (n % 7 == 3) t.index_symbol = "NYA";
    return t;
}

// A made-up name and a symbol of its own for ticker n past the table.
Company extra_company(int n, std::set<std::string>& taken, std::string& symbol, std::string& name) {
    const int k = n - company_count;
    // The first part changes with each ticker and the second after every twenty: k = 25 gives
    // "Fallow Holdings". From k = 200 the names repeat, though the symbols still differ.
    const int start = k % 20, end = k / 20 % 10;
    name = std::string(name_starts[start]) + " " + name_ends[end];
    std::string base;
    for (int i = 0; i < 3; ++i)
        base += static_cast<char>(std::toupper(static_cast<unsigned char>(name_starts[start][i])));
    base += name_ends[end][0];
    symbol = base;
    // Second parts can share an initial, so a clash swaps the fourth letter for a number.
    // "Ashgrove Foods" takes ASHF, and "Ashgrove Freight" then becomes ASH1. The caller must add
    // each symbol to the set before asking for the next.
    for (int suffix = 1; taken.count(symbol); ++suffix) symbol = base.substr(0, 3) + std::to_string(suffix);
    // Seven steps of price, volatility, beta and volume: k = 8 gives step 1, hence 21, 0.017, 0.75
    // and 290000.
    const int variety = k % 7;
    return Company{symbol.c_str(),          name.c_str(),         groups_by_end[end],      12.0 + 9 * variety,
                   0.014 + 0.003 * variety, 0.6 + 0.15 * variety, 200000 + 90000 * variety};
}

// Two trend lines: support under the lows and resistance over the highs of the last half year.
TrendLines lines_of(const SampleTicker& t) {
    TrendLines lines{};
    const int n = static_cast<int>(t.bars.size());
    // The earliest window starts 150 bars from the end, so this keeps the indexes in range; a
    // shorter history gets zeroed lines.
    if (n < 160) return lines;
    auto extreme = [&](int from, int to, bool highs, int& at) {
        double best = highs ? 0 : 1e30;
        for (int i = from; i <= to; ++i) {
            const double v = highs ? t.bars[i].high : t.bars[i].low;
            // The strict comparison keeps the earliest bar when several share the extreme.
            if (highs ? v > best : v < best) best = v, at = i;
        }
        return best;
    };
    int a = 0, b = 0;
    // The two windows don't overlap, so a line always joins two different days, the older first.
    // With 200 bars they cover 50 to 110 and 140 to 190.
    double pa = extreme(n - 150, n - 90, false, a), pb = extreme(n - 60, n - 10, false, b);
    lines.line[0] = {t.bars[a].day, static_cast<float>(pa), t.bars[b].day, static_cast<float>(pb)};
    pa = extreme(n - 150, n - 90, true, a);
    pb = extreme(n - 60, n - 10, true, b);
    lines.line[1] = {t.bars[a].day, static_cast<float>(pa), t.bars[b].day, static_cast<float>(pb)};
    return lines;
}

}  // namespace

// The trading days must already be in the world. Any earlier tickers are dropped, and a count
// below the table's length leaves out its last rows, the warrant first.
void sample_tickers(SampleWorld& world, int count, const std::vector<double>& market_moves) {
    world.tickers.clear();
    // The index symbols are reserved from the start so that no generated company can receive one.
    std::set<std::string> taken = {"INDU", "NYA", "SPX"};
    const int last = static_cast<int>(world.days.size()) - 1;
    for (int n = 0; n < count; ++n) {
        // Declared outside the Company because a generated one points into them; they must live
        // until the end of this pass.
        std::string symbol, name;
        const Company c = n < company_count ? companies[n] : extra_company(n, taken, symbol, name);
        SampleTicker t = ticker_from(c, n);
        taken.insert(t.symbol);
        // A fresh generator for each position keeps the draws of one ticker from shifting those of
        // the next.
        SampleRandom random(0x7117E500u + n);
        int first = 0, final_day = last;
        // The clamp starts at the first day when the calendar is shorter than 140 days.
        if (t.symbol == "NOVX") first = std::max(0, last - 139);  // listed this year
        if (t.symbol == "ORBT") {
            final_day = std::max(0, last - 260);  // taken over a year ago
            t.status = 'I';
        }
        // Must come before the price is worked out: position 39 would otherwise have the integer
        // form and its price of 6 would be multiplied to 24.
        if (t.symbol == "QVTRW") {
            t.security_type = 'W';
            t.storage = t.display = 'F';  // a warrant trades in small steps
        }
        if (t.symbol == "QVTR" || t.symbol == "GLMR" || t.symbol == "CLDW" || t.symbol == "ARVB") {
            t.option_flag = 'Y';
            // QVTR gives QVQ; the first two letters must stay distinct among these four symbols
            // for the codes to differ.
            t.option_code = t.symbol.substr(0, 2) + "Q";
        }
        // TALV at 12.5 is stored as integers, so it starts at 50 with a floor of 20. OKRA at 9.75
        // is not, and its floor is 2 because an eighth of its price would be lower.
        const double price = t.storage == 'I' ? c.price * 4 : c.price;
        // Whole units read well only on a price well above them.
        const double lowest = t.storage == 'I' ? price / 2.5 : std::max(2.0, price / 8);
        const WalkShape shape{price, c.volatility, c.beta, lowest, price * 8, 0.012, c.volume, t.storage};
        t.bars = walk_bars(random, shape, world.days, market_moves, first, final_day);
        // Needs the finished bars, so it follows the walk.
        if (n % 3 == 0) t.lines = lines_of(t);
        world.tickers.push_back(t);
    }
}
