/*
 * Drives HeadlessQuenkit frame by frame and checks what it records and when it calls back. Tick is
 * the clock: the end of initialisation, ad results and the closing of the privacy screen arrive
 * from it, not from inside the request. Tests script an outcome, make the request, tick and then
 * read the records. Remote configuration is read into the structs below through their Fields
 * tables, with member initialisers as the fallback. Analytics notices go into a history in memory
 * and, once a log file is set, into that file as one JSON object per line.
 */
#include "engine/sdk/HeadlessQuenkit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Remote configuration carries these as plain numbers, so the explicit values are part of the data
// format: "fSOrder":1 is read as FsWinscreen. Renumbering would change the meaning of existing
// configurations.
enum class FSOrder { WinscreenContinuegameFS = 0, FsWinscreen = 1 };

struct AdRemoteSettings {
    int firstFSLevel = 5;
    FSOrder fSOrder = FSOrder::WinscreenContinuegameFS;
    // Ties JSON names to members. The type name given here is also the key under which the item is
    // looked up, unless the struct has a RemoteKey, and it opens the warnings about bad values.
    static constexpr auto Fields() {
        return JsonFields<AdRemoteSettings>("AdRemoteSettings",
                                            Field("firstFSLevel", &AdRemoteSettings::firstFSLevel),
                                            Field("fSOrder", &AdRemoteSettings::fSOrder));
    }
};

struct BaseRemoteSettings {
    bool baseSystemAvailable = false;
    int lootAmountPerLevel = 50;
    std::vector<int> requiredLootSetup1;
    float lootBuildSpeed = 1.0f;
    static constexpr auto Fields() {
        return JsonFields<BaseRemoteSettings>(
            "BaseRemoteSettings", Field("baseSystemAvailable", &BaseRemoteSettings::baseSystemAvailable),
            Field("lootAmountPerLevel", &BaseRemoteSettings::lootAmountPerLevel),
            Field("requiredLootSetup1", &BaseRemoteSettings::requiredLootSetup1),
            Field("lootBuildSpeed", &BaseRemoteSettings::lootBuildSpeed));
    }
};

// Stored under a key of its own rather than its type name.
struct StrategySettings {
    bool isStrategyModeAvailable = false;
    // Replaces the type name as the lookup key, so the test data holds this item under "strategy".
    static constexpr std::string_view RemoteKey() { return "strategy"; }
    static constexpr auto Fields() {
        return JsonFields<StrategySettings>(
            "StrategySettings", Field("isStrategyModeAvailable", &StrategySettings::isStrategyModeAvailable));
    }
};

// Binary mode writes the bytes unchanged on every platform. The stream is a temporary that closes
// at the end of the statement, so the file is complete when the function returns.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Line ends are dropped and a last line without one still counts. A file that cannot be opened
// gives an empty list, which shows up as a wrong size in the caller's check.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

// Initialisation

TEST(HeadlessQuenkit, InitializationFinishesOnceOnTheConfiguredFrame) {
    for (int frames : {1, 3, 7}) {
        SCOPED_TRACE(frames);
        HeadlessQuenkit sdk(frames);
        int calls = 0;
        Subscription s = sdk.SubscribeInitializationFinished([&] { ++calls; });
        // Ticks one time fewer than configured, stopping just short of the end. With frames = 1
        // the body does not run, and the event is due on the very first tick.
        for (int i = 1; i < frames; ++i)
            sdk.Tick();
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(sdk.IsInitialized());
        sdk.Tick();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(sdk.IsInitialized());
        // Extra ticks show that the event does not repeat.
        for (int i = 0; i < 5; ++i)
            sdk.Tick();
        EXPECT_EQ(calls, 1);
    }
    HeadlessQuenkit byDefault;
    for (int i = 1; i < HeadlessQuenkit::DefaultInitializationFrames; ++i)
        byDefault.Tick();
    EXPECT_FALSE(byDefault.IsInitialized());
    byDefault.Tick();
    EXPECT_TRUE(byDefault.IsInitialized());
    // At least one frame is required, since the event is raised from a tick.
    EXPECT_THROW(HeadlessQuenkit(0), std::logic_error);
}

