#pragma once

#include "engine/events/Signal.h"

class IBattleHaptics;
class IBattleTargetSource;
class IPlayerTurretState;
class IEquippedAmmoSource;

// Where the weapons find what they need of the battle and of later features. The battle (or a
// test) registers its implementations; with nothing registered a null one answers: no targets,
// no player's turret expected, no battle (so no haptics), no ammunition card, and calls that do nothing.
// Registered objects are not owned and must stay alive while registered (unregister with nullptr).
class WeaponServices {
public:
    // The current wave's targets and the extra targets (IBattleTargetSource.h).
    static IBattleTargetSource& TargetSource();
    static void SetTargetSource(IBattleTargetSource* source);

    // The player's turret (IPlayerTurretState.h).
    static IPlayerTurretState& PlayerTurret();
    static void SetPlayerTurret(IPlayerTurretState* turret);

    // Whether a battle runs and has haptics (IBattleHaptics.h); the battle registers it.
    static IBattleHaptics& BattleHaptics();
    static void SetBattleHaptics(IBattleHaptics* haptics);

    // The equipped ammunition card's AmmoConfig (IEquippedAmmoSource.h); the player's turret
    // registers it.
    static IEquippedAmmoSource& EquippedAmmo();
    static void SetEquippedAmmo(IEquippedAmmoSource* ammo);

    // Every registration dropped (test fixtures).
    static void Reset();
};
