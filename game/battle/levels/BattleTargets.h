#pragma once

#include "engine/scene/Component.h"
#include "game/weapons/services/IBattleTargetSource.h"

// What the weapons may aim at in this battle: the current wave's alive, departed units, and the
// extra targets in flight. Registered with the weapons while the battle scene is loaded.
class BattleTargets : public engine::Component, public IBattleTargetSource {
public:
    void GetAliveAircrafts(std::vector<Modules::Common::Scripts::ITargetable*>& out) override;
    void GetTargetables(std::vector<Modules::Common::Scripts::ITargetable*>& out) override;
    engine::SceneObject* LevelContainer() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
