/*
 * Checks that mkt_calc_indicator picks the right index and hands the right settings to the
 * calculations. The fixture fills the global chart_series and market_series, which that function
 * reads, with a different price level for each index, so a result tells which one was used. The
 * letter selects it: 'I' the Dow Jones in chart_series, 'N' the NYSE, 'S' the S&P 500. Two tests
 * repeat the calculation directly and compare whole series.
 */
#include <gtest/gtest.h>

#include "charts/indicators/price_averages.h"
#include "charts/market/market_chart_types.h"
#include "charts/market/market_indicators.h"

namespace {

class MarketChartTypes : public ::testing::Test {
  protected:
    MarketOutputs out{};
    MktParams params{};
    void SetUp() override {
        // The defaults must be set before the copy is taken; the copy lets a test change a setting
        // and leave the global alone.
        mkt_default_params();
        params = mkt_params;
        chart_series = ChartSeries{};
        market_series = MarketSeries{};
        for (int i = 0; i < chart_days; ++i) {
            // The Dow Jones at 100, the NYSE rising from 50, the S&P 500 at 300.
            chart_series.close[i] = 100.0f + (i % 3);
            market_series.nyse.close[i] = 50.0f + i;
            market_series.sp500.close[i] = 300.0f;
            market_series.breadth.advances[i] = 20;
            market_series.breadth.declines[i] = 10;
            market_series.breadth.up_volume[i] = 1000;
            market_series.breadth.down_volume[i] = 1000;
        }
    }
};

}  // namespace

TEST_F(MarketChartTypes, TheAveragesFollowTheChartedIndex) {
    // An average over one bar is the close itself, so bar 300 of the NYSE must read 50 + 300 =
    // 350.
    params.ma_period = 1;
    mkt_calc_indicator(market_chart_type::moving_average, 'N', 200, params, out);
    EXPECT_EQ(out.moving_average[300 - 180], 350.0f);
    mkt_calc_indicator(market_chart_type::moving_average, 'S', 200, params, out);
    EXPECT_EQ(out.moving_average[300 - 180], 300.0f);
    out.moving_average.fill(-1.0f);
    mkt_calc_indicator(market_chart_type::moving_average, 'X', 200, params, out);
    EXPECT_EQ(out.moving_average[120], -1.0f) << "no index, no computation";
}

TEST_F(MarketChartTypes, TheTradersIndexIsHeldToItsPrintedRangeFromTheFirstShownBar) {
    // Advances over declines 2, volumes even: the average climbs from 1 toward 2.
    mkt_calc_indicator(market_chart_type::traders_index, 'I', 250, params, out);
    // Bar 220 lies before the first shown bar, 250, so it keeps its value above the limit of 1.2.
    EXPECT_GT(out.traders_index[220 - 180], 1.9f);
    EXPECT_FLOAT_EQ(out.traders_index[250 - 180], 1.2f);
    EXPECT_FLOAT_EQ(out.traders_index[437 - 180], 1.2f);
}

TEST_F(MarketChartTypes, StoredConstantsComputeAsStoredButWhereTheFormulaWouldFault) {
    // A width of 7 is used as it stands; a period of 255 would start its deviations before the first bar, so it
    // computes as 181, the longest that starts at bar 0.
    params.bollinger_width = 7.0f;
    // For output bar 180 this period would reach back to bar 180 - 255 + 1 = -74; with 181 it
    // reaches bar 0.
    params.bollinger_days = 255;
    mkt_calc_indicator(market_chart_type::bollinger, 'I', 200, params, out);
    IndicatorSeries average{}, half{};
    ind_calc_bollinger_bands(181, 7.0f, 438, chart_series.close, average, half);
    // Two series of zeros would also compare equal, so this makes sure there is a width to
    // compare.
    EXPECT_GT(half[300 - 180], 0.0f);
    EXPECT_EQ(out.bollinger_half_width, half);
    EXPECT_EQ(out.bollinger_average, average);
}

TEST_F(MarketChartTypes, TheRelativeStrengthPanelsTakeTheMacdOfTheirLine) {
    mkt_calc_indicator(market_chart_type::rs_sp, 'I', 200, params, out);
    IndicatorSeries macd{}, signal{}, hist{};
    std::array<float, chart_days> rs_sp{}, rs_nyse{};
    ind_calc_market_rs(438, chart_series.close, market_series.sp500.close, market_series.nyse.close, rs_sp, rs_nyse);
    ind_calc_macd(12, 25, 9, 438, 101, rs_sp, macd, signal, hist);
    EXPECT_EQ(out.rs_sp_line, rs_sp);
    EXPECT_EQ(out.rs_sp_macd, macd);
    EXPECT_EQ(out.rs_sp_signal, signal);
    // The Dow Jones cycles through 100, 101 and 102, which moves the line between 100 and about
    // 98.04, so its MACD cannot match an output left at zero.
    EXPECT_NE(macd[200], 0.0f);
}