TEST(HeadlessQuenkit, SubscribersDuringAndAfterTheEventAskIsInitialized) {
    HeadlessQuenkit sdk(1);
    std::vector<std::string> calls;
    // Both are declared ahead of the callbacks, which capture them by reference and assign or
    // reset them while the event is being raised.
    Subscription late;
    Subscription self;
    Subscription first = sdk.SubscribeInitializationFinished([&] {
        // The flag is already set when subscribers are called, so a callback can rely on
        // IsInitialized.
        calls.push_back(sdk.IsInitialized() ? "first, initialized" : "first, not yet");
        late = sdk.SubscribeInitializationFinished([&] { calls.push_back("late"); });
    });
    self = sdk.SubscribeInitializationFinished([&] {
        calls.push_back("self");
        // Drops its own subscription in the middle of its own call, which the event has to survive
        // while it walks its subscribers.
        self.Reset();
    });
    sdk.Tick();
    sdk.Tick();
    // The late subscriber is never called: the event does not come again.
    EXPECT_EQ(calls, (std::vector<std::string>{"first, initialized", "self"}));
    EXPECT_TRUE(sdk.IsInitialized());
}

// Remote configuration

TEST(HeadlessQuenkit, RemoteItemsPresentAreAppliedAndAbsentOnesAreDefaults) {
    TempDir dir;
    // Three cases in one file: an item with a field the struct does not have, an item stored under
    // its own key, and no BaseRemoteSettings at all.
    WriteFile(dir / "remote.json", R"({"AdRemoteSettings":{"firstFSLevel":2,"fSOrder":1,"notAField":true},)"
                                   R"("strategy":{"isStrategyModeAvailable":true}})");
    HeadlessQuenkit sdk;
    ASSERT_TRUE(sdk.LoadRemoteConfigFile(dir / "remote.json"));
    LogCapture log;

    const auto ads = sdk.GetItemOrDefault<AdRemoteSettings>();
    EXPECT_EQ(ads.firstFSLevel, 2);
    EXPECT_EQ(ads.fSOrder, FSOrder::FsWinscreen);
    const auto base = sdk.GetItemOrDefault<BaseRemoteSettings>();
    EXPECT_FALSE(base.baseSystemAvailable);
    EXPECT_EQ(base.lootAmountPerLevel, 50);
    EXPECT_EQ(base.lootBuildSpeed, 1.0f);
    EXPECT_TRUE(sdk.GetItemOrDefault<StrategySettings>().isStrategyModeAvailable);
    // Neither the unknown field nor the absent item is worth a warning; only values of the wrong
    // type are.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(HeadlessQuenkit, RemoteValuesOfTheWrongTypeKeepDefaultsAndAreLogged) {
    HeadlessQuenkit sdk;
    // Loading succeeds because the text is a valid object of items. Types are checked later, when
    // an item is asked for.
    ASSERT_TRUE(sdk.LoadRemoteConfigText(
        R"({"BaseRemoteSettings":{"baseSystemAvailable":true,"lootAmountPerLevel":"many","requiredLootSetup1":[1,"x",3]},)"
        R"("AdRemoteSettings":[5]})"));
    // Capturing starts after the load, so the warnings counted below come from the two item reads.
    LogCapture log;
    const auto base = sdk.GetItemOrDefault<BaseRemoteSettings>();
    EXPECT_TRUE(base.baseSystemAvailable);
    EXPECT_EQ(base.lootAmountPerLevel, 50);
    // A bad element becomes 0 in its own place instead of being dropped, so the elements after it
    // keep their index: [1, "x", 3] gives 1, 0, 3.
    EXPECT_EQ(base.requiredLootSetup1, (std::vector<int>{1, 0, 3}));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "BaseRemoteSettings, field lootAmountPerLevel: expected integer"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "BaseRemoteSettings, field requiredLootSetup1[1]"));

    const auto ads = sdk.GetItemOrDefault<AdRemoteSettings>();
    EXPECT_EQ(ads.firstFSLevel, 5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AdRemoteSettings: expected object, got array"));
    // One warning for lootAmountPerLevel, one for the array element and one for the item that is
    // an array. The good field next to them is still applied.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST(HeadlessQuenkit, UnusableRemoteConfigFileIsAnErrorAndChangesNothing) {
    TempDir dir;
    WriteFile(dir / "good.json", R"({"AdRemoteSettings":{"firstFSLevel":8}})");
    // The outer closing brace is left out on purpose.
    WriteFile(dir / "malformed.json", R"({"AdRemoteSettings":{"firstFSLevel":1})");
    // Well-formed JSON, but the top level must be an object keyed by item, so this fails at a
    // later check than the malformed file.
    WriteFile(dir / "array.json", R"([{"AdRemoteSettings":{"firstFSLevel":1}}])");
    WriteFile(dir / "empty.json", "");
    // The path exists but is a directory, which has to be reported like a missing file rather than
    // read as empty text.
    std::filesystem::create_directory(dir / "folder.json");
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {{"missing.json", "cannot be read"},
                          {"folder.json", "cannot be read"},
                          {"malformed.json", "malformed JSON at line 1"},
                          {"array.json", "expected an object of items, got array"},
                          {"empty.json", "malformed JSON"}};
    // Each failure is tried on a fresh instance, where the default 5 must remain, and on one that
    // has loaded good.json, where its 8 must remain.
    for (bool loadedBefore : {false, true}) {
        HeadlessQuenkit sdk;
        if (loadedBefore) {
            ASSERT_TRUE(sdk.LoadRemoteConfigFile(dir / "good.json"));
        }
        // All the failures hit the same instance in turn, so a partial change made by one would
        // also show in the next.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file);
            const Status status = sdk.LoadRemoteConfigFile(dir / c.file);
            ASSERT_FALSE(status);
            EXPECT_NE(status.ErrorMessage().find((dir / c.file).string()), std::string::npos)
                << status.ErrorMessage();
            EXPECT_NE(status.ErrorMessage().find(c.message), std::string::npos) << status.ErrorMessage();
            EXPECT_EQ(sdk.GetItemOrDefault<AdRemoteSettings>().firstFSLevel, loadedBefore ? 8 : 5);
        }
    }
}

