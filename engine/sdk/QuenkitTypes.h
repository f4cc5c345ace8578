#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/json/Json.h"

namespace engine {

// How a shown ad ended. NotAvailable is recorded when an ad was asked for while none was ready.
enum class AdOutcome { Completed, Skipped, Failed, NotAvailable };
enum class AdKind { Interstitial, RewardedVideo };
// Whether an interstitial may bypass the SDK's own pacing rules.
enum class IgnoreConditions { No, Yes };
enum class ShowLogs { No, Yes };
enum class LevelCompletion { NotCompleted, Completed };

// Analytics property values are text or numbers.
using EventValue = std::variant<std::string, int, double>;
struct EventProperty {
    std::string name;
    EventValue value;
    bool operator==(const EventProperty&) const = default;
};
// In the order the properties were added.
using EventProperties = std::vector<EventProperty>;

// One ad request as the SDK saw it.
struct AdRecord {
    AdKind kind = AdKind::Interstitial;
    std::string placement;
    IgnoreConditions ignoreConditions = IgnoreConditions::No;
    AdOutcome outcome = AdOutcome::Completed;
    bool delivered = false; // the result callback has been called
    bool result = false;    // the flag it was called with: shown (interstitial) or rewarded
};

enum class AnalyticsKind { CustomEvent, GameStarted, GameFinished };

// One analytics notice. Custom events use name, properties and eventType; the game notices
// use level, and game finished also completed and score.
struct AnalyticsRecord {
    AnalyticsKind kind = AnalyticsKind::CustomEvent;
    std::string name;
    std::optional<EventProperties> properties; // none at all, unlike an empty list
    std::optional<std::string> eventType;      // none at all, unlike ""
    std::string level;
    bool completed = false;
    int score = 0;
    std::int64_t frame = 0; // Tick count when it was sent
    bool operator==(const AnalyticsRecord&) const = default;
};

// The record as one JSON object, as written to the event log.
Json ToJson(const AnalyticsRecord& record);

} // namespace engine
