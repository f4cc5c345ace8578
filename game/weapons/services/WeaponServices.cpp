/*
 * Keeps one registered object per service in file-level pointers and hands it out by reference.
 * Where a pointer is null, a do-nothing object stands in, so callers need no null check of their
 * own. The choice is made on each call, so a reference kept by a caller does not follow a later
 * registration.
 */
#include "game/weapons/services/WeaponServices.h"

#include <vector>

#include "game/weapons/services/IBattleHaptics.h"
#include "game/weapons/services/IBattleTargetSource.h"
#include "game/weapons/services/IEquippedAmmoSource.h"
#include "game/weapons/services/IPlayerTurretState.h"

namespace {

// Appends nothing, which leaves the caller's list as it was; the inherited LevelContainer gives
// nullptr.
class NullTargetSource final : public IBattleTargetSource {
public:
    void GetAliveAircrafts(std::vector<Modules::Common::Scripts::ITargetable*>&) override {}
    void GetTargetables(std::vector<Modules::Common::Scripts::ITargetable*>&) override {}
};

// Not alive, but not expected either: a caller has to ask IsPlayerTurretExpected before reading
// IsAlive as a dead turret.
class NullPlayerTurret final : public IPlayerTurretState {
public:
    bool IsPlayerTurretExpected() const override { return false; }
    bool IsAlive() const override { return false; }
    engine::Vector3 GetLookDirection() const override { return {}; }
};

class NullBattleHaptics final : public IBattleHaptics {
public:
    bool IsBattling() const override { return false; }
    bool AreHapticsAvailable() const override { return false; }
};

class NullEquippedAmmo final : public IEquippedAmmoSource {
public:
    const AmmoConfig* GetEquippedAmmoConfig() const override { return nullptr; }
};

// Stateless and shared by all callers, with static lifetime, so references to them stay valid
// while the program runs.
NullTargetSource nullTargets;
NullPlayerTurret nullTurret;
NullBattleHaptics nullHaptics;
NullEquippedAmmo nullAmmo;

// Plain pointers without ownership: replacing or clearing one does not destroy the object it
// pointed to.
IBattleTargetSource* targets = nullptr;
IPlayerTurretState* turret = nullptr;
IBattleHaptics* haptics = nullptr;
IEquippedAmmoSource* ammo = nullptr;

} // namespace

IBattleTargetSource& WeaponServices::TargetSource() {
    return targets != nullptr ? *targets : nullTargets;
}
// Replaces the earlier registration without merging; nullptr brings the null object back.
void WeaponServices::SetTargetSource(IBattleTargetSource* source) {
    targets = source;
}

IPlayerTurretState& WeaponServices::PlayerTurret() {
    return turret != nullptr ? *turret : nullTurret;
}
void WeaponServices::SetPlayerTurret(IPlayerTurretState* value) {
    turret = value;
}

IBattleHaptics& WeaponServices::BattleHaptics() {
    return haptics != nullptr ? *haptics : nullHaptics;
}
void WeaponServices::SetBattleHaptics(IBattleHaptics* value) {
    haptics = value;
}

IEquippedAmmoSource& WeaponServices::EquippedAmmo() {
    return ammo != nullptr ? *ammo : nullAmmo;
}
void WeaponServices::SetEquippedAmmo(IEquippedAmmoSource* value) {
    ammo = value;
}

// Clears all four pointers, so a service added here needs its own line or its registration would
// outlast a reset.
void WeaponServices::Reset() {
    targets = nullptr;
    turret = nullptr;
    haptics = nullptr;
    ammo = nullptr;
}
