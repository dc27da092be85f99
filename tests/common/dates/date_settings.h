// Sets the date order and the market date for one test and puts the previous ones back.
#pragma once

#include <cstring>

#include "common/settings/settings.h"

struct DateSettings {
    DateOrder saved_order = date_order;
    DayNumber saved_market = settings.market_date;

    explicit DateSettings(const char* order = "MDY/", DayNumber market = 4384) {
        std::memcpy(date_order.text, order, 4);
        date_order.text[4] = 0;
        settings.market_date = market;
    }
    ~DateSettings() {
        date_order = saved_order;
        settings.market_date = saved_market;
    }
    DateSettings(const DateSettings&) = delete;
    DateSettings& operator=(const DateSettings&) = delete;
};

// Day numbers of a few dates, counted independently of the code under test.
namespace day_of {
constexpr DayNumber d1992_01_01 = 4384, d1992_01_31 = 4414, d1992_03_01 = 4444, d2005_03_01 = 9192,
                    d1905_03_01 = -27333, d1900_01_01 = -29218, d2005_01_05 = 9137, d1985_01_05 = 1832,
                    d2026_12_29 = 17165, d2000_01_01 = 7306;
}
