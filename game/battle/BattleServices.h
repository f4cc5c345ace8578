#pragma once

#include "engine/core/Math.h"

class WaveController;

// What the battle asks of the features above it: the game flow, the duel, attack and home-base
// rules, and the reward services. Each of them registers its side here when it comes up (home
// does it at start); with nothing registered the null implementations below answer, so a
// battle runs on its own in tests and tools: no duel or attack rules, no base building, no
// chest reward service. Registered services are not owned and must outlive their use.

// The game flow.
class IBattleFlow {
public:
    virtual ~IBattleFlow() = default;
    // No ordinary defence level completed yet when the battle started.
    virtual bool IsOnboardingLevel() const { return false; }
    // Gold of a boss level: the same boss level number always gives the same amount.
    virtual int GetGoldAmountWithBossNumber(int /*bossLevelNumber*/) const { return 0; }
};

// The duel organiser, the attack rules and the home base.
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

// The reward services.
class IBattleProgression {
public:
    virtual ~IBattleProgression() = default;
    // One card pack picked up in the battle.
    virtual void ChestRewardCollected() {}
    // Stars of a won duel or attack battle, collected on the leaderboard after the battle.
    virtual void SetPrevLevelCollectedStars(int /*stars*/) {}
};

class BattleServices {
public:
    static IBattleFlow& Flow();
    static void SetFlow(IBattleFlow* flow);

    static IBattleModes& Modes();
    static void SetModes(IBattleModes* modes);

    static IBattleProgression& Progression();
    static void SetProgression(IBattleProgression* progression);

    // Every registration dropped (test fixtures).
    static void Reset();
};
