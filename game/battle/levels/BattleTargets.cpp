/*
 * Answers the weapons from the level manager and the targets container at the moment of each call,
 * keeping no list of its own, so a change of wave needs no update here.
 */
#include "game/battle/levels/BattleTargets.h"

#include "game/battle/enemies/AircraftController.h"
#include "game/battle/enemyweapons/TargetsContainer.h"
#include "game/battle/levels/BattleLevelController.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/levels/WaveController.h"
#include "game/weapons/services/WeaponServices.h"

void BattleTargets::Awake() {
    WeaponServices::SetTargetSource(this);
}

void BattleTargets::OnDestroy() {
    // Another source may have registered since; clearing only our own registration leaves that one
    // in place.
    if (&WeaponServices::TargetSource() == this) WeaponServices::SetTargetSource(nullptr);
}

void BattleTargets::GetAliveAircrafts(std::vector<Modules::Common::Scripts::ITargetable*>& out) {
    BattleLevelManager* level = BattleLevelManager::Instance();
    WaveController* wave = level != nullptr ? level->CurrentWave() : nullptr;
    // With no level or wave nothing is added; out is not cleared either, so units join what the
    // caller already holds.
    if (wave == nullptr) return;
    for (AircraftController* unit : wave->GetAliveAircrafts())
        out.push_back(unit);
}

void BattleTargets::GetTargetables(std::vector<Modules::Common::Scripts::ITargetable*>& out) {
    if (const TargetsContainer* targets = TargetsContainer::Instance())
        out.insert(out.end(), targets->Targetables().begin(), targets->Targetables().end());
}

engine::SceneObject* BattleTargets::LevelContainer() {
    BattleLevelController* level = BattleLevelManager::CurrentLevelContainer();
    return level != nullptr ? &level->Owner() : nullptr;
}
