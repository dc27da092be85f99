/*
 * Checks how each kind of indicator row turns its values at one day into a marker state. Most of
 * the functions pair two yes-or-no questions, such as above or below and rising or not: two
 * favourable answers give up, two unfavourable ones down, and a mixed pair one of the wedges. The
 * series are short hand-made endings at day k, so the expected state can be read off their last
 * values.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "modules/chartscreen/compute/signal_markers.h"

namespace {

using M = MarkerState;
constexpr int k = 50;

// A series whose last values (ending at element k) are the ones given; the rest 0.
ScreenSeries ending(std::initializer_list<float> values) {
    ScreenSeries s{};
    // Five values fill elements 46 to 50. A list longer than k + 1 would begin before the series.
    int i = k - static_cast<int>(values.size()) + 1;
    for (float v : values) s[i++] = v;
    return s;
}

const ScreenSeries rising = ending({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
const ScreenSeries falling = ending({10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
const ScreenSeries flat = ending({5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
const ScreenSeries below_rising = ending({-10, -9, -8, -7, -6, -5, -4, -3, -2, -1});
const ScreenSeries below_falling = ending({-1, -2, -3, -4, -5, -6, -7, -8, -9, -10});
// Up over ten days but down over the last five, and the other way round.
const ScreenSeries up_then_down = ending({0, 0, 0, 0, 0, 10, 9, 8, 7, 6});
const ScreenSeries down_then_up = ending({10, 10, 10, 10, 10, 0, 1, 2, 3, 4});

}  // namespace

TEST(SignalMarkers, CrossOfTwoLines) {
    const ScreenSeries low = ending({0}), high = ending({100});
    EXPECT_EQ(cscr_signal_cross(k, rising, low), M::up);
    EXPECT_EQ(cscr_signal_cross(k, flat, low), M::downward_wedge);  // above, but not rising
    // Only the last element of high is 100, so that line jumps up at day k. The result still
    // depends on the slope of the first line alone: rising gives a wedge, flat gives down.
    EXPECT_EQ(cscr_signal_cross(k, rising, high), M::upward_wedge);
    EXPECT_EQ(cscr_signal_cross(k, flat, high), M::down);
    EXPECT_EQ(cscr_signal_cross(k, flat, flat), M::downward_wedge);  // equal counts as above
}

TEST(SignalMarkers, SignAndSlopes) {
    EXPECT_EQ(cscr_signal_sign(k, rising), M::up);
    EXPECT_EQ(cscr_signal_sign(k, falling), M::downward_wedge);
    EXPECT_EQ(cscr_signal_sign(k, below_rising), M::upward_wedge);
    EXPECT_EQ(cscr_signal_sign(k, below_falling), M::down);
    EXPECT_EQ(cscr_signal_slopes(k, rising), M::up);
    // The ten-day slope is up and the five-day slope down, so the shorter one gives the wedge its
    // direction.
    EXPECT_EQ(cscr_signal_slopes(k, up_then_down), M::downward_wedge);
    EXPECT_EQ(cscr_signal_slopes(k, down_then_up), M::upward_wedge);
    EXPECT_EQ(cscr_signal_slopes(k, falling), M::down);
}

TEST(SignalMarkers, LevelsWarnAtAndBeyondThem) {
    EXPECT_EQ(cscr_signal_levels(k, 5, ending({71, 72, 73, 74, 75}), 15, 75), M::downward_wedge);
    EXPECT_EQ(cscr_signal_levels(k, 5, ending({70.9f, 71.9f, 72.9f, 73.9f, 74.9f}), 15, 75), M::up);
    EXPECT_EQ(cscr_signal_levels(k, 5, ending({54, 53, 52, 51, 50}), 15, 75), M::down);
    // Beyond a level the warning points back toward the middle: falling under 15 gives an upward
    // wedge, just as rising at 75 gives a downward one.
    EXPECT_EQ(cscr_signal_levels(k, 5, ending({14, 13, 12, 11, 10}), 15, 75), M::upward_wedge);
    EXPECT_EQ(cscr_signal_levels(k, 3, ending({10, 20, 30}), 20, 80), M::up);  // over the last three only
}

TEST(SignalMarkers, PriceAgainstItsAverage) {
    BarSeries up_prices{}, down_prices{};
    for (int i = 0; i < screen_bars; ++i) {
        up_prices[i] = static_cast<float>(i);
        down_prices[i] = static_cast<float>(screen_bars - i);
    }
    // Both price series lie far above the average at this day, so the states differ by the
    // direction of the price, not by its level. A flat average counts as not rising.
    EXPECT_EQ(cscr_signal_average(k, up_prices, rising), M::up);
    EXPECT_EQ(cscr_signal_average(k, down_prices, rising), M::downward_wedge);
    EXPECT_EQ(cscr_signal_average(k, up_prices, flat), M::upward_wedge);
    EXPECT_EQ(cscr_signal_average(k, down_prices, falling), M::down);
}

TEST(SignalMarkers, SplitVolumeByTheSizeOfItsSlope) {
    EXPECT_EQ(cscr_signal_split_volume(k, ending({0, 2, 4, 6, 8})), M::up);
    // A slope of 0.5 a day is too small for a full state, one of 2 is enough; the sign picks the
    // side.
    EXPECT_EQ(cscr_signal_split_volume(k, ending({0, 0.5f, 1, 1.5f, 2})), M::upward_wedge);
    EXPECT_EQ(cscr_signal_split_volume(k, ending({2, 1.5f, 1, 0.5f, 0})), M::downward_wedge);
    EXPECT_EQ(cscr_signal_split_volume(k, ending({8, 6, 4, 2, 0})), M::down);
}

TEST(SignalMarkers, AdxBandsAndStochastics) {
    const ScreenSeries lead = ending({1}), lag = ending({-1});
    EXPECT_EQ(cscr_signal_adx(k, lead, falling), M::upward_wedge);
    EXPECT_EQ(cscr_signal_adx(k, lag, falling), M::downward_wedge);
    // A flat ADX keeps the full state; the falling one above weakens it to a wedge.
    EXPECT_EQ(cscr_signal_adx(k, lead, flat), M::up);
    EXPECT_EQ(cscr_signal_adx(k, lag, rising), M::down);

    // The first series picks the side, with flat counted as up. The second decides between the
    // full state when it rises and the wedge when it falls.
    EXPECT_EQ(cscr_signal_bands(k, flat, rising), M::up);
    EXPECT_EQ(cscr_signal_bands(k, rising, falling), M::upward_wedge);
    EXPECT_EQ(cscr_signal_bands(k, falling, rising), M::down);
    EXPECT_EQ(cscr_signal_bands(k, falling, falling), M::downward_wedge);

    const ScreenSeries sd = ending({5, 5});
    EXPECT_EQ(cscr_signal_sk_sd(k, ending({6, 7}), sd), M::up);
    EXPECT_EQ(cscr_signal_sk_sd(k, ending({8, 7}), sd), M::downward_wedge);
    EXPECT_EQ(cscr_signal_sk_sd(k, ending({3, 4}), sd), M::upward_wedge);
    // A tie counts as below here, while cscr_signal_cross counts it as above.
    EXPECT_EQ(cscr_signal_sk_sd(k, ending({5, 5}), sd), M::down);  // SK not above SD, not rising
}

TEST(SignalMarkers, VolumeFollowsTheMacdiRow) {
    std::array<uint32_t, screen_bars> volume{};
    const struct {
        M macdi;
        uint32_t v;
        float g_before, g;
        M expected;
    } cases[] = {
        {M::up, 1000, 1000, 1000, M::up},                      // volume at its unchanged average
        {M::up, 900, 1000, 1000, M::upward_wedge},             // under its average
        {M::up, 2000, 1100, 1000, M::upward_wedge},            // on a falling average
        {M::upward_wedge, 2000, 900, 1000, M::up},             // confirmed
        {M::upward_wedge, 2000, 1000, 1000, M::upward_wedge},  // the average not rising
        {M::downward_wedge, 2000, 1100, 1000, M::down},
        {M::downward_wedge, 1000, 900, 1000, M::downward_wedge},
        {M::down, 5000, 900, 1000, M::down},
    };
    for (const auto& c : cases) {
        // The volume is indexed by bar and the average by screen point, hence the 180. For an up
        // state, volume equal to an unchanged average is enough; to lift an upward wedge to up,
        // the average itself has to rise.
        volume[180 + k] = c.v;
        const ScreenSeries g = ending({c.g_before, c.g});
        EXPECT_EQ(cscr_signal_volume(k, c.macdi, volume, g), c.expected) << c.v << " " << c.g_before << " " << c.g;
    }
}

TEST(SignalMarkers, ColourPairsOfTheStates) {
    // 232 belongs to the up side and 233 to the down side; a wedge carries the colour of its side
    // in b.
    EXPECT_EQ(cscr_marker_colours(M::up).a, 232);
    EXPECT_EQ(cscr_marker_colours(M::down).a, 233);
    EXPECT_EQ(cscr_marker_colours(M::upward_wedge).a, 234);
    EXPECT_EQ(cscr_marker_colours(M::upward_wedge).b, 232);
    EXPECT_EQ(cscr_marker_colours(M::downward_wedge).b, 233);
    EXPECT_EQ(cscr_marker_colours(M::full_up).b, 232);
    EXPECT_EQ(cscr_marker_colours(M::full_down).a, 233);
}
