/*
 * Checks how the market chart constants travel between a 512-byte parameter file, the MktParams
 * fields and the formulas that use them. A block is written to a test folder, loaded into the
 * global mkt_params and compared field by field; the encoder is then run the other way and its
 * block decoded again. Loading keeps the bytes as stored, and mkt_usable_params is the separate
 * later step that limits values a formula could not compute with. Because mkt_params outlives a
 * test, a test that reads it first loads it or resets it to the defaults.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "charts/market/mkt_params.h"
#include "market_files.h"

using namespace market_files;

TEST(MktPlt, WithoutAFileTheDefaultsHold) {
    MarketFolder market;
    // Clears what an earlier test may have left in the global, so old values cannot pass for
    // defaults.
    mkt_params = MktParams{};
    mkt_load_mkt_plt();
    const MktParams& p = mkt_params;
    EXPECT_EQ(market.machine.keys_left(), 0u);
    EXPECT_EQ(p.macd_fast, 12);
    EXPECT_EQ(p.macd_slow, 25);
    EXPECT_EQ(p.macd_signal, 9);
    EXPECT_EQ(p.ud_osc_short, 19);
    EXPECT_EQ(p.ud_osc_long, 99);
    EXPECT_EQ(p.mf_rsi_period, 6);
    EXPECT_EQ(p.ad_indicator_period, 27);
    EXPECT_EQ(p.zigzag_percent, 5);
    EXPECT_EQ(p.rs_nyse_signal, 9);
    EXPECT_FLOAT_EQ(p.bollinger_width, 2.0f);
    EXPECT_EQ(p.smooth1, 5);
    EXPECT_EQ(p.smooth2, 10);
    EXPECT_EQ(p.hilo_days, 39);
}

TEST(MktPlt, EachByteIsOneConstantTakenAsStored) {
    MarketFolder market;
    std::string b(512, '\0');
    // Each byte holds its own offset, so a field's value tells where it was read: dm_period must
    // be 13 because it comes from byte 13.
    for (int i = 10; i <= 41; ++i) b[i] = static_cast<char>(i);
    // As a signed char this byte would widen to -1; the expected 255 shows that constants are read
    // unsigned.
    b[23] = static_cast<char>(0xFF);  // split volume period
    b[25] = 0;                        // moving average period
    // The width is stored low byte first: 2Ch + 01h * 256 = 300, with byte 44 still 0, and 300 /
    // 100 = 3.0.
    b[42] = 0x2C;                     // 300 hundredths
    b[43] = 0x01;
    b[50] = 7;
    b[52] = 40;
    market.folder.write("MKT/MKT.PLT", b);
    mkt_load_mkt_plt();
    const MktParams& p = mkt_params;
    EXPECT_EQ(p.macd_fast, 10);
    EXPECT_EQ(p.dm_period, 13);
    EXPECT_EQ(p.vol_osc_c1, 21);
    EXPECT_EQ(p.split_vol_period, 255);
    EXPECT_EQ(p.ma_period, 0);
    EXPECT_EQ(p.ad_osc_short, 27);
    EXPECT_EQ(p.high_low_period, 31);
    EXPECT_EQ(p.ud_osc_long, 35);
    EXPECT_EQ(p.rs_sp_fast, 36);
    EXPECT_EQ(p.rs_nyse_signal, 41);
    EXPECT_FLOAT_EQ(p.bollinger_width, 3.0f);
    EXPECT_EQ(p.smooth1, 7);
    EXPECT_EQ(p.smooth2, 0);
    EXPECT_EQ(p.hilo_days, 40);

    // A short file: the bytes it lacks count 0. C8h 00h 00h is a width of 2.0.
    market.folder.write("MKT/MKT.PLT", std::string("\0\0\0\0\0\0\0\0\0\0\x0c\x19\x09\0\0\0\0\0\0\0\0\0\0\0\0"
                                                   "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xc8\0",
                                                   44));
    // Loads over the values of the first file, so a field that was not rewritten would still show
    // its old number, such as 11 in macd_slow.
    mkt_load_mkt_plt();
    EXPECT_EQ(mkt_params.macd_slow, 25);
    EXPECT_EQ(mkt_params.trin_period, 0);
    EXPECT_FLOAT_EQ(mkt_params.bollinger_width, 2.0f) << "the third byte is missing and counts 0";
    // Offset 52 lies past the 44 bytes written, so the result is 0, neither the default 39 nor the
    // 40 loaded before.
    EXPECT_EQ(mkt_params.hilo_days, 0);
}

TEST(MktPlt, TheEncoderWritesWhatTheReaderTakes) {
    mkt_default_params();
    MktParams p = mkt_params;
    p.trin_period = 60;
    p.bollinger_width = 2.5f;
    uint8_t block[512];
    // A nonzero fill makes the zero checks on bytes 0, 45 and 511 meaningful: the encoder has to
    // clear what it does not use.
    std::memset(block, 0x55, sizeof block);
    mkt_encode_mkt_plt(p, block);
    EXPECT_EQ(block[10], 12);
    EXPECT_EQ(block[32], 60);
    EXPECT_EQ(block[35], 99);
    EXPECT_EQ(block[42], 250);
    EXPECT_EQ(block[45], 0);
    EXPECT_EQ(block[52], 39);
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[511], 0);
    const MktParams back = mkt_decode_mkt_plt(block, 512);
    EXPECT_EQ(back.trin_period, 60);
    EXPECT_EQ(back.ud_osc_long, 99);
    EXPECT_FLOAT_EQ(back.bollinger_width, 2.5f);
}

// Each row names a field by member pointer and gives its usable value when the stored byte is 0
// and when it is 255. A divisor is raised to 1, and a look-back is cut so that it stays inside the
// series: with day 181 - n, n = 181 reaches day 0.
TEST(MktPlt, ConstantsAreComputedAsStoredButWhereAFormulaWouldFault) {
    const struct {
        int16_t MktParams::*field;
        const char* name;
        int from_0, from_255;
    } cases[] = {
        {&MktParams::macd_fast, "macd fast", 0, 255},
        {&MktParams::macd_slow, "macd slow", 0, 255},
        {&MktParams::dm_period, "directional movement divides by n", 1, 255},
        {&MktParams::mf_rsi_period, "money flow rsi looks back n + 1 days from day 180", 0, 179},
        {&MktParams::vol_accum_period, "volume accumulation from day 181 - n", 0, 181},
        {&MktParams::volume_period, "volume", 0, 255},
        {&MktParams::rsi_period, "rsi", 0, 255},
        {&MktParams::bollinger_days, "bollinger days divides by n, from day 181 - n", 1, 181},
        {&MktParams::ma_period, "moving average divides by n, from day 200 - n", 1, 200},
        {&MktParams::ad_indicator_period, "advance decline indicator", 0, 255},
        {&MktParams::ad_osc_short, "a/d oscillator short", 0, 255},
        {&MktParams::sksd_period, "sk-sd divides by n, from position 10 - n", 1, 10},
        {&MktParams::stoch_period, "stochastic from day 180 - n", 1, 180},
        {&MktParams::trin_period, "trader's index", 0, 255},
        {&MktParams::zigzag_percent, "zigzag", 0, 255},
        {&MktParams::ud_osc_long, "up/down long", 0, 255},
        {&MktParams::vol_osc_c2, "volume oscillator c2 above 200 percent grows", 0, 200},
        {&MktParams::rs_nyse_slow, "rs nyse slow", 0, 255},
    };
    std::string zeros(512, '\0'), full(512, '\xff');
    const MktParams low = mkt_usable_params(mkt_decode_mkt_plt(reinterpret_cast<const uint8_t*>(zeros.data()), 512));
    const MktParams high = mkt_usable_params(mkt_decode_mkt_plt(reinterpret_cast<const uint8_t*>(full.data()), 512));
    for (const auto& c : cases) {
        EXPECT_EQ(low.*c.field, c.from_0) << c.name;
        EXPECT_EQ(high.*c.field, c.from_255) << c.name;
    }
    EXPECT_FLOAT_EQ(low.bollinger_width, 0.0f);
    EXPECT_FLOAT_EQ(high.bollinger_width, 167772.15f);  // FFFFFFh hundredths
    mkt_default_params();
    // The defaults lie within the limits, so they must come through unchanged.
    const MktParams kept = mkt_usable_params(mkt_params);
    EXPECT_EQ(kept.ud_osc_long, 99);
    EXPECT_EQ(kept.high_low_period, 39);
    EXPECT_FLOAT_EQ(kept.bollinger_width, 2.0f);
}
