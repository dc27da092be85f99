// The sharp scaling: whole multiples stay nearest pixels, and only the remainder is blended.
#include "platform/display/scaler.h"

#include <gtest/gtest.h>

TEST(SharpScale, EachTargetPixelReadsTheSourcePixelsItLiesBetween) {
    const struct {
        int source, target;
        std::vector<int> first, second;
        std::vector<uint16_t> weight;
    } cases[] = {
        // A whole multiple: nearest pixels, nothing blended.
        {4, 8, {0, 0, 1, 1, 2, 2, 3, 3}, {0, 0, 1, 1, 2, 2, 3, 3}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {3, 3, {0, 1, 2}, {0, 1, 2}, {0, 0, 0}},
        // 2 to 3: the middle pixel's centre lies half way between the two.
        {2, 3, {0, 0, 1}, {1, 1, 1}, {0, 128, 0}},
        // 2 to 5: doubled first, so only the one pixel on the seam is blended.
        {2, 5, {0, 0, 0, 1, 1}, {0, 0, 1, 1, 1}, {0, 0, 128, 0, 0}},
    };
    for (const auto& c : cases) {
        const ScaleAxis a = scale_axis(c.source, c.target);
        EXPECT_EQ(a.first, c.first) << c.source << " to " << c.target;
        EXPECT_EQ(a.weight, c.weight) << c.source << " to " << c.target;
        // Where nothing is blended the second pixel is not read.
        for (size_t i = 0; i < c.weight.size(); ++i) {
            if (!c.weight[i]) continue;
            EXPECT_EQ(a.second[i], c.second[i]) << c.source << " to " << c.target << " at " << i;
        }
    }
}

TEST(SharpScale, TheViewIsTheLargestCentred43Rectangle) {
    const struct {
        int width, height;
        int x, y, w, h;
    } cases[] = {{960, 720, 0, 0, 960, 720}, {1100, 700, 83, 0, 933, 700}, {800, 800, 0, 100, 800, 600}};
    for (const auto& c : cases) {
        const ViewRect v = view_in_window(c.width, c.height);
        EXPECT_EQ(v.x, c.x) << c.width << "x" << c.height;
        EXPECT_EQ(v.y, c.y) << c.width << "x" << c.height;
        EXPECT_EQ(v.width, c.w) << c.width << "x" << c.height;
        EXPECT_EQ(v.height, c.h) << c.width << "x" << c.height;
    }
}

TEST(SharpScale, TheSeamBlendsItsNeighboursAndAChangeRedrawsOnlyWhatReadsIt) {
    Picture p;
    p.width = 2, p.height = 1;
    p.rgb = {0x000000, 0xFF8040};
    const ScaleAxis ax = scale_axis(2, 5), ay = scale_axis(1, 2);
    std::vector<uint32_t> out(10, 0x123456);
    scale_rect(p, ax, ay, out.data(), 5, 0, 5, 0, 2);
    const std::vector<uint32_t> row = {0x000000, 0x000000, 0x7F4020, 0xFF8040, 0xFF8040};
    EXPECT_EQ(std::vector<uint32_t>(out.begin(), out.begin() + 5), row);
    EXPECT_EQ(std::vector<uint32_t>(out.begin() + 5, out.end()), row);

    int from, to;
    target_span(ax, 1, 2, from, to);  // the second source pixel is read by target pixels 2 to 4
    EXPECT_EQ(from, 2);
    EXPECT_EQ(to, 5);
    target_span(ax, 0, 1, from, to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 3);
}
