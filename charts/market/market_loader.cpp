// The market loader. The Dow Jones walk goes back from the market date and fixes the day of every bar; the NYSE,
// the S&P 500 and the breadth figures are then read forward, bar by bar, against those days.
#include "charts/market/market_loader.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "charts/history/chart_history.h"

namespace {

constexpr float no_low_yet = 1.0E10f;

bool trading_day(int day) {
    return chart_weekday(static_cast<DayNumber>(day)) <= 4;
}

// The days that bar i takes in the forward passes: daily its own day; weekly the days of its calendar week from
// the running day on, never past the market date. The empty bars before the INDU file stand for a day each.
struct BarDays {
    int from, to;
};
BarDays bar_days(int i, int weekly, int& running, DayNumber dow_first) {
    const int day = chart_series.day[i];
    if (!weekly) return {day, day};
    int to = day;
    if (day >= dow_first) to = std::min<int>(7 * chart_calendar_week(day) + 6, settings.market_date);
    const BarDays days{std::max(running, 7 * chart_calendar_week(day)), to};
    running = std::max(running, to + 1);
    return days;
}

// Sums of a week stop at the largest value the bar holds instead of wrapping round.
void add_saturating(int16_t& sum, int value) {
    sum = static_cast<int16_t>(std::clamp(sum + value, INT16_MIN, INT16_MAX));
}
void add_saturating(uint32_t& sum, uint64_t value) {
    sum = static_cast<uint32_t>(std::min<uint64_t>(sum + value, UINT32_MAX));
}

void clear_bar(int i, int day) {
    ChartSeries& dow = chart_series;
    dow.day[i] = static_cast<DayNumber>(day);
    dow.open[i] = dow.high[i] = dow.low[i] = dow.close[i] = 0.0f;
    dow.volume[i] = 0;
    for (MarketIndexSeries* s : {&market_series.nyse, &market_series.sp500})
        s->open[i] = s->high[i] = s->low[i] = s->close[i] = 0.0f;
    BreadthSeries& b = market_series.breadth;
    b.advances[i] = b.declines[i] = b.new_highs[i] = b.new_lows[i] = 0;
    b.up_volume[i] = b.down_volume[i] = 0;
}

// Only a low above 0 counts: a bar without data must not flatten the scale.
void widen_range(float& range_low, float& range_high, float low, float high) {
    if (low > 0 && low < range_low) range_low = low;
    if (high > range_high) range_high = high;
}

// The day's prices from an index file: open, high, low, close.
struct IndexDay {
    double price[4] = {};
    int error = 0;
};
IndexDay read_index_day(const TickerInfo& info, int handle, int day, int reload) {
    IndexDay d;
    int32_t volume = 0, extra = 0;
    d.error = tick_read_price_day(reload, handle, info.security_type, info.storage, info.first_day,
                                  static_cast<DayNumber>(day), d.price, volume, extra);
    return d;
}

// Walks back from the market date, one bar a trading day with a close (one a week in weekly mode). Every calendar
// day before the INDU file's first date uses up a bar as an empty bar, weekends included.
int walk_dow_jones(int count, int weekly, MarketHandle& handle) {
    ChartSeries& dow = chart_series;
    const TickerInfo& info = *handle.index[0];
    const int h = handle.handles[market_file::dow];
    dow.range_low = no_low_yet;
    dow.range_high = 0.0f;
    dow.largest_volume = 0;
    int day = settings.market_date + 1;
    int p = count;
    int bar_week = INT_MIN;
    int reload = 1;
    while (p > 0) {
        --day;
        const bool before_first = day < info.first_day;
        if (!weekly || chart_calendar_week(day) != bar_week || before_first) clear_bar(p - 1, day);
        if (before_first) {
            --p;
            continue;
        }
        if (!trading_day(day)) continue;
        const IndexDay d = read_index_day(info, h, day, reload);
        reload = 0;
        if (d.error) return d.error;
        const float open = d.price[0], high = d.price[1], low = d.price[2], close = d.price[3];
        if (!(close > 0)) continue;
        if (!weekly) {
            --p;
            dow.day[p] = static_cast<DayNumber>(day);
            dow.open[p] = open;
            dow.high[p] = high;
            dow.low[p] = low;
            dow.close[p] = close;
        } else {
            // Walking backward, the first day met in a week is its last: it gives the week's close and day.
            if (chart_calendar_week(day) != bar_week) {
                --p;
                bar_week = chart_calendar_week(day);
                dow.low[p] = 100000.0f;
                dow.close[p] = close;
                dow.day[p] = static_cast<DayNumber>(day);
            }
            dow.open[p] = open;
            dow.high[p] = std::max(dow.high[p], high);
            dow.low[p] = std::min(dow.low[p], low);
        }
        if (p >= first_printed_day) widen_range(dow.range_low, dow.range_high, dow.low[p], dow.high[p]);
    }
    return 0;
}

}  // namespace

