/*
 * Passes the weapons' haptics queries on to the game flow and the battle manager at each call,
 * keeping no state of its own.
 */
#include "game/battle/BattleHaptics.h"

#include "game/battle/BattleManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IGameFlow.h"
#include "game/weapons/services/WeaponServices.h"

void BattleHaptics::Awake() {
    WeaponServices::SetBattleHaptics(this);
}

void BattleHaptics::OnDestroy() {
    // Clears the registration only while it is still this object, so a later one stays.
    if (&WeaponServices::BattleHaptics() == this) WeaponServices::SetBattleHaptics(nullptr);
}

bool BattleHaptics::IsBattling() const {
    return GameServices::Get<IGameFlow>().IsBattling();
}

bool BattleHaptics::AreHapticsAvailable() const {
    const BattleManager* battle = BattleManager::Instance();
    return battle != nullptr && battle->AreHapticsAvailable();
}
