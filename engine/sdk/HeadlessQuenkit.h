#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <vector>

#include "engine/core/Result.h"
#include "engine/sdk/Quenkit.h"
#include "engine/sdk/QuenkitDebugScreen.h"

namespace engine {

// The SDK stand-in for the headless game and for tests: it records every request and answers
// as scripted. Initialisation finishes on the `initializationFrames`-th Tick. Ad results are
// delivered on the Tick after the request, with the outcome scripted at request time; every
// callback is called exactly once. Analytics notices are kept in order and, once a log file
// is set, appended to it as one JSON object per line. Without a history (SetKeepHistory(false),
// the runner's choice) nothing is kept beyond what is still to be delivered: the log file is
// the record, and memory does not grow with every request.
class HeadlessQuenkit final : public Quenkit {
public:
    static constexpr int DefaultInitializationFrames = 3;
    static constexpr std::string_view DefaultPriceText = "$0.99";

    explicit HeadlessQuenkit(int initializationFrames = DefaultInitializationFrames);

    void Tick() override;
    std::int64_t FrameCount() const { return frame; }

    // Initialisation
    Subscription SubscribeInitializationFinished(std::function<void()> slot) override;
    bool IsInitialized() const override { return initialized; }

    // Remote configuration: a JSON object whose members are items by key. A file that is
    // missing, malformed or not an object is an error and leaves the configuration as it was.
    Status LoadRemoteConfigFile(const std::filesystem::path& path);
    Status LoadRemoteConfigText(std::string_view text);
    const Json* FindRemoteItem(std::string_view key) const override;

    // Ads
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial(std::function<void(bool shown)> onComplete, IgnoreConditions ignoreConditions,
                          std::string_view placement) override;
    bool IsRewardedVideoAvailable(ShowLogs showLogs) const override;
    void ShowRewardedVideo(std::function<void(bool rewarded)> onComplete,
                           std::string_view placement) override;
    void OnRewardedVideoButtonShown(std::string_view placement) override;

    // Scripting ads: applies to requests made from now on.
    void SetInterstitialReady(bool ready) { interstitialReady = ready; }
    void SetRewardedVideoAvailable(bool available) { rewardedVideoAvailable = available; }
    void SetInterstitialOutcome(AdOutcome outcome) { interstitialOutcome = outcome; }
    void SetRewardedVideoOutcome(AdOutcome outcome) { rewardedVideoOutcome = outcome; }

    // Whether requests, shown buttons and analytics notices are kept for AdRequests(),
    // RewardedVideoButtonsShown() and AnalyticsEvents(); on by default. Switching it off drops
    // what is kept once nothing waits for delivery.
    void SetKeepHistory(bool keep) { keepHistory = keep; }

    std::span<const AdRecord> AdRequests() const { return adRequests; }
    std::span<const std::string> RewardedVideoButtonsShown() const { return rewardedButtonsShown; }

    // Analytics
    void SendCustomEvent(std::string_view name, std::optional<EventProperties> properties,
                         std::optional<std::string> eventType) override;
    void NotifyGameStarted(std::string_view level) override;
    void NotifyGameFinished(LevelCompletion completion, int score, std::string_view level) override;
    std::span<const AnalyticsRecord> AnalyticsEvents() const { return analytics; }
    // Appends every later notice to `path` (parent folders are made); an error leaves the
    // previous log file, if any, in use.
    Status SetEventLogFile(const std::filesystem::path& path);

    // Store and privacy
    std::string GetLocalizedPrice(std::string_view productId) const override;
    void SetLocalizedPrice(std::string_view productId, std::string priceText);
    void SetDefaultPrice(std::string priceText) { defaultPrice = std::move(priceText); }
    void ShowGDPRSettings(std::function<void()> onClose) override;
    int GDPRSettingsShownCount() const { return gdprShownCount; }

    // Debug screen
    void AddDebugPage(std::unique_ptr<QuenkitDebugPage> page) override;
    // Titles by order index (ties in the order the pages were added).
    std::vector<std::string> DebugPageTitles() const;
    // Sets the page up on a fresh screen; an unknown title is a programming error.
    QuenkitDebugScreen& OpenDebugPage(std::string_view title);

private:
    static constexpr std::size_t NoAdRequest = static_cast<std::size_t>(-1);
    struct PendingCall {
        std::function<void()> call;          // may be empty
        std::size_t adRequest = NoAdRequest; // index into adRequests for ad results
    };
    struct DebugPageSlot {
        std::unique_ptr<QuenkitDebugPage> page;
        std::unique_ptr<QuenkitDebugScreen> screen;
    };

    void QueueAd(AdKind kind, std::string_view placement, IgnoreConditions ignoreConditions,
                 AdOutcome outcome, bool result, std::function<void(bool)> onComplete);
    void Record(AnalyticsRecord record);

    const int initializationFrames;
    std::int64_t frame = 0;
    bool initialized = false;
    bool keepHistory = true;
    Signal<> initializationFinished;

    Json remoteConfig = Json::object();

    bool interstitialReady = true;
    bool rewardedVideoAvailable = true;
    AdOutcome interstitialOutcome = AdOutcome::Completed;
    AdOutcome rewardedVideoOutcome = AdOutcome::Completed;
    std::vector<AdRecord> adRequests;
    std::vector<std::string> rewardedButtonsShown;
    std::vector<PendingCall> pending; // delivered on the next Tick

    std::vector<AnalyticsRecord> analytics;
    std::filesystem::path eventLogPath;
    std::ofstream eventLog;
    bool eventLogFailed = false;

    std::map<std::string, std::string, std::less<>> prices;
    std::string defaultPrice{DefaultPriceText};
    int gdprShownCount = 0;

    std::vector<DebugPageSlot> debugPages;
};

} // namespace engine