int mkt_load_index_series(int count, DayNumber start_day, int weekly, MarketHandle& handle, int index) {
    MarketIndexSeries& s = index == 1 ? market_series.nyse : market_series.sp500;
    const TickerInfo& info = *handle.index[index];
    const int h = handle.handles[market_file::dow + index];
    s.range_low = no_low_yet;
    s.range_high = 0.0f;
    int reload = 1;
    int running = start_day;
    for (int i = 0; i < count; ++i) {
        const BarDays days = bar_days(i, weekly, running, handle.index[0]->first_day);
        if (days.to < info.first_day) continue;  // the bar keeps its zeros
        bool first_taken = true;
        for (int d = std::max<int>(days.from, info.first_day); d <= days.to; ++d) {
            // A weekend bar of the empty stretch before the INDU file has no prices either.
            if (!trading_day(d)) continue;
            const IndexDay r = read_index_day(info, h, d, reload);
            reload = 0;
            if (r.error) return r.error;
            if (!weekly) {
                // A day missing from the file is stored as the zeros it reads as.
                s.open[i] = r.price[0];
                s.high[i] = r.price[1];
                s.low[i] = r.price[2];
                s.close[i] = r.price[3];
                continue;
            }
            if (!(r.price[3] > 0)) continue;
            if (first_taken) {
                s.open[i] = r.price[0];
                s.low[i] = 100000.0f;
                first_taken = false;
            }
            s.close[i] = r.price[3];
            s.high[i] = std::max<float>(s.high[i], r.price[1]);
            s.low[i] = std::min<float>(s.low[i], r.price[2]);
        }
        if (i >= first_printed_day) widen_range(s.range_low, s.range_high, s.low[i], s.high[i]);
    }
    return 0;
}

int mkt_load_breadth(int count, DayNumber start_day, int weekly, MarketHandle& handle, MarketBreadthDay& record) {
    const MarketDataHeader& header = *handle.header;
    const int h = handle.handles[market_file::data];
    BreadthSeries& b = market_series.breadth;
    ChartSeries& dow = chart_series;
    dow.largest_volume = 0;
    int reload = 1;
    int running = start_day;
    for (int i = 0; i < count; ++i) {
        const BarDays days = bar_days(i, weekly, running, handle.index[0]->first_day);
        // A week without a Dow Jones close takes no breadth figures either.
        if (days.to <= header.first_day || (weekly && !(dow.close[i] > 0))) continue;
        for (int d = std::max<int>(days.from, header.first_day + 1); d <= days.to; ++d) {
            if (!trading_day(d)) continue;
            const int e = mkt_read_day(header, h, static_cast<DayNumber>(d), reload, record);
            reload = 0;
            if (e) return e;
            const uint64_t total = uint64_t{record.up_volume} + record.down_volume + record.unchanged_volume;
            if (!weekly) {
                b.advances[i] = record.advances;
                b.declines[i] = record.declines;
                b.new_highs[i] = record.new_highs;
                b.new_lows[i] = record.new_lows;
                b.up_volume[i] = record.up_volume;
                b.down_volume[i] = record.down_volume;
                dow.volume[i] = 0;
                add_saturating(dow.volume[i], record.total_volume != 0 ? record.total_volume : total);
                continue;
            }
            // Weekly, the total is always the sum of the three volumes; the stored total is not used.
            add_saturating(b.advances[i], record.advances);
            add_saturating(b.declines[i], record.declines);
            add_saturating(b.new_highs[i], record.new_highs);
            add_saturating(b.new_lows[i], record.new_lows);
            add_saturating(b.up_volume[i], record.up_volume);
            add_saturating(b.down_volume[i], record.down_volume);
            add_saturating(dow.volume[i], total);
        }
        if (i >= first_printed_day) dow.largest_volume = std::max(dow.largest_volume, dow.volume[i]);
    }
    return 0;
}

int mkt_load_history(int count, int weekly, float price_rows) {
    count = std::clamp(count, 0, chart_days);
    MarketHandle* handle = nullptr;
    MarketBreadthDay* record = nullptr;
    mkt_alloc_handle(handle, record);
    if (mkt_open_files(*handle, 0) != 0) {
        mkt_free_handle(handle, record);
        return market_load::no_file;
    }
    const MarketDataHeader& header = *handle->header;
    int result = 0;
    if (settings.market_date < header.first_day) {
        result = market_load::starts_later;
    } else if (header.first_day >= header.last_day) {
        result = market_load::no_data;
    } else {
        chart_series.weekly = static_cast<int16_t>(weekly > 0);
        result = walk_dow_jones(count, weekly > 0, *handle);
        const DayNumber start = count > 0 ? chart_series.day[0] : settings.market_date;
        if (result == 0) result = mkt_load_index_series(count, start, weekly > 0, *handle, 2);
        if (result == 0) result = mkt_load_index_series(count, start, weekly > 0, *handle, 1);
        if (result == 0) result = mkt_load_breadth(count, start, weekly > 0, *handle, *record);
    }
    const int closed = mkt_close_files(*handle, settings.market_date, 0);
    if (result == 0) result = closed;
    if (result == 0 && price_rows > 0) {
        ChartSeries& dow = chart_series;
        pchart_set_price_scale(dow.range_low, dow.range_high, dow.price_per_dot, price_rows);
        for (MarketIndexSeries* s : {&market_series.nyse, &market_series.sp500})
            pchart_set_price_scale(s->range_low, s->range_high, s->price_per_dot, price_rows);
    }
    mkt_free_handle(handle, record);
    return result;
}
