// Putting days into a price file: where a day's record lies and the bytes of one record, the counterpart of the
// reader for whatever fills the files.
#pragma once

#include <cstdint>

#include "common/settings/settings.h"

// The block (from 1) and byte of a day's record in a price file whose first day is given. The day must not lie
// before the first day.
void tick_price_place(char security_type, char storage, DayNumber first_day, DayNumber day, int& block, int& offset);
// Fills one record (price_record_size bytes) with the four prices in the storage letter's form, the volume and,
// for security types F and O, the extra figure. Prices are rounded to the nearest step the form holds; what lies
// outside the form's range is held at its nearest end.
void tick_encode_price_day(uint8_t* record, char security_type, char storage, const double prices[4], int32_t volume,
                           int32_t extra);
