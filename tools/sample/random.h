// The sample's own generator: a fixed seed gives the same folder every time, whatever the clock says.
#pragma once

#include <cstdint>

struct SampleRandom {
    uint64_t state;
    explicit SampleRandom(uint64_t seed) : state(seed) {}
    uint64_t next();
    // In [0, 1).
    double uniform();
    double between(double low, double high) { return low + (high - low) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }
    // Standard normal, by the sum of twelve uniforms: plenty for made-up prices, and the same on every machine.
    double normal();
};
