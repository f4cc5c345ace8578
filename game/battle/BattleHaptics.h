#pragma once

#include "engine/scene/Component.h"
#include "game/weapons/services/IBattleHaptics.h"

// What the weapons' haptics producers read of the battle: whether the game is battling (the game
// flow's answer) and whether this battle's mode has haptics (BattleManager). Sits beside the
// battle manager and is registered with the weapons for its life, so the gun models the battle
// makes find it when they start; their pulses then reach the haptics manager.
class BattleHaptics : public engine::Component, public IBattleHaptics {
public:
    bool IsBattling() const override;
    bool AreHapticsAvailable() const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
