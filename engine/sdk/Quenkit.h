#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/events/Signal.h"
#include "engine/json/JsonSerializer.h"
#include "engine/sdk/QuenkitDebugPage.h"
#include "engine/sdk/QuenkitTypes.h"

namespace engine {

// The key of a remote-configuration item: the record's RemoteKey() when it has one, otherwise
// the type name of its field list.
template <class T> std::string_view RemoteKeyOf() {
    if constexpr (requires { T::RemoteKey(); })
        return T::RemoteKey();
    else
        return T::Fields().Name();
}

// The publisher SDK as the game sees it. Everything happens on the main thread: the SDK does
// its work and calls back from Tick(), which the runtime calls once per frame; a result
// callback is never called inside the request that passes it.
class Quenkit {
public:
    virtual ~Quenkit() = default;

    // One call per frame, from the frame loop.
    virtual void Tick() = 0;

    // Initialisation: raised once. A subscriber that comes later asks IsInitialized().
    [[nodiscard]] virtual Subscription SubscribeInitializationFinished(std::function<void()> slot) = 0;
    virtual bool IsInitialized() const = 0;

    // Remote configuration
    // The item for record type T: a record from T's constructor with the remote values
    // applied field by field. A value of the wrong type keeps its default and is logged.
    template <class T> T GetItemOrDefault() const;
    // The raw item stored under `key`, or null.
    virtual const Json* FindRemoteItem(std::string_view key) const = 0;

    // Interstitials: the callback gets whether one was shown.
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(std::function<void(bool shown)> onComplete,
                                  IgnoreConditions ignoreConditions, std::string_view placement) = 0;

    // Rewarded videos: the callback gets whether the reward was earned. The placement may be empty.
    virtual bool IsRewardedVideoAvailable(ShowLogs showLogs) const = 0;
    virtual void ShowRewardedVideo(std::function<void(bool rewarded)> onComplete,
                                   std::string_view placement) = 0;
    virtual void OnRewardedVideoButtonShown(std::string_view placement) = 0;

    // Analytics
    virtual void SendCustomEvent(std::string_view name, std::optional<EventProperties> properties,
                                 std::optional<std::string> eventType) = 0;
    virtual void NotifyGameStarted(std::string_view level) = 0;
    virtual void NotifyGameFinished(LevelCompletion completion, int score, std::string_view level) = 0;

    // Store and privacy
    virtual std::string GetLocalizedPrice(std::string_view productId) const = 0;
    // Opens the privacy settings screen; `onClose` (may be empty) is called when it closes.
    virtual void ShowGDPRSettings(std::function<void()> onClose) = 0;

    // Debug screen
    virtual void AddDebugPage(std::unique_ptr<QuenkitDebugPage> page) = 0;
};

template <class T> T Quenkit::GetItemOrDefault() const {
    T item{};
    const std::string_view key = RemoteKeyOf<T>();
    if (const Json* json = FindRemoteItem(key)) {
        for (const JsonProblem& problem : ApplyJson(*json, item)) {
            if (problem.path.empty())
                Log::Warning(Str("Quenkit - remote item ", key, ": ", problem.message, "; defaults kept"));
            else
                Log::Warning(Str("Quenkit - remote item ", key, ", field ", problem.path, ": ",
                                 problem.message, "; default kept"));
        }
    }
    return item;
}

} // namespace engine
