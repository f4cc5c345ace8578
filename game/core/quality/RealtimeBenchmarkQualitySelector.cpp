/*
 * Measures the frame rate of quality tiers at start-up and settles on one the device can hold.
 * RunBenchmark applies a starting tier, then RunActiveBenchmarking loops: MeasureCurrentTier
 * appends one median to _measurementInfos, and the loop steps up, repeats, steps down or ends
 * through Finish, which saves the result. That list is also the memory that stops the search from
 * going back and forth between two tiers. The coroutines are static and carry a handle, which they
 * resolve again after each wait before touching the component.
 */
#include "game/core/quality/RealtimeBenchmarkQualitySelector.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/FrameRateMeter.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Text.h"
#include "game/core/analytics/AnalyticEventsManager.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/startup/LoaderScreen.h"
#include "game/records/SmallRecords.h"

namespace {

QualityManager& Quality() {
    QualityManager* manager = QualityManager::Instance();
    if (manager == nullptr) throw GameLogicException("The benchmark needs a QualityManager");
    return *manager;
}

DataManager& Data() {
    DataManager* manager = DataManager::Instance();
    if (manager == nullptr) throw GameLogicException("The benchmark needs a DataManager");
    return *manager;
}

// The selector again after a wait; its scene stays loaded until the benchmark has ended.
RealtimeBenchmarkQualitySelector& Resolve(const engine::Handle<RealtimeBenchmarkQualitySelector>& self) {
    // The reference returned is good only until the next co_await, since the component can be
    // destroyed while the coroutine is suspended.
    RealtimeBenchmarkQualitySelector* selector = self.Get();
    if (selector == nullptr)
        throw GameLogicException("The benchmark scene was unloaded while the benchmark ran");
    return *selector;
}

// Needs a non-empty list in ascending order. An even count averages the middle two: 50, 55, 58, 60
// gives (55 + 58) / 2 = 56.5.
float Median(std::vector<float> sorted) {
    const std::size_t n = sorted.size();
    if (n % 2 == 1) return sorted[n / 2];
    return (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0f;
}

// "Very High" becomes "Very_High". A name made up only of tabs or line breaks gives an empty
// string, which the npos check handles before substr is reached.
std::string TierNameForEvent(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    const auto first = name.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    const auto last = name.find_last_not_of(" \t\r\n\f\v");
    return name.substr(first, last - first + 1);
}

} // namespace

RealtimeBenchmarkQualitySelector::RealtimeBenchmarkQualitySelector() = default;
// Defined here because the header only forward-declares FrameRateMeter, and unique_ptr needs the
// complete type to delete it.
RealtimeBenchmarkQualitySelector::~RealtimeBenchmarkQualitySelector() = default;

void RealtimeBenchmarkQualitySelector::Awake() {
    // MeasureCurrentTier uses the meter without a null check, so Awake has to run before a
    // benchmark starts.
    frameRateMeter = std::make_unique<engine::FrameRateMeter>(engine::FrameLoop::Current());
}

// Whether and what to apply

bool RealtimeBenchmarkQualitySelector::ShouldBenchmark() {
    // A benchmark is due while trials are left and the saved tier is not the expected one. On
    // Android a saved tier 1 ends it at once, and any other result allows a second run but not a
    // third.
    const VersionCacheData& cache = Data().VersionCacheData();
    switch (CurrentTierPlatform()) {
    case TierPlatform::Android:
        return cache.benchmarksAmount < AndroidBenchmarkTrialsAmountIfNotExpected &&
               cache.ChosenGraphicsTierIndex != AndroidExpectedTierIndex;
    case TierPlatform::IOS:
    case TierPlatform::Editor:
        return cache.benchmarksAmount < IOSBenchmarkTrialsAmountIfNotExpected &&
               cache.ChosenGraphicsTierIndex != IOSExpectedTierIndex;
    case TierPlatform::Other:
        break;
    }
    return false;
}

void RealtimeBenchmarkQualitySelector::SelectQualityFromSave() {
    QualityManager& quality = Quality();
    const int chosen = Data().VersionCacheData().ChosenGraphicsTierIndex;
    // With tiers 0 to 2, a saved 7 finds no tier and falls back to 0. The test for an empty list
    // protects front().
    if (quality.FindTier(chosen) == nullptr && !quality.qualityTiers.empty()) {
        const int lowest = quality.qualityTiers.front().TierIndex;
        engine::Log::Error(engine::Str("The saved benchmark result names quality tier ", chosen,
                                       ", which does not exist; tier ", lowest, " is applied"));
        quality.SetQualityTierByIndex(lowest);
        return;
    }
    quality.SetQualityTierByIndex(chosen);
}

// Running the benchmark

engine::Task<void> RealtimeBenchmarkQualitySelector::StartBenchmark() {
    // Hands over a handle instead of this, so the coroutine can notice that the component has
    // gone.
    return RunBenchmark(Self(this));
}

engine::Task<void> RealtimeBenchmarkQualitySelector::StartActiveBenchmarking() {
    return RunActiveBenchmarking(Self(this));
}

engine::Task<void> RealtimeBenchmarkQualitySelector::RunBenchmark(Self self) {
    {
        // The inner block ends the life of this reference before the co_await below it.
        RealtimeBenchmarkQualitySelector& selector = Resolve(self);
        if (LoaderScreen* screen = selector.loaderScreen.Get()) screen->ToggleScreen(false);
        // Even when no measuring is needed, the saved tier is applied and completion is signalled,
        // so a listener can wait for the signal in both cases.
        if (!ShouldBenchmark()) {
            SelectQualityFromSave();
            selector.OnBenchmarkCompleted.Emit();
            co_return;
        }
        const int startingTier = CurrentTierPlatform() == TierPlatform::Android
                                     ? AndroidStartingBenchmarkTierIndex
                                     : IOSStartingBenchmarkTierIndex;
        // Old entries would make HasMeasurementOf report tiers as already measured and cut the new
        // search short.
        selector._measurementInfos.clear();
        // RunActiveBenchmarking begins with whatever tier is current, so the starting tier has to
        // be set first.
        Quality().SetQualityTierByIndex(startingTier);
    }
    co_await RunActiveBenchmarking(self);
    Resolve(self).OnBenchmarkCompleted.Emit();
}

// Climbs while tiers pass and steps down after a tier fails twice. With three tiers and a start at
// 1: if 1 passes and 2 fails twice, tier 1 is applied again and, being measured already, ends the
// search. If 1 fails twice, tier 0 is chosen.
engine::Task<void> RealtimeBenchmarkQualitySelector::RunActiveBenchmarking(Self self) {
    int totalFrames = 0;
    int expectedTotalFrames = 0;
    float firstWait = 0.0f;
    {
        RealtimeBenchmarkQualitySelector& selector = Resolve(self);
        expectedTotalFrames = Quality().TiersCount() * selector.singleTierMeasurementFrameDuration;
        if (LoaderScreen* screen = selector.loaderScreen.Get()) screen->ToggleScreen(true);
        selector.UpdateSlider(0.1f);
        firstWait = selector.waitBeforeBenchmark;
    }
    bool doubleCheck = true;

    co_await engine::Delay(firstWait);
    while (true) {
        co_await MeasureCurrentTier(self, expectedTotalFrames, &totalFrames);
        RealtimeBenchmarkQualitySelector& selector = Resolve(self);
        QualityManager& quality = Quality();
        // back() is valid because MeasureCurrentTier appends exactly one entry each time it
        // completes. With a cap of 60 and a tolerance of 5, a median of 56 passes and 55 fails.
        const BenchmarkMeasurementInfo& last = selector._measurementInfos.back();
        // Strict: a median exactly the tolerance below the cap fails.
        const bool passed = last.ExpectedFPS - last.MeasuredMedianFPS < selector.tolleranceBetweenFPSAndTFPS;
        const int tier = quality.CurrentTierIndex();
        bool measureAgain = false;
        if (passed) {
            // Never back up to a tier that was measured already.
            if (!quality.IsHighestQualitySettings() && !selector.HasMeasurementOf(tier + 1)) {
                quality.SetQualityTierByIndex(tier + 1);
                measureAgain = true;
            }
        } else if (!quality.IsLowestQualitySettings()) {
            if (doubleCheck) {
                doubleCheck = false; // one failure may be a hiccup: measure the same tier again
                measureAgain = true;
            } else {
                quality.SetQualityTierByIndex(tier - 1);
                doubleCheck = true;
                // Evaluated after the step down, so the lowest-tier test concerns the new tier.
                // The lowest tier is accepted without a measurement, as there is nothing below it
                // to fall back to.
                measureAgain = !selector.HasMeasurementOf(tier - 1) && !quality.IsLowestQualitySettings();
            }
        }
        if (!measureAgain) {
            selector.Finish(quality.CurrentTierIndex());
            co_return;
        }
        co_await engine::Delay(selector.stepToStepWaitTime);
    }
}

// totalFrames points into the frame of the awaiting RunActiveBenchmarking, which stays suspended
// until this task ends, so the pointer remains valid across the waits.
engine::Task<void> RealtimeBenchmarkQualitySelector::MeasureCurrentTier(Self self, int expectedTotalFrames,
                                                                        int* totalFrames) {
    const QualityTier& tier = Quality().CurrentQualityTier();
    // Index and cap are copied now, so nothing after the waits depends on the tier reference.
    const int tierIndex = tier.TierIndex;
    const float cap = static_cast<float>(tier.TargetFPS);
    int frameBudget = 0;
    int groupFrameCount = 0;
    {
        const RealtimeBenchmarkQualitySelector& selector = Resolve(self);
        // The budget scales with the cap so that tiers take about the same time: at the default
        // 120, a cap of 30 gives 30 / 60 * 120 = 60 frames, or six readings of 10.
        frameBudget =
            static_cast<int>(cap / 60.0f * static_cast<float>(selector.singleTierMeasurementFrameDuration));
        groupFrameCount = selector.perMeasurementGroupFrameDuration;
    }

    std::vector<float> readings; // frames per second of each group
    int framesMeasured = 0;
    int groupFrames = 0;
    float groupTime = 0.0f;
    while (framesMeasured < frameBudget) {
        ++framesMeasured;
        ++*totalFrames;
        ++groupFrames;
        co_await engine::NextFrame();
        RealtimeBenchmarkQualitySelector& selector = Resolve(self);
        groupTime += selector.frameRateMeter->SmoothDeltaTime();
        if (groupFrames == groupFrameCount) {
            // Ten frames that took 0.2 seconds in total give a reading of 50. A total of zero is
            // dropped to avoid dividing by it, and an unfinished last group gives no reading.
            if (groupTime > 0.0f) readings.push_back(static_cast<float>(groupFrames) / groupTime);
            groupFrames = 0;
            groupTime = 0.0f;
        }
        // Measuring fills the slider from 0.1 towards 0.5. With three tiers 360 frames are
        // expected, so after 120 it stands near 0.23.
        selector.UpdateSlider(0.1f + 0.4f * static_cast<float>(*totalFrames) /
                                         static_cast<float>(expectedTotalFrames));
    }

    // Median relies on this order; the logged lists are therefore ascending, not in order of
    // measurement.
    std::sort(readings.begin(), readings.end());
    std::string grouped;
    std::string averages;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        grouped += engine::Str(i == 0 ? "" : "|", readings[i]);
        averages += engine::Str("|", readings[i]);
    }
    engine::Log::Info("Grouped measurements : " + grouped);
    engine::Log::Info("List of measurement averages: " + averages);