// Ads

TEST(HeadlessQuenkit, AdResultsArriveOnTheNextTickAsScripted) {
    // Here scripted is the outcome the test sets up, recorded is the one expected in the request's
    // record, and result is the flag passed to the callback.
    struct Case {
        AdKind kind;
        bool available;
        AdOutcome scripted;
        AdOutcome recorded;
        bool result;
    };
    // The two kinds differ on Skipped: an interstitial still reports true, a rewarded video
    // reports false because no reward was earned. When no ad is available, the scripted outcome is
    // overridden by NotAvailable.
    const Case cases[] = {
        {AdKind::Interstitial, true, AdOutcome::Completed, AdOutcome::Completed, true},
        {AdKind::Interstitial, true, AdOutcome::Skipped, AdOutcome::Skipped, true},
        {AdKind::Interstitial, true, AdOutcome::Failed, AdOutcome::Failed, false},
        {AdKind::Interstitial, false, AdOutcome::Completed, AdOutcome::NotAvailable, false},
        {AdKind::RewardedVideo, true, AdOutcome::Completed, AdOutcome::Completed, true},
        {AdKind::RewardedVideo, true, AdOutcome::Skipped, AdOutcome::Skipped, false},
        {AdKind::RewardedVideo, true, AdOutcome::Failed, AdOutcome::Failed, false},
        {AdKind::RewardedVideo, false, AdOutcome::Completed, AdOutcome::NotAvailable, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << " available " << c.available
                                          << " outcome " << static_cast<int>(c.scripted));
        HeadlessQuenkit sdk;
        std::vector<bool> results;
        auto callback = [&](bool flag) { results.push_back(flag); };
        if (c.kind == AdKind::Interstitial) {
            sdk.SetInterstitialReady(c.available);
            sdk.SetInterstitialOutcome(c.scripted);
            EXPECT_EQ(sdk.IsInterstitialReady(), c.available);
            sdk.ShowInterstitial(callback, IgnoreConditions::No, "");
        } else {
            sdk.SetRewardedVideoAvailable(c.available);
            sdk.SetRewardedVideoOutcome(c.scripted);
            EXPECT_EQ(sdk.IsRewardedVideoAvailable(ShowLogs::No), c.available);
            sdk.ShowRewardedVideo(callback, "multiplyX2");
        }
        EXPECT_TRUE(results.empty()); // never inside the request
        ASSERT_EQ(sdk.AdRequests().size(), 1u);
        // The record exists from the moment of the request; its delivered flag is what changes on
        // the tick.
        EXPECT_FALSE(sdk.AdRequests()[0].delivered);
        sdk.Tick();
        // The second tick would expose a result delivered twice, since results must hold exactly
        // one entry.
        sdk.Tick();
        EXPECT_EQ(results, std::vector<bool>{c.result});
        const AdRecord& record = sdk.AdRequests()[0];
        EXPECT_EQ(record.kind, c.kind);
        EXPECT_EQ(record.placement, c.kind == AdKind::Interstitial ? "" : "multiplyX2");
        EXPECT_EQ(record.outcome, c.recorded);
        EXPECT_TRUE(record.delivered);
        EXPECT_EQ(record.result, c.result);
    }
}

