// The two price file formats: block 1 of a ticker's .DTA and of a group/sector's .IDD, and the price records
// from block 3 on.
#pragma once

#include "common/records/records.h"

// Block 1 of a ticker's price file.
namespace ticker_header {
constexpr TextField symbol{.offset = 0, .width = 8};
constexpr TextField name{.offset = 8, .width = 35};
constexpr TextField security_type{.offset = 43, .width = 1};
constexpr TextField storage{.offset = 44, .width = 1};
constexpr TextField display{.offset = 45, .width = 1};
constexpr TextField text46{.offset = 46, .width = 2};
constexpr TextField text48{.offset = 48, .width = 6};
constexpr TextField option_flag{.offset = 54, .width = 1};
constexpr TextField status{.offset = 55, .width = 1};
constexpr TextField text56{.offset = 56, .width = 8};
constexpr TextField option_code{.offset = 64, .width = 3};
constexpr int first_day = 72;
constexpr int last_day = 74;
constexpr int last_day_before_update = 76;
constexpr TextField index_symbol{.offset = 80, .width = 8};
constexpr TextField group_symbol{.offset = 88, .width = 8};
constexpr int trend_lines = 96;
}  // namespace ticker_header

// Block 1 of a group/sector's price file.
namespace group_header {
constexpr TextField symbol{.offset = 0, .width = 5};
constexpr TextField name{.offset = 5, .width = 35};
constexpr TextField type{.offset = 40, .width = 1};
constexpr TextField letter41{.offset = 41, .width = 1};
constexpr int first_day = 47;
constexpr int last_day = 49;
constexpr int last_day_before_update = 51;
constexpr TextField index_symbol{.offset = 53, .width = 8};
constexpr TextField group_symbol{.offset = 61, .width = 8};
constexpr int trend_lines = 69;
constexpr int members = 90;
constexpr int member_bytes = 400;
}  // namespace group_header

namespace price_blocks {
constexpr int header = 1;
constexpr int first_prices = 3;  // block 2 is not used
constexpr int size = 512;
}  // namespace price_blocks

// Bytes of one price in the form of a storage letter: I int32; D and F whole units and a byte of hundredths or
// 32nds; 4 whole units and a word of ten-thousandths; any other letter whole units only.
int price_bytes(char storage);
// Bytes of one day's record: four prices and the volume, and for security types F and O one more long.
int price_record_size(char security_type, char storage);
