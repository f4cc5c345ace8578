/*
 * Runs the quality benchmark on simulated frames and checks which tier it settles on and what it
 * leaves behind. StartBenchmark() returns a task that RunBenchmark() carries forward frame by
 * frame, while the selector measures tiers and moves between them through the QualityManager. The
 * outcome is stored under a key that contains the application version, and may be reported as an
 * analytics event. Platform and stored record decide whether a run is due, so tests set both
 * before starting. Frame lengths are given, so results do not depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include "engine/routine/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/analytics/AnalyticEventsManager.h"
#include "game/core/quality/RealtimeBenchmarkQualitySelector.h"
#include "game/core/startup/LoaderScreen.h"
#include "tests/game/core/quality/QualityTestSupport.h"

namespace {

// Against the usual caps of 30, 60 and 60, this rate is enough for each tier, while the slow one
// is enough for the lowest tier only.
constexpr float FastFrame = 1.0f / 64; // 64 frames per second, exact in binary
constexpr float SlowFrame = 1.0f / 32; // 32 frames per second

// Adds to the quality scene what the selector works with: an analytics manager, a loading screen
// with its slider, and a text for the result. The probe listener shows which tier changes went
// through the manager, and completed counts the completion signals.
class Benchmark : public QualityTest {
protected:
    Benchmark() {
        TestScene().Spawn<AnalyticEventsManager>("AnalyticEventsManager");
        engine::SceneObject& screenObject =
            TestScene().CreateObjectWith<engine::RectTransform>("LoaderScreen", nullptr);
        LoaderScreen& screen = screenObject.AddComponent<LoaderScreen>();
        engine::SceneObject& sliderObject =
            TestScene().CreateObjectWith<engine::RectTransform>("Slider", &screenObject);
        slider = sliderObject.AddComponent<engine::Slider>();
        screen.loadingSlider = slider;
        loaderScreen = screen;
        engine::SceneObject& infoObject =
            TestScene().CreateObjectWith<engine::RectTransform>("Info", nullptr);
        info = infoObject.AddComponent<engine::Text>();

        RealtimeBenchmarkQualitySelector& s =
            TestScene().Spawn<RealtimeBenchmarkQualitySelector>("Benchmark");
        s.loaderScreen = screen;
        s.benchmarkInfo = info;
        selector = s;
        completedCount = s.OnBenchmarkCompleted.Subscribe([this] { ++completed; });
        listener = TestScene().Spawn<ProbeTierListener>("Listener");
    }

    RealtimeBenchmarkQualitySelector& Selector() { return *selector.Get(); }

    // A new run of the game on the same store: DataManager reads the version record afresh.
    void Relaunch(const std::string& version) {
        // The old DataManager gets a step to go away before the next is spawned. The version
        // changes in between, so the new one meets the new version from its start.
        data.Get()->Owner().Destroy();
        Step(1);
        engine::Application::SetVersion(version);
        data = TestScene().Spawn<DataManager>("DataManager");
    }

    // The key ends in the current version, so set the version before calling this. A failed store
    // ends only this helper, not the test that called it, though the test is still marked as
    // failed.
    void StoreVersionCache(const std::string& text) {
        ASSERT_TRUE(prefs.SetString("version_cache_data" + engine::Application::Version(), text).Ok());
    }
    std::string StoredVersionCache() const {
        return prefs.GetString("version_cache_data" + engine::Application::Version()).value_or("<none>");
    }

    // Runs the benchmark with frames of the given length until it completes; returns the frames.
    int RunBenchmark(float frameSeconds) {
        // A task that never finishes would hang the test, so the loop gives up after 10000 frames
        // and the check on done reports it.
        auto outcome = engine::ObserveTask(Selector().StartBenchmark(), "benchmark");
        int frames = 0;
        while (!outcome->done && frames < 10000) {
            Step(1, frameSeconds);
            ++frames;
        }
        EXPECT_TRUE(outcome->done);
        EXPECT_FALSE(outcome->error);
        return frames;
    }

    // Lists one entry for each measurement, in order. A tier measured twice appears twice, and a
    // tier chosen without being measured does not appear.
    std::vector<int> MeasuredTiers() {
        std::vector<int> tiers;
        for (const BenchmarkMeasurementInfo& m : Selector().MeasurementInfos())
            tiers.push_back(m.MeasuredTierIndex);
        return tiers;
    }

    int BenchmarkEvents() const {
        int count = 0;
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for the prefix.
        for (const auto& record : sdk.AnalyticsEvents())
            if (record.name.rfind("benchmark_", 0) == 0) ++count;
        return count;
    }

    engine::Handle<RealtimeBenchmarkQualitySelector> selector;
    engine::Handle<LoaderScreen> loaderScreen;
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> info;
    engine::Handle<ProbeTierListener> listener;
    int completed = 0;
    // Members are destroyed in reverse order, so the subscription goes before the counter that its
    // callback writes to.
    engine::Subscription completedCount;
};

} // namespace

TEST_F(Benchmark, IsDueByPlatformAndThisVersionsRecord) {
    using engine::RuntimePlatform;
    struct Case {
        RuntimePlatform platform;
        const char* record; // nullptr: none stored
        bool due;
    };
    // The same record can mean different things by platform: tier 2 after one benchmark is due
    // again on Android, but settled on iPhone and in the editor. Tier 1 after two benchmarks is
    // still due on those last two.
    const Case cases[] = {
        {RuntimePlatform::Android, nullptr, true},
        {RuntimePlatform::Android, R"({"ChosenGraphicsTierIndex":2,"benchmarksAmount":1})", true},
        {RuntimePlatform::Android, R"({"ChosenGraphicsTierIndex":1,"benchmarksAmount":1})", false},
        {RuntimePlatform::Android, R"({"ChosenGraphicsTierIndex":0,"benchmarksAmount":2})", false},
        {RuntimePlatform::IPhonePlayer, nullptr, true},
        {RuntimePlatform::IPhonePlayer, R"({"ChosenGraphicsTierIndex":1,"benchmarksAmount":2})", true},
        {RuntimePlatform::IPhonePlayer, R"({"ChosenGraphicsTierIndex":2,"benchmarksAmount":1})", false},
        {RuntimePlatform::IPhonePlayer, R"({"ChosenGraphicsTierIndex":0,"benchmarksAmount":3})", false},
        {RuntimePlatform::Editor, nullptr, true},
        {RuntimePlatform::Editor, R"({"ChosenGraphicsTierIndex":1,"benchmarksAmount":2})", true},
        {RuntimePlatform::Editor, R"({"ChosenGraphicsTierIndex":2,"benchmarksAmount":1})", false},
        // The desktop build follows the editor's rules.
        {RuntimePlatform::LinuxPlayer, nullptr, true},
        {RuntimePlatform::LinuxPlayer, R"({"ChosenGraphicsTierIndex":1,"benchmarksAmount":2})", true},
        {RuntimePlatform::LinuxPlayer, R"({"ChosenGraphicsTierIndex":0,"benchmarksAmount":3})", false},
    };
    int version = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << engine::RuntimePlatformName(c.platform) << " "
                                        << (c.record ? c.record : "no record"));
        engine::Application::SetPlatform(c.platform);
        Relaunch("9." + std::to_string(version++)); // a fresh record per case
        // Stored after the relaunch because the key needs the new version. This works only as long
        // as the new DataManager does not read the record before ShouldBenchmark() asks for it.
        if (c.record) StoreVersionCache(c.record);
        EXPECT_EQ(RealtimeBenchmarkQualitySelector::ShouldBenchmark(), c.due);
    }
}

TEST_F(Benchmark, AndroidFastDeviceClimbsFromTheStartingTierToTheHighest) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    RunBenchmark(FastFrame);
    // Android starts at tier 1. At 64 fps it meets the cap of 60, so tier 2 is tried, meets its
    // own 60 and ends the climb, as there is no higher tier.
    EXPECT_EQ(MeasuredTiers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Quality().CurrentTierIndex(), 2);
    EXPECT_EQ(listener.Get()->seen, (std::vector<int>{1, 2})); // every step went through the manager
    EXPECT_EQ(StoredQuality(), R"({"CurrentChosenQualityTierIndex":2})");
    EXPECT_EQ(StoredVersionCache(), R"({"ChosenGraphicsTierIndex":2,"benchmarksAmount":1})");
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(BenchmarkEvents(), 1);
    // The event name is made from the tier's name, with the space turned into an underscore.
    EXPECT_EQ(sdk.AnalyticsEvents().back().name, "benchmark_High_Quality");
    EXPECT_FALSE(sdk.AnalyticsEvents().back().properties.has_value());

    // The second measurement, which is the one for tier 2.
    const BenchmarkMeasurementInfo& high = Selector().MeasurementInfos()[1];
    EXPECT_FLOAT_EQ(high.MeasuredMedianFPS, 64.0f);
    EXPECT_FLOAT_EQ(high.ExpectedFPS, 60.0f);
    EXPECT_TRUE(logCapture.Contains(
        engine::LogLevel::Info,
        "Benchmark result: MeasuredTierIndex: 2, FPS(MedianOfActual/Expected): 64/60FPS"));
    EXPECT_EQ(info.Get()->GetText(),
              "Benchmark result: MeasuredTierIndex: 2, FPS(MedianOfActual/Expected): 64/60FPS");
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Info, "Grouped measurements : 64|64|64"));
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Info, "List of measurement averages: |64|64|64"));

    // The loading screen shows the run and its bar ends at one half.
    EXPECT_TRUE(loaderScreen.Get()->Owner().ActiveSelf());
    // The bar is given 30 more frames, about 0.47 seconds at this length, to reach its end value
    // after the benchmark has completed.
    Step(30, FastFrame);
    EXPECT_FLOAT_EQ(slider.Get()->Value(), 0.5f);
}

TEST_F(Benchmark, AndroidSlowDeviceChecksTwiceAndSettlesOnTheLowestTierUnmeasured) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    RunBenchmark(SlowFrame);
    // 32 fps misses the cap of 60 on tier 1, and a second reading confirms it. Tier 0 is then
    // taken as the last resort without a reading, so it has no entry here.
    EXPECT_EQ(MeasuredTiers(), (std::vector<int>{1, 1}));
    EXPECT_EQ(Quality().CurrentTierIndex(), 0);
    EXPECT_EQ(StoredVersionCache(), R"({"ChosenGraphicsTierIndex":0,"benchmarksAmount":1})");
    EXPECT_EQ(sdk.AnalyticsEvents().back().name, "benchmark_Low_Quality");
    EXPECT_EQ(completed, 1);
}

TEST_F(Benchmark, IOSStepsDownUntilATierPassesAndNeverBackUp) {
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Quality().qualityTiers = TestTiers(30, 40, 60);
    RunBenchmark(1.0f / 40); // 40 fps: too slow for 60, enough for 40
    // iOS starts at the top. 40 fps misses 60 twice, then meets the cap of 40 on tier 1 at the
    // first reading. Tier 2 is not tried again after that.
    EXPECT_EQ(MeasuredTiers(), (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(Quality().CurrentTierIndex(), 1);
    EXPECT_EQ(StoredVersionCache(), R"({"ChosenGraphicsTierIndex":1,"benchmarksAmount":1})");
    // Tier 2 appears once although it was measured twice, so the repeated reading must not
    // announce the tier again.
    EXPECT_EQ(listener.Get()->seen, (std::vector<int>{2, 1}));
}

TEST_F(Benchmark, ToleranceIsStrict) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Editor);
    struct Case {
        float tolerance; // the device runs 64 fps against a cap of 69: 5 short
        int finalTier;
    };
    int version = 0;
    // With a tolerance of 5.0 the shortfall of 5 is not below the limit, so tier 2 fails and tier
    // 1, capped at 64, is the result. With 5.1 the same shortfall is accepted and tier 2 stays.
    for (const Case& c : {Case{5.0f, 1}, Case{5.1f, 2}}) {
        SCOPED_TRACE(c.tolerance);
        // A version without a record makes the second run due whatever the first one stored.
        Relaunch("8." + std::to_string(version++));
        Quality().qualityTiers = TestTiers(30, 64, 69);
        Selector().tolleranceBetweenFPSAndTFPS = c.tolerance;
        RunBenchmark(FastFrame);
        EXPECT_EQ(Quality().CurrentTierIndex(), c.finalTier);
    }
}

TEST_F(Benchmark, OnlyTheFirstRunOfAVersionReportsItsResult) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // On Android tier 2 after one benchmark is still due, so this record lets the run take place
    // while marking it as the second. The amount goes from 1 to 2 and no event is sent.
    StoreVersionCache(R"({"ChosenGraphicsTierIndex":2,"benchmarksAmount":1})");
    RunBenchmark(SlowFrame);
    EXPECT_EQ(StoredVersionCache(), R"({"ChosenGraphicsTierIndex":0,"benchmarksAmount":2})");
    EXPECT_EQ(BenchmarkEvents(), 0);
}

TEST_F(Benchmark, NotDueAppliesTheSavedTierAndCompletesAtOnce) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // Tier 1 after one benchmark is settled on Android, so the saved tier is used and nothing is
    // measured.
    StoreVersionCache(R"({"ChosenGraphicsTierIndex":1,"benchmarksAmount":1})");
    auto outcome = engine::ObserveTask(Selector().StartBenchmark(), "benchmark");
    // Checked before any step: completion is signalled within the call to StartBenchmark(), and
    // listeners must be subscribed by then.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Quality().CurrentTierIndex(), 1);
    EXPECT_EQ(StoredQuality(), R"({"CurrentChosenQualityTierIndex":1})");
    EXPECT_FALSE(loaderScreen.Get()->Owner().ActiveSelf());
    EXPECT_TRUE(Selector().MeasurementInfos().empty());
    // The work is over already, but the task itself is only required to be done after one more
    // step.
    Step(1);
    EXPECT_TRUE(outcome->done);
}

TEST_F(Benchmark, EachVersionKeepsItsOwnResult) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Editor);
    Relaunch("1.0.0");
    StoreVersionCache(R"({"ChosenGraphicsTierIndex":2,"benchmarksAmount":1})");
    EXPECT_FALSE(RealtimeBenchmarkQualitySelector::ShouldBenchmark());

    Relaunch("1.1.0");
    EXPECT_TRUE(RealtimeBenchmarkQualitySelector::ShouldBenchmark());
    RunBenchmark(FastFrame);
    // The new version gets a record of its own with the amount starting at 1, and the record of
    // 1.0.0 stays under its key. Being the first run of 1.1.0, it also sends its event.
    EXPECT_EQ(prefs.GetString("version_cache_data1.1.0").value_or(""),
              R"({"ChosenGraphicsTierIndex":2,"benchmarksAmount":1})");
    EXPECT_EQ(prefs.GetString("version_cache_data1.0.0").value_or(""),
              R"({"ChosenGraphicsTierIndex":2,"benchmarksAmount":1})");
    EXPECT_EQ(BenchmarkEvents(), 1);
}

TEST_F(Benchmark, ADamagedSavedResultFallsBackToTheLowestTier) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Editor);
    // The test scene has tiers 0 to 2, so index 7 names none of them. The amount of 3 keeps the
    // benchmark from being due, which leaves the saved tier as the only source.
    StoreVersionCache(R"({"ChosenGraphicsTierIndex":7,"benchmarksAmount":3})");
    ASSERT_FALSE(RealtimeBenchmarkQualitySelector::ShouldBenchmark());
    // The bad index is logged and replaced by 0, and the replacement is stored as the chosen
    // quality like any other choice.
    RealtimeBenchmarkQualitySelector::SelectQualityFromSave();
    EXPECT_EQ(Quality().CurrentTierIndex(), 0);
    EXPECT_EQ(StoredQuality(), R"({"CurrentChosenQualityTierIndex":0})");
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Error, "names quality tier 7"));
}

TEST_F(Benchmark, ABudgetShorterThanOneReadingCountsAsTooSlow) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Selector().singleTierMeasurementFrameDuration = 5; // fewer frames than one reading of 10
    RunBenchmark(FastFrame);
    // Without a complete reading the median is 0, which misses the cap of 60 on both tries. The
    // device ends on tier 0 although its frames run at 64 fps.
    EXPECT_EQ(MeasuredTiers(), (std::vector<int>{1, 1}));
    EXPECT_FLOAT_EQ(Selector().MeasurementInfos()[0].MeasuredMedianFPS, 0.0f);
    EXPECT_EQ(Quality().CurrentTierIndex(), 0);
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Error, "took no reading"));
}
