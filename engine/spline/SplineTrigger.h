#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/spline/SplineTypes.h"

namespace engine {

class SplineFollower;

// Which way a follower must be moving for a trigger to fire: Forward towards percent 1,
// Backward towards 0, Double either way.
enum class SplineTriggerType { Forward, Backward, Double };

// A mark at a percent of a spline. Each follower that passes it in an accepted direction
// raises OnCross with itself, once per crossing. A follower that is placed on the mark
// (SetPercent) or starts on it does not cross it; one that moves off it does not either.
class SplineTrigger {
public:
    SplineTrigger(double percent, SplineTriggerType triggerType, std::string triggerName = {});
    SplineTrigger(const SplineTrigger&) = delete;
    SplineTrigger& operator=(const SplineTrigger&) = delete;

    double Position() const { return position; }
    void SetPosition(double percent); // clamped to [0, 1]
    SplineTriggerType Type() const { return type; }
    void SetType(SplineTriggerType value) { type = value; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    const std::string& Name() const { return name; }
    bool Accepts(SplineDirection motion) const;

    // Raised during the crossing follower's update, with that follower.
    Signal<SplineFollower&>& OnCross() { return onCross; }

private:
    double position = 0.0;
    SplineTriggerType type = SplineTriggerType::Double;
    bool enabled = true;
    std::string name;
    Signal<SplineFollower&> onCross;
};

// A named list of triggers on one spline. Triggers keep their address for the group's life.
class SplineTriggerGroup {
public:
    explicit SplineTriggerGroup(std::string groupName = {}) : name(std::move(groupName)) {}
    SplineTriggerGroup(const SplineTriggerGroup&) = delete;
    SplineTriggerGroup& operator=(const SplineTriggerGroup&) = delete;

    const std::string& Name() const { return name; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    SplineTrigger& AddTrigger(double percent, SplineTriggerType type = SplineTriggerType::Double,
                              std::string triggerName = {});
    int TriggerCount() const { return static_cast<int>(triggers.size()); }
    SplineTrigger& GetTrigger(int index); // Require: index in range
    const SplineTrigger& GetTrigger(int index) const;

private:
    std::string name;
    bool enabled = true;
    std::vector<std::unique_ptr<SplineTrigger>> triggers;
};

} // namespace engine
