#pragma once

// The battle-support systems the battle calls, until the issues that build them land. Each is
// the least the battle needs and answers as if the system were switched off.

// FIXME(stand-in): the missile system issue replaces this with MissileSystemManager.
class MissileSystemStandIn {
public:
    // A projectile of the player's hit an enemy unit for that damage (fills the rocket button).
    static void OnBulletEnemyHit(float /*damage*/) {}
};

// FIXME(stand-in): the level boosters issue replaces this with LevelBoosterManager.
class LevelBoosterStandIn {
public:
    // The pre-level booster offer is open (the level then starts when it closes).
    static bool AreBoostersShown() { return false; }
    // Forgets the chosen booster and the watched video of the previous battle.
    static void ResetOffer() {}
};
