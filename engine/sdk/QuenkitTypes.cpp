/*
 * Turns an analytics record into a JSON object whose "event" value tells the kind, with the frame
 * and only the fields that kind uses.
 */
#include "engine/sdk/QuenkitTypes.h"

namespace engine {

Json ToJson(const AnalyticsRecord& record) {
    Json out = Json::object();
    out["frame"] = record.frame;
    switch (record.kind) {
    case AnalyticsKind::CustomEvent:
        out["event"] = "custom";
        out["name"] = record.name;
        if (record.eventType) out["eventType"] = *record.eventType;
        // An absent list leaves the key out, while an empty one writes an empty object. If a name
        // occurs twice, the later value replaces the earlier.
        if (record.properties) {
            Json properties = Json::object();
            for (const EventProperty& property : *record.properties)
                std::visit([&](const auto& value) { properties[property.name] = value; }, property.value);
            out["properties"] = std::move(properties);
        }
        break;
    case AnalyticsKind::GameStarted:
        out["event"] = "gameStarted";
        out["level"] = record.level;
        break;
    case AnalyticsKind::GameFinished:
        out["event"] = "gameFinished";
        out["completed"] = record.completed;
        out["score"] = record.score;
        out["level"] = record.level;
        break;
    }
    return out;
}

} // namespace engine
