/*
 * Checks reading and writing of the indicator parameters in TIC.PLT. The 512-byte block holds two
 * sets, 0 for tickers and 1 for groups, each with a marker byte, 31 one-byte parameters and a
 * width in hundredths. Loading fills the global tic_params, falling back on defaults for what the
 * file does not provide.
 */
#include "charts/series/tic_params.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/settings/settings.h"
#include "tests/support/harness.h"

namespace {

// A block with the marker of each set given and its 31 parameters and width.
std::vector<uint8_t> tic_plt_block(bool set0, bool set1) {
    // Set 0 has its marker at byte 0, parameters at 10-40 and width from 41; set 1 has them at 1,
    // 50-80 and from 81. The values differ in every place, so a parameter read from a wrong offset
    // shows.
    std::vector<uint8_t> b(512, 0);
    if (set0) b[0] = '1';
    if (set1) b[1] = '1';
    for (int r = 0; r < 31; ++r) {
        b[10 + r] = static_cast<uint8_t>(30 + r);
        b[50 + r] = static_cast<uint8_t>(100 + r);
    }
    b[41] = 255;  // 2.55
    b[81] = 200;  // 2.00, 0 and 0
    return b;
}

TicParams load(int set) {
    tic_params = {};
    tic_params.macd_fast = -7;  // so that a test sees it replaced
    ind_load_tic_plt(set);
    return tic_params;
}

void expect_defaults(const TicParams& p, const char* what) {
    const int16_t expected[31] = {12, 25, 9,  14, 14, 21, 21, 21, 21, 10, 7,  21, 25, 10, 10, 21,
                                  21, 19, 20, 21, 21, 3,  12, 25, 9,  12, 25, 9,  21, 21, 5};
    // Walks the parameters as one array from macd_fast on, so the 31 fields must stay adjacent
    // int16_t members in the order of the file.
    const int16_t* got = &p.macd_fast;
    for (int r = 0; r < 31; ++r) EXPECT_EQ(got[r], expected[r]) << what << ", parameter " << r;
    EXPECT_FLOAT_EQ(p.bollinger_width, 2.0f) << what;
}

}  // namespace

TEST(TicPlt, AMissingFileGivesTheDefaults) {
    TempFolder folder;
    parm_set_defaults();
    expect_defaults(load(0), "missing file");
    EXPECT_EQ(load(1).macd_slow, 25) << "the slow MACD average defaults to 25 days";
}

TEST(TicPlt, EachSetIsReadOnlyWhenItsMarkerIsSet) {
    TempFolder folder;
    parm_set_defaults();
    folder.write("TIC.PLT", tic_plt_block(true, false));
    const TicParams tickers = load(0);
    EXPECT_EQ(tickers.macd_fast, 30);
    EXPECT_EQ(tickers.zigzag_percent, 60);
    EXPECT_FLOAT_EQ(tickers.bollinger_width, 2.55f);
    // The bytes of set 1 are in the file, but without its marker they are ignored.
    expect_defaults(load(1), "group set without its marker");

    folder.write("TIC.PLT", tic_plt_block(true, true));
    const TicParams groups = load(1);
    EXPECT_EQ(groups.macd_fast, 100);
    // Parameter 10 of set 1: 100 + 10.
    EXPECT_EQ(groups.rsi_period, 110);
    EXPECT_EQ(groups.zigzag_percent, 130);
    EXPECT_FLOAT_EQ(groups.bollinger_width, 2.0f);
    EXPECT_EQ(load(7).macd_fast, 100) << "any set but 0 is the group set";
}

// 255 must not turn into -1, and a stored 0 is a value, not a request for the default.
TEST(TicPlt, ValuesAreTakenAsStoredWithoutSign) {
    TempFolder folder;
    parm_set_defaults();
    auto b = tic_plt_block(true, false);
    b[10] = 0;
    b[11] = 255;
    folder.write("TIC.PLT", b);
    const TicParams p = load(0);
    EXPECT_EQ(p.macd_fast, 0);
    EXPECT_EQ(p.macd_slow, 255);
}

TEST(TicPlt, AShortFileGivesWhatItHolds) {
    TempFolder folder;
    parm_set_defaults();
    auto b = tic_plt_block(true, true);
    b.resize(30);  // parameters 0 to 19 of set 0
    folder.write("TIC.PLT", b);
    const TicParams p = load(0);
    EXPECT_EQ(p.macd_fast, 30);
    EXPECT_EQ(p.split_vol_period, 47);
    EXPECT_EQ(p.ma_period, 49) << "the last byte";
    EXPECT_EQ(p.stoch_period, 21) << "beyond the end: the default";
    EXPECT_FLOAT_EQ(p.bollinger_width, 2.0f);
    // The marker of set 1 is within the 30 bytes, but its parameters start at byte 50.
    expect_defaults(load(1), "group set beyond the end");

    folder.write("TIC.PLT", std::vector<uint8_t>{});
    expect_defaults(load(0), "empty file");
}

// A parameter is stored in one byte, so 300 leaves 300 - 256 = 44. The width 2.0 becomes 200
// followed by two zero bytes, and encoding sets the marker of its own set.
TEST(TicPlt, WritingASetKeepsTheOtherAndStoresTheWidthInHundredths) {
    auto b = tic_plt_block(false, true);
    TicParams p{};
    p.macd_fast = 300;  // the low byte: 44
    p.zigzag_percent = 7;
    p.bollinger_width = 2.0f;
    ind_encode_tic_plt(p, 0, b.data());
    EXPECT_EQ(b[0], '1');
    EXPECT_EQ(b[10], 44);
    EXPECT_EQ(b[40], 7);
    EXPECT_EQ((std::vector<uint8_t>{b[41], b[42], b[43]}), (std::vector<uint8_t>{200, 0, 0}));
    EXPECT_EQ(b[1], '1');
    EXPECT_EQ(b[50], 100) << "the group set is untouched";
    // macd_fast is not compared after the round trip, as its high byte was lost.
    const TicParams back = ind_decode_tic_plt(b.data(), 512, 0);
    EXPECT_EQ(back.zigzag_percent, 7);
    EXPECT_FLOAT_EQ(back.bollinger_width, 2.0f);
}
