#pragma once

#include "engine/core/Math.h"

class WaveController;

// The duel, attack and home-base rules as the battle asks for them (the modes' side, registered
// by home while the game flow lives). The null rules are these defaults: no duel or attack
// rules, no base building. WaveController is the battle's wave; only its implementer, above the
// battle, looks inside it.
class IBattleModes {
public:
    virtual ~IBattleModes() = default;

    // Duel
    // The duel organiser's start at the end of the battle's initialisation.
    virtual void InitDuel() {}
    // The duel's match is over: the turret ignores the fire button and its aiming.
    virtual bool IsDuelBattleEnded() const { return false; }
    virtual bool DuelPlayerWins() const { return false; }
    virtual int DuelEarnedStars() const { return 0; }
    virtual void DuelWin() {}
    virtual void DuelLose() {}

    // Attack
    virtual void GenerateAttackBaseLevel() {}
    // Height of the attack waves above the environment's attack position.
    virtual float AttackWaveHeightIncrement() const { return 0.0f; }
    // Keeps one unit per aircraft type unlocked on the home base and hands the player one.
    virtual void StartAttackWave(WaveController& /*wave*/) {}
    virtual void ToggleAttackCamera(bool /*attack*/) {}
    virtual void MatchAttackTargetWithGround(engine::Vector3 /*attackPosition*/) {}
    virtual bool AttackPlayerWins() const { return false; }
    virtual int AttackEarnedStars() const { return 0; }
    virtual bool IsInRevengeBattle() const { return false; }
    virtual float RevengeBattlesRewardMultiplier() const { return 1.0f; }
    // A lost attack battle leaves the home base destroyed.
    virtual void DestroyHomeBase() {}

    // Base building
    virtual bool IsBaseSystemActive() const { return false; }
};
