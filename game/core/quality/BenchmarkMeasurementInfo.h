#pragma once

#include <string>

// One measurement of the start-up benchmark.
struct BenchmarkMeasurementInfo {
    int MeasuredTierIndex = 0;
    float ExpectedFPS = 0.0f; // the tier's frame-rate cap
    float MeasuredMedianFPS = 0.0f;

    // "Benchmark result: MeasuredTierIndex: <i>, FPS(MedianOfActual/Expected): <median>/<cap>FPS"
    std::string ToString() const;
};
