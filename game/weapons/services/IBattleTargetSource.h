#pragma once

#include <vector>

namespace engine {
class SceneObject;
}

namespace Modules::Common::Scripts {
class ITargetable;
}

// What the weapons may aim at, as the battle offers it: the alive, started units of the current
// wave (BattleLevelManager's current WaveController, GetAliveAircrafts) and the extra targets in
// flight (TargetsContainer's Targetables, the enemy rockets). The battle implements it and
// registers it with WeaponServices::SetTargetSource for the life of the battle scene; with none
// registered there is nothing to aim at.
//
// Both calls append to `out` and never clear it: the caller clears and refills its own list in
// place, so a warm frame allocates nothing. The pointers are valid for the current frame only.
class IBattleTargetSource {
public:
    virtual ~IBattleTargetSource() = default;

    // The current wave's alive, started units, in the wave's order (none without a wave).
    virtual void GetAliveAircrafts(std::vector<Modules::Common::Scripts::ITargetable*>& out) = 0;
    // The extra targets in the order they were added.
    virtual void GetTargetables(std::vector<Modules::Common::Scripts::ITargetable*>& out) = 0;
    // The running level's container, where effects the weapons leave behind go (none outside a
    // battle: they then stay at the scene's root).
    virtual engine::SceneObject* LevelContainer() { return nullptr; }
};