TEST(HeadlessQuenkit, AdRequestedFromACallbackWaitsForTheFollowingTick) {
    HeadlessQuenkit sdk;
    std::vector<std::string> calls;
    sdk.ShowRewardedVideo(
        [&](bool) {
            calls.push_back("first");
            // This request is made while results are being handed out. It must join the next
            // round, or a callback that keeps asking for ads could hold up a single tick forever.
            sdk.ShowRewardedVideo([&](bool) { calls.push_back("second"); }, "ArmoryItemUpgrade");
        },
        "ArmoryItemPurchase");
    sdk.ShowInterstitial([&](bool) { calls.push_back("interstitial"); }, IgnoreConditions::Yes, "end");
    sdk.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "interstitial"}));
    sdk.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "interstitial", "second"}));
    // Records follow the order of the requests: the nested one comes third, because it was made
    // during the tick, after the interstitial had been requested.
    ASSERT_EQ(sdk.AdRequests().size(), 3u);
    EXPECT_EQ(sdk.AdRequests()[1].ignoreConditions, IgnoreConditions::Yes);
    EXPECT_EQ(sdk.AdRequests()[2].placement, "ArmoryItemUpgrade");
}

TEST(HeadlessQuenkit, ThrowingCallbackDoesNotCostOthersTheirCall) {
    // With one frame, initialisation ends on the same tick that delivers the ads, so the throwing
    // callback could disturb both.
    HeadlessQuenkit sdk(1);
    int delivered = 0;
    bool initialized = false;
    Subscription s = sdk.SubscribeInitializationFinished([&] { initialized = true; });
    sdk.ShowInterstitial([](bool) { throw std::runtime_error("broken popup"); }, IgnoreConditions::No, "");
    sdk.ShowRewardedVideo([&](bool) { ++delivered; }, "");
    // A request without a callback is allowed and its record is still marked as delivered.
    sdk.ShowRewardedVideo(nullptr, "no callback");
    // The exception does reach the caller, but by then the remaining callbacks have run, as the
    // two checks below show before any further tick.
    EXPECT_THROW(sdk.Tick(), std::runtime_error);
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(initialized);
    // Nothing is left over from the failed tick: this one neither throws again nor repeats a
    // result.
    sdk.Tick();
    EXPECT_EQ(delivered, 1);
    for (const AdRecord& record : sdk.AdRequests())
        EXPECT_TRUE(record.delivered);
}

TEST(HeadlessQuenkit, RewardedVideoButtonsShownAndAvailabilityLogsAreRecorded) {
    HeadlessQuenkit sdk;
    sdk.OnRewardedVideoButtonShown("consumableMissileOffer");
    sdk.OnRewardedVideoButtonShown("multiplyX2");
    // Copied into a vector of strings so that the comparison does not depend on the type the
    // accessor returns.
    EXPECT_EQ(std::vector<std::string>(sdk.RewardedVideoButtonsShown().begin(),
                                       sdk.RewardedVideoButtonsShown().end()),
              (std::vector<std::string>{"consumableMissileOffer", "multiplyX2"}));
    LogCapture log;
    // Rewarded videos are available unless a test says otherwise. Asking with ShowLogs::No must
    // leave the log empty.
    EXPECT_TRUE(sdk.IsRewardedVideoAvailable(ShowLogs::No));
    EXPECT_EQ(log.Entries().size(), 0u);
    sdk.SetRewardedVideoAvailable(false);
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable(ShowLogs::Yes));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "rewarded video available: false"));
}

// Analytics