    // Zero fails even at the lowest cap the tier loader accepts, since 5 - 0 is not below the
    // default tolerance of 5.
    float median = 0.0f;
    if (readings.empty()) {
        // Too short a budget for one group: nothing to judge by, so the tier counts as too slow.
        engine::Log::Error(engine::Str("Benchmark of tier ", tierIndex, " took no reading: ", frameBudget,
                                       " frames measured, ", groupFrameCount, " per reading"));
    } else {
        median = Median(std::move(readings));
    }
    RealtimeBenchmarkQualitySelector& selector = Resolve(self);
    selector._measurementInfos.push_back(BenchmarkMeasurementInfo{tierIndex, cap, median});
    selector.PrintBenchmarkInfo(selector._measurementInfos.back());
}

void RealtimeBenchmarkQualitySelector::Finish(int finalTierIndex) {
    UpdateSlider(0.5f);
    // A tier chosen without being measured, such as the lowest one reached by stepping down, has
    // no entry and prints nothing.
    for (const BenchmarkMeasurementInfo& info : _measurementInfos)
        if (info.MeasuredTierIndex == finalTierIndex) {
            PrintBenchmarkInfo(info);
            break;
        }

    VersionCacheData& cache = Data().VersionCacheData();
    // Tested before the count goes up, so only the first benchmark recorded in this cache is
    // reported.
    if (cache.benchmarksAmount == 0) {
        const QualityTier& tier = Quality().CurrentQualityTier();
        if (AnalyticEventsManager* analytics = AnalyticEventsManager::Instance())
            analytics->BenchmarkResultEvent(TierNameForEvent(tier.TierName));
        else
            engine::Log::Warning("No AnalyticEventsManager: the benchmark result is not reported");
    }
    cache.benchmarksAmount += 1;
    // ShouldBenchmark compares this index and the count above on a later start, and
    // SelectQualityFromSave applies the index.
    cache.ChosenGraphicsTierIndex = finalTierIndex;
    Data().SaveVersionCacheData();
}

bool RealtimeBenchmarkQualitySelector::HasMeasurementOf(int tierIndex) const {
    return std::any_of(
        _measurementInfos.begin(), _measurementInfos.end(),
        [tierIndex](const BenchmarkMeasurementInfo& info) { return info.MeasuredTierIndex == tierIndex; });
}

void RealtimeBenchmarkQualitySelector::UpdateSlider(float value) {
    if (LoaderScreen* screen = loaderScreen.Get()) screen->UpdateSlider(value, false);
}

void RealtimeBenchmarkQualitySelector::PrintBenchmarkInfo(const BenchmarkMeasurementInfo& info) {
    const std::string text = info.ToString();
    engine::Log::Info(text);
    if (engine::Text* label = benchmarkInfo.Get()) label->SetText(text);
}
