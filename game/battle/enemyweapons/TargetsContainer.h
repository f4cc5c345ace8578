#pragma once

#include <cstddef>
#include <vector>

#include "game/core/base/MonoManager.h"

namespace Modules::Common::Scripts {
class ITargetable;
}

// The extra targets of the player's weapons besides the current wave's units: the enemy
// rockets in flight, in the order they were launched. Lives in the battle scene, so a finished
// battle's rockets go with it; a rocket also leaves the list when it is destroyed.
class TargetsContainer : public MonoManager<TargetsContainer> {
public:
    using ITargetable = Modules::Common::Scripts::ITargetable;
    static constexpr std::size_t ReservedTargets = 128;

    const std::vector<ITargetable*>& Targetables() const { return targetables; }
    void AddTargetable(ITargetable& targetable);
    // Removes the first occurrence, if any.
    void RemoveTargetable(ITargetable& targetable);
    void OnSceneUnloaded() { targetables.clear(); }

protected:
    void Awake() override;

private:
    std::vector<ITargetable*> targetables;
};
