// Two figures of a single day that the volume indicators weigh volume with: where the close lies in the day's range,
// and the typical price.
#pragma once

#include <bit>
#include <cstdint>

// +1 at the high, -1 at the low; a day without range counts 0.
inline float ind_close_location(float high, float low, float close) {
    return high - low > 0 ? ((close - low) - (high - close)) / (high - low) : 0.0f;
}

inline float ind_typical_price(float high, float low, float close) {
    return (close + low + high) * (1.0 / 3.0);
}

// The value where keep holds, else 0, chosen on the bits: no branch, so days that go one way or the other at random
// cost no more than others.
inline float ind_kept_if(bool keep, float value) {
    return std::bit_cast<float>(std::bit_cast<uint32_t>(value) & (keep ? ~0u : 0u));
}
