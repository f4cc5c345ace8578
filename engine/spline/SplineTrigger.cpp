/*
 * Keeps triggers at clamped percents along a spline and decides which travel direction sets each
 * off; a group owns its triggers and hands out references to them.
 */
#include "engine/spline/SplineTrigger.h"

#include <algorithm>

#include "engine/core/Require.h"

namespace engine {

SplineTrigger::SplineTrigger(double percent, SplineTriggerType triggerType, std::string triggerName)
    : type(triggerType), name(std::move(triggerName)) {
    // Goes through the setter so that construction clamps too: 1.5 becomes 1.0.
    SetPosition(percent);
}

void SplineTrigger::SetPosition(double percent) {
    position = std::clamp(percent, 0.0, 1.0);
}

bool SplineTrigger::Accepts(SplineDirection motion) const {
    switch (type) {
    case SplineTriggerType::Forward:
        return motion == SplineDirection::Forward;
    case SplineTriggerType::Backward:
        return motion == SplineDirection::Backward;
    case SplineTriggerType::Double:
        return true;
    }
    // Reached only if type holds a value outside the enumerators above.
    return false;
}

SplineTrigger& SplineTriggerGroup::AddTrigger(double percent, SplineTriggerType type,
                                              std::string triggerName) {
    // Each trigger has its own allocation, so references and pointers to it, such as those in a
    // follower's crossing list, survive growth of the vector.
    triggers.push_back(std::make_unique<SplineTrigger>(percent, type, std::move(triggerName)));
    return *triggers.back();
}

SplineTrigger& SplineTriggerGroup::GetTrigger(int index) {
    Require(index >= 0 && index < TriggerCount(), "SplineTriggerGroup::GetTrigger index out of range");
    return *triggers[static_cast<std::size_t>(index)];
}

const SplineTrigger& SplineTriggerGroup::GetTrigger(int index) const {
    Require(index >= 0 && index < TriggerCount(), "SplineTriggerGroup::GetTrigger index out of range");
    return *triggers[static_cast<std::size_t>(index)];
}

} // namespace engine