TEST(HeadlessQuenkit, AnalyticsNoticesAreRecordedInOrder) {
    HeadlessQuenkit sdk;
    sdk.NotifyGameStarted("7");
    // Moves the frame count from 0 to 1, so the notices before and after it carry different frame
    // numbers.
    sdk.Tick();
    sdk.SendCustomEvent("cardUpgrade", EventProperties{{"cardName", "Gatling"}, {"upgradeLevel", 3}}, "");
    // Absent properties and event type are not the same as empty ones. The checks on events 2 and
    // 3 hold the two apart.
    sdk.SendCustomEvent("benchmark_High", std::nullopt, std::nullopt);
    sdk.SendCustomEvent("ratio", EventProperties{}, "");
    sdk.NotifyGameFinished(LevelCompletion::Completed, 0, "7");

    const auto events = sdk.AnalyticsEvents();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, AnalyticsKind::GameStarted);
    EXPECT_EQ(events[0].level, "7");
    EXPECT_EQ(events[0].frame, 0);
    EXPECT_EQ(events[1].name, "cardUpgrade");
    EXPECT_EQ(events[1].properties, (EventProperties{{"cardName", "Gatling"}, {"upgradeLevel", 3}}));
    EXPECT_EQ(events[1].eventType, "");
    EXPECT_EQ(events[1].frame, 1);
    EXPECT_EQ(events[2].properties, std::nullopt);
    EXPECT_EQ(events[2].eventType, std::nullopt);
    EXPECT_EQ(events[3].properties, EventProperties{});
    EXPECT_EQ(events[4].kind, AnalyticsKind::GameFinished);
    EXPECT_TRUE(events[4].completed);
    EXPECT_EQ(events[4].score, 0);
    EXPECT_EQ(events[4].level, "7");
}

TEST(HeadlessQuenkit, EventLogGetsOneJsonObjectPerLine) {
    TempDir dir;
    const auto path = dir / "save/analytics/events.jsonl"; // folders are made
    {
        HeadlessQuenkit sdk;
        // Sent before a file is set, so it must not turn up there: later notices are written,
        // earlier ones are not added afterwards.
        sdk.SendCustomEvent("beforeTheLog", std::nullopt, "");
        ASSERT_TRUE(sdk.SetEventLogFile(path));
        sdk.NotifyGameStarted("3");
        sdk.SendCustomEvent(
            "speedupUsed",
            EventProperties{
                {"speedupType", "fiveMin"}, {"useAmount", "2"}, {"upgradeLevel", 3}, {"ratio", 0.5}},
            "");
        sdk.SendCustomEvent("benchmark_Low", std::nullopt, std::nullopt);
        // Last notice of the first run. The instance is destroyed at the end of this block, before
        // the next one opens the same file.
        sdk.NotifyGameFinished(LevelCompletion::NotCompleted, 0, "3");
    }
    {
        HeadlessQuenkit next; // a later run appends
        ASSERT_TRUE(next.SetEventLogFile(path));
        next.SendCustomEvent("tutorialStepCompleted", EventProperties{{"stepIndex", 4}}, "");
    }
    const std::vector<std::string> lines = ReadLines(path);
    // Four notices from the first run after the file was set, plus one from the second.
    ASSERT_EQ(lines.size(), 5u);
    std::vector<Json> parsed;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        auto json = ParseJson(line);
        ASSERT_TRUE(json) << json.ErrorMessage();
        ASSERT_TRUE(json.Value().is_object());
        parsed.push_back(json.Value());
    }
    // Compared as text, not as parsed JSON, so the order of the keys is fixed as well: anything
    // reading the log line by line sees a stable shape.
    EXPECT_EQ(lines[0], R"({"frame":0,"event":"gameStarted","level":"3"})");
    EXPECT_EQ(lines[1],
              R"({"frame":0,"event":"custom","name":"speedupUsed","eventType":"",)"
              R"("properties":{"speedupType":"fiveMin","useAmount":"2","upgradeLevel":3,"ratio":0.5}})");
    // Absent properties and event type leave no key behind, unlike the empty event type in the
    // line above.
    EXPECT_EQ(lines[2], R"({"frame":0,"event":"custom","name":"benchmark_Low"})");
    EXPECT_EQ(lines[3], R"({"frame":0,"event":"gameFinished","completed":false,"score":0,"level":"3"})");
    EXPECT_EQ(parsed[4]["name"], "tutorialStepCompleted");
}

