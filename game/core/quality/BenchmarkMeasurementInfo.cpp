/*
 * Joins the tier index, the measured median and the expected cap into one line of text.
 */
#include "game/core/quality/BenchmarkMeasurementInfo.h"

#include "engine/core/Log.h"

std::string BenchmarkMeasurementInfo::ToString() const {
    return engine::Str("Benchmark result: MeasuredTierIndex: ", MeasuredTierIndex,
                       ", FPS(MedianOfActual/Expected): ", MeasuredMedianFPS, "/", ExpectedFPS, "FPS");
}
