#pragma once

#include "engine/events/Signal.h"
#include "game/core/GameTypes.h"

// How a battle ended.
enum class BattleResult { Won, Lost };

// Which side a kill went to: the player (or a dealer without an owner), a computer-controlled
// warrior (the duel opponent), or nobody (a forced death, a strike without a dealer).
enum class KillerSide { Nobody, Player, NPC };

// The events the battle raises for the features above it. The game flow subscribes to the
// first three; the runner and the HUD follow the rest. Raised at once, on the main thread,
// with values only.
class BattleEvents {
public:
    // The battle scene has set up and started its battle.
    static engine::Signal<>& SceneStarted() {
        static engine::Signal<> signal;
        return signal;
    }
    // The battle ended, once, with the battle's gameplay type.
    static engine::Signal<GameplayType, BattleResult>& BattleEnded() {
        static engine::Signal<GameplayType, BattleResult> signal;
        return signal;
    }
    // The battle asks to go home without ending (the home button, or a battle that could not
    // be set up from its authored data).
    static engine::Signal<>& HomeRequested() {
        static engine::Signal<> signal;
        return signal;
    }

    // A wave's units were started: (wave number from 1, wave count of the level).
    static engine::Signal<int, int>& WaveStarted() {
        static engine::Signal<int, int> signal;
        return signal;
    }
    // A wave was completed: (wave number from 1, wave count of the level).
    static engine::Signal<int, int>& WaveCleared() {
        static engine::Signal<int, int> signal;
        return signal;
    }
    // An enemy unit died: its kind and the side of its killer.
    static engine::Signal<EnemyTypes, KillerSide>& UnitKilled() {
        static engine::Signal<EnemyTypes, KillerSide> signal;
        return signal;
    }

    // Enemy fire: a rocket launched at the turret; a rocket in flight shot down by the player's
    // weapons; a hit the turret took (damage, health left).
    static engine::Signal<>& EnemyRocketLaunched() {
        static engine::Signal<> signal;
        return signal;
    }
    static engine::Signal<>& EnemyRocketShotDown() {
        static engine::Signal<> signal;
        return signal;
    }
    static engine::Signal<float, float>& TurretHit() {
        static engine::Signal<float, float> signal;
        return signal;
    }
};

constexpr const char* KillerSideName(KillerSide side) {
    switch (side) {
    case KillerSide::Nobody:
        return "nobody";
    case KillerSide::Player:
        return "player";
    case KillerSide::NPC:
        return "npc";
    }
    return "";
}
