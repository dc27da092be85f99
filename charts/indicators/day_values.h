// Two figures of a single day that the volume indicators weigh volume with: where the close lies in the day's range,
// and the typical price.
#pragma once

// +1 at the high, -1 at the low; a day without range counts 0.
inline float ind_close_location(float high, float low, float close) {
    return high - low > 0 ? ((close - low) - (high - close)) / (high - low) : 0.0f;
}

inline float ind_typical_price(float high, float low, float close) {
    return (close + low + high) * (1.0 / 3.0);
}