TEST(HeadlessQuenkit, WithoutAHistoryOnlyTheLogFileKeepsTheNoticesAndEveryCallbackStillComes) {
    TempDir dir;
    const auto path = dir / "events.jsonl";
    HeadlessQuenkit sdk;
    ASSERT_TRUE(sdk.SetEventLogFile(path));
    // From here on, records are kept only as long as a delivery still needs them.
    sdk.SetKeepHistory(false);
    std::vector<bool> results;
    for (int round = 0; round < 3; ++round) {
        // A request made from a callback waits for the tick after: it stays until delivered.
        sdk.ShowRewardedVideo(
            [&](bool rewarded) {
                results.push_back(rewarded);
                sdk.ShowInterstitial([&](bool shown) { results.push_back(shown); }, IgnoreConditions::No, "");
            },
            "multiplyX2");
        sdk.OnRewardedVideoButtonShown("multiplyX2");
        sdk.NotifyGameStarted(std::to_string(round));
        sdk.Tick();
        // The video's result has arrived, and its callback has just requested the interstitial,
        // which still waits. Both records are present now, and both are gone after the next tick.
        EXPECT_EQ(sdk.AdRequests().size(), 2u);
        sdk.Tick();
        EXPECT_TRUE(sdk.AdRequests().empty());
        EXPECT_TRUE(sdk.AnalyticsEvents().empty());
        EXPECT_TRUE(sdk.RewardedVideoButtonsShown().empty());
    }
    // Two results in each of three rounds. All are true because ads are available and completed by
    // default.
    EXPECT_EQ(results, std::vector<bool>(6, true));
    // One line per round, from NotifyGameStarted. Ad requests and shown buttons are not written to
    // the event log.
    EXPECT_EQ(ReadLines(path).size(), 3u);
}

TEST(HeadlessQuenkit, EventLogThatCannotBeOpenedIsAnErrorAndTheOldOneGoesOn) {
    TempDir dir;
    HeadlessQuenkit sdk;
    ASSERT_TRUE(sdk.SetEventLogFile(dir / "events.jsonl"));
    // A directory cannot be opened for writing, so this makes the second call fail whatever the
    // user's permissions are.
    std::filesystem::create_directory(dir / "folder");
    const Status status = sdk.SetEventLogFile(dir / "folder");
    ASSERT_FALSE(status);
    EXPECT_NE(status.ErrorMessage().find((dir / "folder").string()), std::string::npos);
    sdk.NotifyGameStarted("1");
    // Read while the SDK object still has the file open, so each notice must reach the file at
    // once and not wait for the object to be destroyed.
    EXPECT_EQ(ReadLines(dir / "events.jsonl").size(), 1u);
}

// Store and privacy

TEST(HeadlessQuenkit, PricesAreScriptedWithADefault) {
    HeadlessQuenkit sdk;
    EXPECT_EQ(sdk.GetLocalizedPrice("coins_small"), HeadlessQuenkit::DefaultPriceText);
    sdk.SetLocalizedPrice("coins_small", "4,99 \xe2\x82\xac");
    // The default set here applies only to products without a price of their own; coins_small
    // keeps the one it was given before.
    sdk.SetDefaultPrice("$1.99");
    EXPECT_EQ(sdk.GetLocalizedPrice("coins_small"), "4,99 \xe2\x82\xac");
    EXPECT_EQ(sdk.GetLocalizedPrice("everything_offer"), "$1.99");
}

TEST(HeadlessQuenkit, PrivacyScreenIsRecordedAndClosesOnTheNextTick) {
    HeadlessQuenkit sdk;
    int closed = 0;
    sdk.ShowGDPRSettings([&] { ++closed; });
    // A null callback is accepted, and the screen still counts as shown.
    sdk.ShowGDPRSettings(nullptr);
    // The count goes up on the request itself, while the closing callback waits for a tick.
    EXPECT_EQ(sdk.GDPRSettingsShownCount(), 2);
    EXPECT_EQ(closed, 0);
    sdk.Tick();
    sdk.Tick();
    // Two ticks but one call: the callback is dropped once it has run.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(sdk.AdRequests().empty());
}
