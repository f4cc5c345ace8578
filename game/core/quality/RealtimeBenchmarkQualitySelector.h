#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/quality/BenchmarkMeasurementInfo.h"

namespace engine {
class FrameRateMeter;
class Text;
} // namespace engine
class LoaderScreen;

// The first-launch graphics benchmark of the benchmark scene. The start-up sequence asks
// ShouldBenchmark(); when it is due, it runs StartBenchmark(), which measures the frame rate
// tier by tier through QualityManager, stores the chosen tier in this version's cache record
// and raises OnBenchmarkCompleted. The tier applied last stays applied.
class RealtimeBenchmarkQualitySelector : public engine::Component {
public:
    static constexpr int AndroidStartingBenchmarkTierIndex = 1;
    static constexpr int AndroidExpectedTierIndex = 1;
    static constexpr int AndroidBenchmarkTrialsAmountIfNotExpected = 2;
    static constexpr int IOSStartingBenchmarkTierIndex = 2;
    static constexpr int IOSExpectedTierIndex = 2;
    static constexpr int IOSBenchmarkTrialsAmountIfNotExpected = 3;

    RealtimeBenchmarkQualitySelector();
    ~RealtimeBenchmarkQualitySelector() override;

    int singleTierMeasurementFrameDuration = 120; // frames per tier at a 60 fps cap, scaled by the cap
    int perMeasurementGroupFrameDuration = 10;    // frames per reading
    float tolleranceBetweenFPSAndTFPS = 5.0f;     // fps the median may fall short of the cap and pass
    float waitBeforeBenchmark = 0.2f;             // seconds before the first measurement
    float stepToStepWaitTime = 0.2f;              // seconds before each further measurement
    engine::Handle<engine::Text> benchmarkInfo;   // optional label with the last result
    engine::Handle<LoaderScreen> loaderScreen;
    engine::Signal<> OnBenchmarkCompleted;

    // Whether this version still needs a benchmark on this platform (the desktop counts as the
    // editor).
    static bool ShouldBenchmark();
    // Applies the tier this version's benchmark chose. A saved index that no tier bears (a
    // damaged record) is logged and the lowest tier applied, so the start-up goes on.
    static void SelectQualityFromSave();

    // Both tasks need the component alive while they run (the benchmark scene stays loaded
    // until StartBenchmark ends).
    engine::Task<void> StartBenchmark();
    engine::Task<void> StartActiveBenchmarking();
    void PrintBenchmarkInfo(const BenchmarkMeasurementInfo& info);

    std::span<const BenchmarkMeasurementInfo> MeasurementInfos() const { return _measurementInfos; }

protected:
    void Awake() override;

private:
    using Self = engine::Handle<RealtimeBenchmarkQualitySelector>;
    static engine::Task<void> RunBenchmark(Self self);
    static engine::Task<void> RunActiveBenchmarking(Self self);
    // Measures the current tier and appends the result to _measurementInfos.
    static engine::Task<void> MeasureCurrentTier(Self self, int expectedTotalFrames, int* totalFrames);
    bool HasMeasurementOf(int tierIndex) const;
    void UpdateSlider(float value);
    void Finish(int finalTierIndex);

    std::vector<BenchmarkMeasurementInfo> _measurementInfos;
    std::unique_ptr<engine::FrameRateMeter> frameRateMeter; // the engine's smoothed frame duration
};
