// Reading the shown days of the Zuzeza index from ACCESS.DAT: the file is padded up to the market date by opening
// it, and each shown day within the file's range that counted any stock gives its count and percentages.
#include <cstddef>

#include "charts/series/chart_series.h"
#include "common/files/files.h"
#include "common/files/find.h"
#include "common/settings/settings.h"
#include "modules/access/chart/zuzeza_series.h"
#include "modules/access/update/access_file.h"

ZuzezaSeries zuzeza_series;

void acc_clear_chart() {
    zuzeza_series = ZuzezaSeries{};
}

void acc_refresh_float_series() {
    ZuzezaSeries& z = zuzeza_series;
    for (size_t i = 0; i < z.percent.size(); ++i)
        for (size_t k = 0; k < screen_points; ++k) z.percent_float[i][k] = static_cast<float>(z.percent[i][k]);
}

int acc_load_chart() {
    acc_clear_chart();
    char path[80];
    acc_file_path(path, sizeof path);
    if (!file_exists(path)) return 0;
    DayNumber first = 0, last = 0, mark = 0;
    int handle = 0;
    if (acc_open(settings.market_date, first, last, mark, handle) != 0) return -1;
    ZuzezaSeries& z = zuzeza_series;
    int first_call = 1, result = 0;
    for (int k = screen_points - 1; k >= 0 && result == 0; --k) {
        const DayNumber day = chart_series.day[static_cast<size_t>(screen_first_bar + k)];
        if (day < first || day > last) continue;
        int16_t record[access_counter_slots] = {};
        result = acc_read_day(first_call, handle, day, record);
        first_call = 0;
        if (result != 0 || record[0] <= 0) continue;
        z.stocks[static_cast<size_t>(k)] = record[0];
        for (int i = 1; i <= zuzeza_counters; ++i)
            z.percent[static_cast<size_t>(i)][static_cast<size_t>(k)] = record[i];
    }
    file_close(handle);
    // A read that failed half way shows nothing rather than a part of the window.
    if (result != 0) {
        acc_clear_chart();
        return -1;
    }
    acc_refresh_float_series();
    return 0;
}
